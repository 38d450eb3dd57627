/*
 * Checks that the Commandor singleton passes pause and release on to the runners among its child
 * objects. AddRunner hangs a runner below the Commandor and fills its actions so that they write
 * to calls, and the tests compare that list with the expected order. Runners that destroy
 * themselves or each other during a walk are covered, as is the per-frame update action, which
 * needs no Commandor.
 */
#include "foundation/command/Commandor.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "foundation/command/util/HelperExecutionRunner.h"
#include "tests/support/EngineTest.h"

namespace {

using Tolvic::Command::Commandor;
using Tolvic::Command::Util::HelperExecutionRunner;

class CommandorTest : public engine::testing::EngineTest {
protected:
    engine::Ptr<HelperExecutionRunner> AddRunner(const std::string& name) {
        auto go = engine::GameObject::Create(name);
        // Being a child of the Commandor is what makes the runner part of its walks; there is no
        // other registration.
        go->transform().SetParent(engine::Ptr<engine::Transform>(&Commandor::Instance()->transform()));
        auto r = go->AddComponent<HelperExecutionRunner>();
        r->Pause = [this, name] { calls.push_back(name + ".Pause"); };
        r->UnPause = [this, name] { calls.push_back(name + ".UnPause"); };
        r->Release = [this, name] { calls.push_back(name + ".Release"); };
        return r;
    }
    std::vector<std::string> calls;
};

TEST_F(CommandorTest, WalksRunnersInChildOrderAndSkipsOtherChildren) {
    AddRunner("r1");
    engine::GameObject::Create("plain")->transform().SetParent(
        engine::Ptr<engine::Transform>(&Commandor::Instance()->transform()));
    AddRunner("r2");
    auto bare = AddRunner("r3");
    bare->Pause = nullptr;  // a runner nobody filled is skipped, not called
    Commandor::Instance()->PauseAll(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.Pause", "r2.Pause"}));
    calls.clear();
    // r3 lacks only its Pause action, so it takes part again in the UnPause and Release walks.
    Commandor::Instance()->PauseAll(false);
    Commandor::Instance()->ReleaseAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.UnPause", "r2.UnPause", "r3.UnPause", "r1.Release",
                                               "r2.Release", "r3.Release"}));
}

// A runner that destroys itself on release, or a sibling on pause, changes the child list the walk
// is going through; the walk must neither read freed children nor skip the live ones.
TEST_F(CommandorTest, RunnersThatDestroyRunnersDuringTheWalk) {
    auto r1 = AddRunner("r1");
    auto r2 = AddRunner("r2");
    auto r3 = AddRunner("r3");
    r1->Pause = [this, r2] {
        calls.push_back("r1.Pause");
        // r2 is destroyed before the walk reaches it, so it must not be called, while r3 behind it
        // still must.
        engine::DestroyImmediate(&r2->gameObject());
    };
    Commandor::Instance()->PauseAll(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.Pause", "r3.Pause"}));
    calls.clear();
    for (const auto& r : {r1, r3}) {
        const std::string name = r->gameObject().name();
        r->Release = [this, name, go = engine::Ptr<engine::GameObject>(&r->gameObject())] {
            calls.push_back(name + ".Release");
            // Comes last because it destroys the runner that holds this very function; nothing
            // captured may be used after it.
            engine::DestroyImmediate(go.get());
        };
    }
    Commandor::Instance()->ReleaseAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"r1.Release", "r3.Release"}));
    // With r2 gone since the pause and the other two destroyed by their own release, no child
    // remains.
    EXPECT_TRUE(Commandor::Instance()->transform().children().empty());
}

TEST_F(CommandorTest, RunnerCallsItsUpdateActionEveryFrame) {
    int ticks = 0;
    // Not a child of the Commandor: the update action is driven by the frame itself.
    auto r = engine::GameObject::Create("r")->AddComponent<HelperExecutionRunner>();
    r->UpdateAction = [&] { ++ticks; };
    Step(3);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
