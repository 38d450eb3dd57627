/*
 * Exercises switches between the states of one owner by means of a call log. Each state appends
 * its name and the hook that ran to the owner's calls, so comparing one list checks both which
 * hooks ran and in what order. A switch disables the owner's current state, records it as
 * previous, makes the target current and then enables it, with the Pack if one was given. The last
 * test takes a component as owner and counts hook calls instead.
 */
#include "foundation/statemachine/ABaseState.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/statemachine/AsmComponent.h"
#include "foundation/statemachine/IStateObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Tolvic::Observer::Pack;
namespace sm = Tolvic::StateMachine;

class IBase_test : public sm::IBaseState {
public:
    virtual void Tick() = 0;
};

// Declared ahead because ABase_test needs the name as a template argument. The hooks that touch
// its members are defined further down, where the class is complete.
class Owner;

class ABase_test : public sm::ABaseState<Owner, ABase_test, IBase_test> {
public:
    ABase_test(Owner& owner, std::string name) : ABaseState(owner), _name(std::move(name)) {}
    void Tick() override {}
    const std::string& name() const { return _name; }

protected:
    void Enabled() override;
    void Enabled(const Pack& data) override;
    void Disabled() override;

private:
    std::string _name;
};

class Owner : public sm::IStateObject<IBase_test> {
public:
    IBase_test* CurrentState() const override { return current; }
    void SetCurrentState(IBase_test* s) override { current = s; }
    void SetPreviousState(IBase_test* s) override { previous = s; }

    // Open to the tests, which assign current directly to begin in a chosen state without running
    // a hook.
    IBase_test* current = nullptr;
    IBase_test* previous = nullptr;
    std::vector<std::string> calls;
};

void ABase_test::Enabled() {
    StateOwner().calls.push_back(_name + ".Enabled");
}
void ABase_test::Enabled(const Pack& data) {
    // The first value is dereferenced without a check, so a Pack given to these states must hold
    // an int at position 0.
    StateOwner().calls.push_back(_name + ".Enabled(" + std::to_string(*data.Get<int>(0)) + ")");
}
void ABase_test::Disabled() {
    StateOwner().calls.push_back(_name + ".Disabled");
}

class StateA : public ABase_test {
public:
    using ABase_test::ABase_test;
};
class StateB : public ABase_test {
public:
    using ABase_test::ABase_test;
};
// Tells an exact type match from an is-a match in the typed switch.
class StateBDerived : public StateB {
public:
    using StateB::StateB;
};

class ABaseStateTest : public engine::testing::EngineTest {
protected:
    Owner owner;
    StateA a{owner, "a"};
    StateB b1{owner, "b1"}, b2{owner, "b2"};
    StateBDerived derived{owner, "derived"};
};

TEST_F(ABaseStateTest, FirstSwitchDisablesNothing) {
    // The owner's current is still null here, so no state is left and previous stays null.
    a.GotoState(&b1);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"b1.Enabled"}));
    EXPECT_EQ(owner.current, &b1);
    EXPECT_EQ(owner.previous, nullptr);
}

TEST_F(ABaseStateTest, SwitchByInstanceDisablesFirstAndPassesThePack) {
    owner.current = &a;
    a.GotoState(&b1, Pack{7});
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"a.Disabled", "b1.Enabled(7)"}));
    EXPECT_EQ(owner.previous, &a);
    owner.calls.clear();
    b1.GotoState(&b1);  // itself: left and entered again
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"b1.Disabled", "b1.Enabled"}));
    EXPECT_EQ(owner.previous, &b1);
    EXPECT_EQ(owner.current, &b1);
}

TEST_F(ABaseStateTest, TypedSwitchTakesTheFirstOfExactlyThatClass) {
    // The derived state is listed first on purpose: a search by cast would stop there, while the
    // exact match passes over it and takes b2 ahead of b1.
    a.SetAvailableStates({&derived, &b2, &b1});
    owner.current = &a;
    EXPECT_TRUE(a.GotoState<StateB>(Pack{3}));  // derived is a StateB but not exactly one
    EXPECT_EQ(owner.current, &b2);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"a.Disabled", "b2.Enabled(3)"}));

    owner.current = &a;
    EXPECT_TRUE(a.GotoState<StateBDerived>());
    EXPECT_EQ(owner.current, &derived);
}

TEST_F(ABaseStateTest, TypedSwitchToAStateNotAllowedLeavesTheOldOneDisabledAndCurrent) {
    a.SetAvailableStates({&b1});
    owner.current = &a;
    // Although StateA is not among the available states, a has already been disabled and recorded
    // as previous, so current and previous both end up as a.
    EXPECT_FALSE(a.GotoState<StateA>());
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"a.Disabled"}));
    EXPECT_EQ(owner.current, &a);
    EXPECT_EQ(owner.previous, &a);
    ASSERT_EQ(_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(_log.Contains("StateA"));
}

TEST_F(ABaseStateTest, StateMaySwitchFromItsOwnEntryWork) {
    struct Chain : ABase_test {
        using ABase_test::ABase_test;
        ABase_test* next = nullptr;
        void Enabled() override {
            ABase_test::Enabled();
            // This switch runs inside the outer one. The owner must hold chain as current before
            // Enabled is called, or chain would not be the state disabled here.
            if (next) GotoState(next);
        }
    };
    Chain chain{owner, "chain"};
    chain.next = &b1;
    a.GotoState(&chain);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"chain.Enabled", "chain.Disabled", "b1.Enabled"}));
    EXPECT_EQ(owner.current, &b1);
    EXPECT_EQ(owner.previous, &chain);
}

}  // namespace

namespace {

class FirstState : public sm::IBaseState {
public:
    int enabled = 0, disabled = 0;
    void Enable() override { ++enabled; }
    void Enable(const Tolvic::Observer::Pack&) override { ++enabled; }
    void Disable() override { ++disabled; }
};

class Machine : public sm::AsmComponent<int, sm::IBaseState> {};

TEST_F(ABaseStateTest, ComponentOwnerEntersItsFirstStateWithoutDisablingAnything) {
    auto machine = engine::GameObject::Create("machine")->AddComponent<Machine>();
    FirstState first, second;
    // Planted to show that entering the first state neither disables nor replaces a previous one.
    machine->SetPreviousState(&second);
    machine->SetAsFirstState(&first);
    EXPECT_EQ(machine->CurrentState(), &first);
    EXPECT_EQ(machine->PreviousState(), &second);
    EXPECT_EQ(first.enabled, 1);
    EXPECT_EQ(second.disabled, 0);
}

}  // namespace
