#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/core/InlineFunction.h"

namespace engine {
namespace {

// Counts how many copies of its state are alive, so a leak or a double destruction shows.
struct Probe {
    explicit Probe(int* counter) : alive(counter) { ++*alive; }
    Probe(Probe&& o) noexcept : alive(o.alive) { ++*alive; }
    Probe(const Probe& o) : alive(o.alive) { ++*alive; }
    ~Probe() { --*alive; }
    int* alive;
};

TEST(InlineFunctionTest, HoldsMovesAndDestroysItsCallableExactlyOnce) {
    int alive = 0;
    {
        InlineFunction<int(int)> f = [p = Probe(&alive)](int v) { return v + 1; };
        EXPECT_EQ(alive, 1);
        EXPECT_TRUE(static_cast<bool>(f));
        EXPECT_EQ(f(1), 2);
        InlineFunction<int(int)> g = std::move(f);
        EXPECT_EQ(alive, 1) << "a move leaves one live copy";
        EXPECT_FALSE(static_cast<bool>(f));
        EXPECT_EQ(g(2), 3);
        // Assigning over a held callable destroys it first.
        g = [p = Probe(&alive)](int v) { return v * 2; };
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(g(4), 8);
        g = std::move(g);  // self-move keeps it
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(g(4), 8);
        g = nullptr;
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(static_cast<bool>(g));
        f = [p = Probe(&alive)](int) { return 0; };
    }
    EXPECT_EQ(alive, 0) << "going out of scope destroys what is held";
}

TEST(InlineFunctionTest, EdgeCallables) {
    // A null function pointer is empty, as std::function treats it.
    int (*none)(int) = nullptr;
    InlineFunction<int(int)> fromNull = none;
    EXPECT_FALSE(static_cast<bool>(fromNull));
    InlineFunction<int(int)> fromPointer = +[](int v) { return -v; };
    EXPECT_EQ(fromPointer(3), -3);
    // A callable that fills the whole buffer, and one holding a move-only resource.
    std::array<char, 40> bytes{};
    bytes[39] = 7;
    InlineFunction<int(), 48> full = [bytes] { return static_cast<int>(bytes[39]); };
    EXPECT_EQ(full(), 7);
    InlineFunction<int()> owner = [p = std::make_unique<int>(5)] { return *p; };
    InlineFunction<int()> moved = std::move(owner);
    EXPECT_EQ(moved(), 5);
    // Arguments pass by reference where the signature says so.
    int target = 0;
    InlineFunction<void(int&)> write = [](int& v) { v = 9; };
    write(target);
    EXPECT_EQ(target, 9);
}

}  // namespace
}  // namespace engine
