/*
 * Checks the order of state callbacks, the log lines and the ownership of state machines, first on
 * a bare machine and then on two component hosts. States are added with a context value and looked
 * up by their type; a switch calls Exit on the old state and Enter on the new one. The test states
 * write their calls into a trace on their owner, so one list shows the order across states. One
 * host has its machine from the start, while the poolable one gets it with the first added state.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/statemachine/StateBase.h"
#include "toolkit/statemachine/StateMachineHost.h"
#include "toolkit/statemachine/StateMachinePoolable.h"

namespace Quarn::StateMachine {
namespace {

struct Trace {
    std::vector<std::string> calls;
};

class Robot {
public:
    Trace trace;
};

// The name is a template argument, so one body serves several states. Such a pointer argument has
// to name an array with static storage, which is why the names below are constants and not
// literals written in place.
template <const char* Name>
class Traced : public StateBase<Robot, int> {
public:
    // Uses Owner already, so the machine has to set it before it calls this.
    void OnCreated() override { Owner->trace.calls.push_back(std::string(Name) + ".created"); }
    void Enter() override { Owner->trace.calls.push_back(std::string(Name) + ".enter"); }
    void Execute() override { Owner->trace.calls.push_back(std::string(Name) + ".execute"); }
    void Exit() override { Owner->trace.calls.push_back(std::string(Name) + ".exit"); }
};

constexpr char kIdle[] = "Idle";
constexpr char kWalk[] = "Walk";
class IdleState : public Traced<kIdle> {};
class WalkState : public Traced<kWalk> {
public:
    // Records its own call before it may switch, so the trace keeps the true order. Context 99 is
    // this test's signal to move on to IdleState from within Enter.
    void Enter() override {
        Traced::Enter();
        if (Context == 99) GotoState<IdleState>();
    }
};
// A type of its own that shares its trace name with IdleState. The machine must not find it when
// IdleState was added, because the lookup goes by type.
class NeverAdded : public Traced<kIdle> {};

class StateMachineTest : public engine::testing::EngineTest {
protected:
    Robot _robot;
    // Declared after _robot and therefore destroyed before it, so the machine never outlives its
    // owner.
    StateMachineClass<Robot, int> _machine{&_robot};
};

TEST_F(StateMachineTest, AddInitsTheStateAndGotoExitsThenEnters) {
    _machine.AddState<IdleState>(1);
    _machine.AddState<WalkState>(2);
    EXPECT_EQ(_machine.CurrState(), nullptr);
    _machine.GotoState<IdleState>();
    _machine.GotoState<WalkState>();
    // Both created calls come at adding time. The first switch has no exit, because there was no
    // current state to leave.
    EXPECT_EQ(_robot.trace.calls, (std::vector<std::string>{"Idle.created", "Walk.created", "Idle.enter",
                                                            "Idle.exit", "Walk.enter"}));
    auto* walk = dynamic_cast<WalkState*>(_machine.CurrState());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Context, 2);
    EXPECT_EQ(walk->StateMachine, &_machine);
    EXPECT_EQ(_log.Problems(), 0);  // logging is off by default
    EXPECT_TRUE(_log.entries().empty());
}

TEST_F(StateMachineTest, GoingToTheCurrentStateExitsAndEntersAgain) {
    _machine.AddState<IdleState>(0);
    _machine.GotoState<IdleState>();
    _robot.trace.calls.clear();
    // Going to the same state is not skipped: it leaves and enters again, which restarts the
    // state.
    _machine.GotoState<IdleState>();
    EXPECT_EQ(_robot.trace.calls, (std::vector<std::string>{"Idle.exit", "Idle.enter"}));
}

TEST_F(StateMachineTest, StateCanSwitchFromInsideEnter) {
    _machine.AddState<IdleState>(0);
    _machine.AddState<WalkState>(99);
    _machine.GotoState<WalkState>();
    // WalkState's Enter switches to IdleState while the outer GotoState is still running. The
    // outer call must not set the current state after Enter returns, or it would put WalkState
    // back.
    EXPECT_NE(dynamic_cast<IdleState*>(_machine.CurrState()), nullptr);
}

TEST_F(StateMachineTest, LogLinesAreWrittenOnlyWithEnableLog) {
    // The same calls run with the log off and on, so the switch is shown to affect the lines and
    // not what the machine does.
    for (bool enableLog : {false, true}) {
        _log.Clear();
        Robot robot;
        StateMachineClass<Robot, int> machine(&robot);
        machine.SetEnableLog(enableLog);
        machine.AddState<IdleState>(0);
        machine.AddState<IdleState>(5);  // kept: the first one
        // No state is current yet, so the line for this failed switch names null as the place it
        // came from.
        machine.GotoState<NeverAdded>();
        machine.GotoState<IdleState>();
        machine.AddState<WalkState>(0, std::make_unique<WalkState>());
        machine.GotoState<WalkState>();
        // States are stored under their type. A context of 0 and not 5 shows that the second add
        // replaced nothing.
        EXPECT_EQ(dynamic_cast<IdleState*>(machine.states.at(typeid(IdleState)).get())->Context, 0);
        if (!enableLog) {
            EXPECT_TRUE(_log.entries().empty());
            continue;
        }
        std::vector<std::string> lines;
        for (const auto& e : _log.entries())
            lines.push_back(e.condition);
        // One line for each of the six calls above, in call order, with type names free of their
        // namespaces.
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "[Robot] State IdleState added!",
                             "[Robot] [AddState] State IdleState already existed.",
                             "[Robot] null -x-> NeverAdded. NeverAdded not founded in added states.",
                             "[Robot] null ---> IdleState",
                             "[Robot] State WalkState added!",
                             "[Robot] IdleState ---> WalkState",
                         }));
        EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
        EXPECT_EQ(machine.CurrState(), machine.states.at(typeid(WalkState)).get());
    }
}

TEST_F(StateMachineTest, UnknownStateChangesNothing) {
    _machine.AddState<IdleState>(0);
    _machine.GotoState<IdleState>();
    auto* before = _machine.CurrState();
    _robot.trace.calls.clear();
    _machine.GotoState<NeverAdded>();
    EXPECT_EQ(_machine.CurrState(), before);
    // An empty trace means that the lookup comes before Exit: the current state is not left for a
    // target that cannot be entered.
    EXPECT_TRUE(_robot.trace.calls.empty());
}

// A host that is its own owner.
class Turret : public StateMachineHost<Turret, int> {
public:
    void Build() {
        // Aim is declared further down, which is allowed because member function bodies are
        // compiled once the class is complete.
        AddState<Aim>(3);
        GotoState<Aim>();
    }
    class Aim : public StateBase<Turret, int> {
    public:
        void Enter() override { Owner->aimed = Context; }
        void Execute() override {}
        void Exit() override {}
    };
    // Starts at 0, so a value of 3 proves that Enter ran with the context given to AddState.
    int aimed = 0;
};

TEST_F(StateMachineTest, HostOwnsItsMachineAsOwner) {
    auto go = engine::GameObject::Create("turret");
    auto turret = go->AddComponent<Turret>();
    turret->Build();
    EXPECT_EQ(turret->StateMachine().Owner(), turret.get());
    EXPECT_EQ(turret->aimed, 3);
    EXPECT_NE(turret->CurrState(), nullptr);
}

// A pooled host: no machine until its first state, and the editor's log switch reaches the machine.
class Drone : public StateMachinePoolable<Drone, int> {
public:
    class Hover : public StateBase<Drone, int> {
    public:
        void Enter() override { ++Owner->hovers; }
        void Execute() override {}
        void Exit() override {}
    };
    // Kept apart from Build so that a test can ask for the state before it has been added.
    void GoHover() { GotoState<Hover>(); }
    void Build() { AddState<Hover>(1); }
    int hovers = 0;

protected:
    void OnActivated() override {}
    void OnDeactivated() override {}
};

TEST_F(StateMachineTest, PoolableHostMakesItsMachineOnTheFirstStateOnly) {
    auto drone = engine::GameObject::Create("drone")->AddComponent<Drone>();
    // There is no machine yet to take the setting, so the host has to remember it and pass it on
    // when Build creates one.
    drone->SetEnableLog(true);
    drone->GoHover();  // before any state: nothing, not even a log line
    EXPECT_EQ(drone->StateMachine(), nullptr);
    EXPECT_EQ(drone->hovers, 0);
    EXPECT_TRUE(_log.entries().empty());

    drone->Build();
    ASSERT_NE(drone->StateMachine(), nullptr);
    EXPECT_EQ(drone->StateMachine()->Owner(), drone.get());
    EXPECT_TRUE(drone->StateMachine()->EnableLog());
    drone->GoHover();
    EXPECT_EQ(drone->hovers, 1);
    EXPECT_TRUE(_log.Contains("[Drone] State Hover added!"));
    EXPECT_TRUE(_log.Contains("[Drone] null ---> Hover"));

    // With the machine in place, a change of the switch has to reach it directly.
    drone->SetEnableLog(false);
    EXPECT_FALSE(drone->StateMachine()->EnableLog());
}

}  // namespace
}  // namespace Quarn::StateMachine
