#include "engine/core/RecentLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<int> Items(const RecentLog<int>& log) {
    return {log.begin(), log.end()};
}

TEST(RecentLogTest, KeepsTheLastEntriesOldestFirst) {
    RecentLog<int> log(3);
    EXPECT_TRUE(log.empty());
    log.push_back(1);
    log.push_back(2);
    EXPECT_EQ(Items(log), (std::vector<int>{1, 2}));
    for (int i = 3; i <= 7; ++i)
        log.push_back(i);
    EXPECT_EQ(Items(log), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front(), 5);
    EXPECT_EQ(log.back(), 7);
    EXPECT_EQ(log[1], 6);
    EXPECT_EQ(log.total(), 7u);
    log.clear();
    EXPECT_TRUE(log.empty());
    log.push_back(8);
    EXPECT_EQ(Items(log), (std::vector<int>{8}));
    EXPECT_EQ(log.total(), 8u);
}

TEST(RecentLogTest, ACapacityOfNothingStillKeepsTheNewest) {
    RecentLog<std::string> log(0);
    log.push_back("a");
    log.push_back("b");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.back(), "b");
}

// A full ring writes each new entry into the room its slot already has: a long run's ring must not take
// fresh memory for every entry, wherever the heap happens to be at that moment.
TEST(RecentLogTest, AFullRingKeepsEachSlotsTextRoom) {
    RecentLog<std::string> log(2);
    const auto text = [](char c, std::size_t n) { return std::string(n, c); };
    log.push_back(text('a', 40));
    log.push_back(text('b', 40));
    const std::vector<const char*> rooms{log[0].data(), log[1].data()};
    const std::size_t lengths[] = {40, 1, 39, 40, 20};
    char c = 'c';
    for (std::size_t n : lengths) {
        log.push_back(text(c, n));
        EXPECT_EQ(log.back(), text(c, n));
        EXPECT_TRUE(log.back().data() == rooms[0] || log.back().data() == rooms[1]) << n;
        ++c;
    }
    EXPECT_EQ(log.front(), text('f', 40));
    EXPECT_EQ(log.total(), 7u);
}

}  // namespace
}  // namespace engine
