/*
 * Covers the static UI events: who is called when one is raised, and what happens if listeners
 * come, go or disappear in between. A small label component attaches its handlers when enabled,
 * detaches them when disabled, and records what reaches it. Tests create such labels, raise events
 * through the CallOn functions and compare the records. The events are shared by all tests in the
 * process, so the fixture empties the ones used here after each test.
 */
#include "game/ui/UIEventServices.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "tests/support/EngineTest.h"

namespace {

using Gorvane::UI::UIEventServices;

// A HUD widget as the UI writes them: handlers attached when enabled, detached when disabled.
class BalanceLabel : public engine::Behaviour {
public:
    void OnEnable() override {
        UIEventServices::OnUpdateBalance +=
            engine::Delegate<void(float, ResourceType)>(this, &BalanceLabel::UpdateBalance);
        UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &BalanceLabel::Hide);
    }
    void OnDisable() override {
        // Removal goes by equality: a newly built delegate with the same object and method matches
        // the one added in OnEnable. A different method here would leave the old entry attached.
        UIEventServices::OnUpdateBalance -=
            engine::Delegate<void(float, ResourceType)>(this, &BalanceLabel::UpdateBalance);
        UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &BalanceLabel::Hide);
    }
    void UpdateBalance(float value, ResourceType type) {
        // A raise reaches the labels of all resource types, so each one filters for its own.
        if (type == kind) shown.push_back(value);
    }
    void Hide() {
        // Counted before the object is switched off, because that runs OnDisable and takes this
        // handler out of the event while it is being raised.
        ++hides;
        if (hideDisablesSelf) gameObject().SetActive(false);
    }

    ResourceType kind = ResourceType::Dna;
    std::vector<float> shown;
    int hides = 0;
    bool hideDisablesSelf = false;
};

class UIEventServicesTest : public engine::testing::EngineTest {
protected:
    // An entry left in a static event would carry over into the next test, so the lists are
    // emptied before the base class tears down.
    void TearDown() override {
        UIEventServices::OnUpdateBalance.RemoveAllListeners();
        UIEventServices::OnLevelLose.RemoveAllListeners();
        UIEventServices::OnShowBoss.RemoveAllListeners();
        EngineTest::TearDown();
    }
    // Adding the component to an active object enables it, so the label is already attached when
    // this returns. Its fields can be set afterwards, as they are read when an event arrives.
    engine::Ptr<BalanceLabel> MakeLabel(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<BalanceLabel>();
    }
};

TEST_F(UIEventServicesTest, RaisingWithoutListenersDoesNothing) {
    // Null pointers and empty arguments have to pass through a raise with no listeners without a
    // problem being logged.
    UIEventServices::CallOnLevelWin(nullptr);
    UIEventServices::CallOnUpdateBalance(3, ResourceType::Dna);
    UIEventServices::CallOnShowBossReward({});
    UIEventServices::CallOnAvailableRoom(nullptr);
    UIEventServices::CallOnLastEnemy(nullptr);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(UIEventServicesTest, ListenersFollowTheirObjectsEnabledState) {
    auto dna = MakeLabel("Dna");
    auto doctors = MakeLabel("Doctors");
    doctors->kind = ResourceType::Doctor;
    UIEventServices::CallOnUpdateBalance(10, ResourceType::Dna);
    UIEventServices::CallOnUpdateBalance(2, ResourceType::Doctor);
    dna->gameObject().SetActive(false);
    UIEventServices::CallOnUpdateBalance(20, ResourceType::Dna);
    dna->gameObject().SetActive(true);
    UIEventServices::CallOnUpdateBalance(30, ResourceType::Dna);
    EXPECT_EQ(dna->shown, (std::vector<float>{10, 30}));
    EXPECT_EQ(doctors->shown, (std::vector<float>{2}));
    // Switching the label off and on again leaves one entry for each label, not a stale third.
    EXPECT_EQ(UIEventServices::OnUpdateBalance.size(), 2u);
}

TEST_F(UIEventServicesTest, AListenerAttachedTwiceRunsTwice) {
    auto label = MakeLabel("Twice");
    label->OnEnable();  // enabled again without a disable in between
    UIEventServices::CallOnUpdateBalance(5, ResourceType::Dna);
    EXPECT_EQ(label->shown, (std::vector<float>{5, 5}));
    label->gameObject().SetActive(false);  // removes the last one only
    UIEventServices::CallOnUpdateBalance(6, ResourceType::Dna);
    // The entry left over still delivers the 6 although the object is inactive: the event goes by
    // its list and does not ask whether the target is enabled.
    EXPECT_EQ(label->shown, (std::vector<float>{5, 5, 6}));
}

TEST_F(UIEventServicesTest, AListenerDisablingItselfStillLetsTheRaiseFinish) {
    auto first = MakeLabel("First");
    auto second = MakeLabel("Second");
    first->hideDisablesSelf = true;
    second->hideDisablesSelf = true;
    // Both labels detach themselves during this raise. The second is still called, because the
    // raise works through the listeners it started with, and the list is empty afterwards.
    UIEventServices::CallOnLevelLose();
    EXPECT_EQ(first->hides, 1);
    EXPECT_EQ(second->hides, 1) << "attached when the raise began";
    EXPECT_TRUE(UIEventServices::OnLevelLose.empty());
    UIEventServices::CallOnLevelLose();
    EXPECT_EQ(first->hides, 1);
}

TEST_F(UIEventServicesTest, ADestroyedListenerIsNeverCalled) {
    int shows = 0;
    auto owner = engine::GameObject::Create("Boss caption");
    // Bound ties the lambda to the owner's lifetime. No explicit removal follows, so destroying
    // the owner is what has to silence it.
    UIEventServices::OnShowBoss +=
        engine::Delegate<void(bool)>::Bound(owner.get(), [&shows](bool) { ++shows; });
    UIEventServices::CallOnShowBoss(true);
    engine::Destroy(owner);
    Step();
    // Raised after the owner is gone, so the count stays at the 1 from the first raise.
    UIEventServices::CallOnShowBoss(false);
    EXPECT_EQ(shows, 1);
}

}  // namespace
