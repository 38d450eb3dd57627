/*
 * Checks that HashTwoInts turns a pair of 32-bit integers into a 64-bit id, first against a table
 * of fixed results and then by looking for collisions. The order of the pair matters: (1, 2) gives
 * 9 and (2, 1) gives 11.
 */
#include <cstdint>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "toolkit/utils/HashCodeUtils.h"

namespace Quarn::Utils {
namespace {

struct Case {
    std::int32_t a, b;
    std::int64_t expected;
};

TEST(HashCodeUtilsTest, GivesTheWorkedValues) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The largest expected values are built from this limit by subtracting first and adding 1
    // afterwards, because k63 + 1 would overflow.
    constexpr std::int64_t k63 = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {0, 0, 0},
        {1, 2, 9},
        {2, 1, 11},
        {0, 5, 50},
        {5, 0, 55},
        {-1, -1, 1},
        {-1, 2, -9},
        {2, -1, -11},
        {kMin, kMin, k63},
        {kMax, kMax, (k63 - (std::int64_t{1} << 32)) + 1},
        {kMax, kMin, -(k63 - (std::int64_t{1} << 31)) - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HashCodeUtils::HashTwoInts(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(HashCodeUtilsTest, DistinctPairsGiveDistinctIds) {
    std::set<std::int64_t> seen;
    int pairs = 0;
    for (std::int32_t a = -40; a <= 40; ++a) {
        for (std::int32_t b = -40; b <= 40; ++b) {
            seen.insert(HashCodeUtils::HashTwoInts(a, b));
            ++pairs;
        }
    }
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // These first values lie outside -40 to 40, so no pair from the loops above comes up again and
    // the count stays exact: 81 * 81 + 4 * 7 = 6589.
    for (std::int32_t a : {kMin, kMin + 1, kMax - 1, kMax}) {
        for (std::int32_t b : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
            seen.insert(HashCodeUtils::HashTwoInts(a, b));
            ++pairs;
        }
    }
    // A set keeps equal ids once, so a single collision would make it smaller than the number of
    // pairs.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(pairs));
}

}  // namespace
}  // namespace Quarn::Utils
