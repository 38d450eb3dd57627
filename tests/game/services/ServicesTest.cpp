/*
 * Checks the static event hub: a CallOn function passes its arguments to the handlers of the
 * matching event, in the order they subscribed. The events are global, so handlers outlive a test
 * unless they are removed.
 */
#include "game/services/Services.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Gorvane::Merge::GridType;

// Each case raises one hub event through its call and counts the handler runs.
class ServicesTest : public ::testing::Test {
protected:
    // The handlers capture the fixture or locals of a test, so one left behind would run on dead
    // objects in a later test.
    void TearDown() override {
        Services::OnPlayerDead.RemoveAllListeners();
        Services::OnUpradeGrid.RemoveAllListeners();
        Services::OnBlockMovement.RemoveAllListeners();
        Services::OnPlayerReborn.RemoveAllListeners();
    }
    std::vector<std::string> calls;
};

TEST_F(ServicesTest, RaisingWithoutHandlersDoesNothing) {
    Services::CallOnPlayerDead();
    Services::CallOnUpradeGrid(GridType::Plants, 2);
    Services::CallOnShowTarget(nullptr);
    Services::CallOnChangeCameraAngle(engine::Vector3{0, 45, 0});
    EXPECT_TRUE(Services::OnPlayerDead.empty());
}

TEST_F(ServicesTest, HandlersRunInSubscriptionOrderWithThePayload) {
    Services::OnUpradeGrid += [this](GridType type, int level) {
        calls.push_back("a" + Gorvane::Merge::GridTypeName(type) + std::to_string(level));
    };
    Services::CallOnUpradeGrid(GridType::Necromancy, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"aNecromancy3"}));
    Services::OnUpradeGrid += [this](GridType, int level) { calls.push_back("b" + std::to_string(level)); };
    calls.clear();
    Services::CallOnUpradeGrid(GridType::Monster, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"aMonster1", "b1"}));
}

TEST_F(ServicesTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    int runs = 0;
    // Kept in a variable because removal has to name the same delegate that was added; a second
    // lambda with equal code would not match.
    const engine::Delegate<void(bool)> handler([&runs](bool) { ++runs; });
    Services::OnBlockMovement += handler;
    Services::OnBlockMovement += handler;
    Services::CallOnBlockMovement(true);
    EXPECT_EQ(runs, 2);
    // Takes away one of the two entries: the next raise brings 2 to 3, and after the second
    // removal the count stays at 3.
    Services::OnBlockMovement -= handler;
    Services::CallOnBlockMovement(false);
    EXPECT_EQ(runs, 3);
    Services::OnBlockMovement -= handler;
    Services::CallOnBlockMovement(false);
    EXPECT_EQ(runs, 3);
}

TEST_F(ServicesTest, AHandlerMayRemoveItselfOrRaiseAnotherEvent) {
    // Declared before it is assigned so that the lambda can refer to the delegate it has to
    // remove.
    engine::Delegate<void()> once;
    once = engine::Delegate<void()>([this, &once] {
        calls.push_back("once");
        Services::OnPlayerDead -= once;
        Services::CallOnPlayerReborn();
    });
    Services::OnPlayerDead += once;
    Services::OnPlayerDead += [this] { calls.push_back("always"); };
    Services::OnPlayerReborn += [this] { calls.push_back("reborn"); };
    Services::CallOnPlayerDead();
    Services::CallOnPlayerDead();
    // The nested raise runs at once, so "reborn" comes before "always". Removing the running
    // handler does not skip the one after it, and the second raise finds only "always".
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "reborn", "always", "always"}));
}

}  // namespace
