/*
 * Checks two small helpers: Each, which walks a container and passes every item with its index,
 * and Ref, which reads and writes a value through functions given to it. Counters and locals
 * captured by the lambdas show how often and in which order they were called.
 */
#include "foundation/utils/Utilities.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/reference/Ref.h"
#include "tests/support/EngineTest.h"

namespace {

using Tolvic::Reference::Ref;
using Tolvic::Utils::Utilities;

class UtilitiesTest : public engine::testing::EngineTest {};

TEST_F(UtilitiesTest, EachPassesItemsWithIndexesFromZero) {
    std::vector<std::pair<std::string, int>> seen;
    Utilities::Each(std::vector<std::string>{},
                    [&](const std::string& s, int i) { seen.emplace_back(s, i); });
    EXPECT_TRUE(seen.empty());
    Utilities::Each(std::vector<std::string>{"x", "y", "z"},
                    [&](const std::string& s, int i) { seen.emplace_back(s, i); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"x", 0}, {"y", 1}, {"z", 2}}));

    std::map<int, int> bucket{{3, 1}, {7, 2}};
    int sum = 0;
    // A map is walked in key order, so 3 gets index 0 and 7 gets index 1: 3 * 1 + 7 * 2 = 17.
    Utilities::Each(bucket, [&](const auto& entry, int i) { sum += entry.first * (i + 1); });
    EXPECT_EQ(sum, 3 + 14);
}

TEST_F(UtilitiesTest, EachStopsAtAThrowingAction) {
    int calls = 0;
    EXPECT_THROW(Utilities::Each(std::vector<int>{1, 2, 3},
                                 [&](int v, int) {
                                     ++calls;
                                     if (v == 2) throw std::runtime_error("stop");
                                 }),
                 std::runtime_error);
    // The exception passes through Each, so the item 3 is not visited.
    EXPECT_EQ(calls, 2);
}

TEST_F(UtilitiesTest, RefReadsTheGetterEveryTimeAndWritesThroughTheSetter) {
    int backing = 1, reads = 0, writes = 0;
    Ref<int> counter(
        [&] {
            ++reads;
            return backing;
        },
        [&](int v) {
            ++writes;
            backing = v;
        });
    EXPECT_EQ(counter.Value(), 1);
    // Changed behind the Ref's back: the next Value() has to show 5, which a cached value would
    // not.
    backing = 5;
    EXPECT_EQ(counter.Value(), 5);
    counter.SetValue(9);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(backing, 9);
    // Only the two Value() calls read; SetValue does not call the getter.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(UtilitiesTest, WritingARefWithoutSetterIsALoggedErrorThatChangesNothing) {
    bool flag = true;
    Ref<bool> readOnly([&] { return flag; });
    EXPECT_FALSE(readOnly.CanWrite());
    // Does not throw: the value stays as it was and one error is logged.
    readOnly.SetValue(false);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(readOnly.Value());
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
}

}  // namespace
