#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/observer/Pack.h"
#include "foundation/observer/PackValues.h"

namespace Tolvic::Observer {
namespace {

// The ints 0..n-1, each in its own std::any.
std::vector<std::any> Counting(int n) {
    std::vector<std::any> values;
    for (int i = 0; i < n; ++i)
        values.emplace_back(i);
    return values;
}

void ExpectCounting(const PackValues& values, int n) {
    ASSERT_EQ(values.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(values.end() - values.begin(), n);
    for (int i = 0; i < n; ++i) {
        const int* v = std::any_cast<int>(&values[static_cast<std::size_t>(i)]);
        ASSERT_NE(v, nullptr) << "at " << i;
        EXPECT_EQ(*v, i);
    }
}

// Each size on both sides of the inline room, built every way a sender builds a list.
TEST(PackValuesTest, KeepsEveryValueInOrderAcrossTheInlineRoom) {
    for (const int n : {0, 1, 3, 4, 5, 9, 40}) {
        SCOPED_TRACE(n);
        PackValues pushed;
        for (int i = 0; i < n; ++i)
            pushed.emplace_back(i);
        ExpectCounting(pushed, n);
        ExpectCounting(PackValues(Counting(n)), n);
        PackValues inserted;
        const std::vector<std::any> all = Counting(n);
        inserted.insert(inserted.end(), all.begin(), all.end());
        ExpectCounting(inserted, n);
        // Copies and moves keep the values; a moved-from list is empty and still usable.
        const PackValues copy = pushed;
        ExpectCounting(copy, n);
        PackValues moved = std::move(pushed);
        ExpectCounting(moved, n);
        EXPECT_TRUE(pushed.empty());  // NOLINT(bugprone-use-after-move): the state a move leaves
        pushed.emplace_back(0);
        ExpectCounting(pushed, 1);
        PackValues assigned{std::any(99)};
        assigned = copy;
        ExpectCounting(assigned, n);
        assigned = std::move(moved);
        ExpectCounting(assigned, n);
        EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
    }
}

// An insert in the middle shifts what follows, inline or spilled, the way a vector's would.
TEST(PackValuesTest, InsertInTheMiddleShiftsTheRest) {
    struct Case {
        int before;       // values already in the list: 0..before-1
        std::size_t at;   // insert position
        int count;        // values inserted: 100..100+count-1
    };
    for (const Case c : {Case{2, 1, 1}, Case{3, 0, 1}, Case{2, 2, 2}, Case{3, 1, 3}, Case{6, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.before << " at " << c.at << " +" << c.count);
        PackValues values(Counting(c.before));
        std::vector<int> expected;
        for (int i = 0; i < c.before; ++i)
            expected.push_back(i);
        std::vector<std::any> extra;
        for (int i = 0; i < c.count; ++i) {
            extra.emplace_back(100 + i);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.at) + i, 100 + i);
        }
        const auto it = values.insert(values.begin() + c.at, extra.begin(), extra.end());
        EXPECT_EQ(it, values.begin() + c.at);
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(std::any_cast<int>(values[i]), expected[i]) << "at " << i;
    }
}

// A value that owns memory is released once, whether it stayed inline, spilled or was cleared.
TEST(PackValuesTest, OwnedValuesAreReleasedOnce) {
    const auto token = std::make_shared<int>(5);
    {
        PackValues values;
        for (int i = 0; i < 7; ++i)
            values.emplace_back(token);
        EXPECT_EQ(token.use_count(), 8);
        PackValues copy = values;
        EXPECT_EQ(token.use_count(), 15);
        copy.clear();
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(token.use_count(), 8);
        copy.emplace_back(token);
        EXPECT_EQ(token.use_count(), 9);
    }
    EXPECT_EQ(token.use_count(), 1);
}

// What the state messages read through Pack still reads the same, long or short.
TEST(PackValuesTest, PackReadsItsValuesByPosition) {
    const Pack small{std::any(std::string("a")), std::any(true)};
    ASSERT_EQ(small.size(), 2u);
    ASSERT_NE(small.Get<std::string>(0), nullptr);
    EXPECT_EQ(*small.Get<std::string>(0), "a");
    EXPECT_EQ(small.Get<int>(1), nullptr);  // another type
    EXPECT_EQ(small.Get<bool>(2), nullptr);  // past the end
    Pack many(Counting(12));
    many.Parameters.emplace_back(std::string("last"));
    ASSERT_EQ(many.size(), 13u);
    EXPECT_EQ(*many.Get<int>(11), 11);
    EXPECT_EQ(*many.Get<std::string>(12), "last");
    *many.Get<int>(0) = 42;
    EXPECT_EQ(std::any_cast<int>(many.Parameters[0]), 42);
    // A receiver copies what follows the first value out, as the scene modules do.
    const std::vector<std::any> tail(many.Parameters.begin() + 1, many.Parameters.end());
    EXPECT_EQ(tail.size(), 12u);
}

}  // namespace
}  // namespace Tolvic::Observer
