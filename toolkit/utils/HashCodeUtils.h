#pragma once
#include <cstdint>

namespace Quarn::Utils {

class HashCodeUtils {
public:
    // Pairs two 32-bit integers into one 64-bit id without collisions: signs are folded to
    // non-negative values, paired (elegant pairing), then the sign pattern is put back.
    static std::int64_t HashTwoInts(std::int32_t a, std::int32_t b);
};

}  // namespace Quarn::Utils
