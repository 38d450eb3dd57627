/*
 * Packs two signed 32-bit integers into one 64-bit value, with a negative result when their signs
 * differ.
 */
#include "toolkit/utils/HashCodeUtils.h"

namespace Quarn::Utils {

namespace {
std::uint64_t Fold(std::int32_t v) {
    const std::int64_t w = v;
    return static_cast<std::uint64_t>(w >= 0 ? 2 * w : -2 * w - 1);
}
}  // namespace

std::int64_t HashCodeUtils::HashTwoInts(std::int32_t a, std::int32_t b) {
    const std::uint64_t A = Fold(a), B = Fold(b);
    // Unsigned so the largest pair, (-2^31, -2^31), lands exactly on 2^64 - 1.
    std::uint64_t c = A >= B ? A * A + A + B : B * B + A;
    // For (1, -1), A = 2 and B = 1 give c = 7, halved to 3, returned as ~3 = -4.
    c >>= 1;
    const bool sameSign = (a < 0) == (b < 0);
    return sameSign ? static_cast<std::int64_t>(c) : ~static_cast<std::int64_t>(c);
}

}  // namespace Quarn::Utils
