/*
 * Publishes scene starts on the global stream and checks how a module answers: it writes itself
 * into the slot at the front of the pack, takes the remaining parameters, and later reports its
 * end to whoever the slot connected. The fixture stands at the other end of that exchange, with a
 * slot whose setter subscribes Record to the module. A module therefore has to receive a start
 * before its reports can reach the test. Further cases cover forced end types, disabled modules
 * and payloads of the wrong shape.
 */
#include "framework/phaser/modules/ASceneModule.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/DispatchedType.h"
#include "foundation/eventsystem/streams/GameStream.h"
#include "foundation/observer/ERespond.h"
#include "foundation/reference/Ref.h"
#include "framework/phaser/components/AStopper.h"
#include "tests/framework/phaser/PhaserFixture.h"

namespace phasertest {
namespace {

using HyperFramework::Modules::EndModuleType;
using Stream = Tolvic::EventSystem::Streams::GameStream<DispatchedType>;
using ModuleSlot = Tolvic::Reference::Ref<engine::Ptr<EComponent>>;
using Tolvic::Observer::ERespond;
using Tolvic::Observer::Pack;

// An empty subclass that can be added to an object, so that a real stopper pointer can be sent
// with an end and compared on arrival.
class Stopper : public HyperFramework::Phaser::Components::AStopper {};

// Plays the sequencer's part: publishes scene starts and listens to what the modules report.
class ASceneModuleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
    }
    engine::Ptr<TestModule> MakeModule(const char* name = "Module") {
        return engine::GameObject::Create(name)->AddComponent<TestModule>();
    }
    // A slot that connects Record to the module that writes itself into it.
    ModuleSlot Slot() {
        // Both lambdas capture the fixture, so a slot must not be used after the test has ended.
        return ModuleSlot(
            [this] { return slotValue; },
            [this](engine::Ptr<EComponent> m) {
                // With two modules the later write replaces the earlier one here, but each was
                // subscribed in its turn. That is why the writes are counted separately.
                slotValue = m;
                ++slotWrites;
                m->AddEventListener(Tolvic::Observer::ChangedEventHandler(this, &ASceneModuleTest::Record));
            });
    }
    // Puts the slot at index 0 and the given values behind it: Publish({1}) sends a pack of two,
    // the slot and then 1.
    void Publish(std::vector<std::any> afterSlot) {
        Pack pack{Slot()};
        pack.Parameters.insert(pack.Parameters.end(), afterSlot.begin(), afterSlot.end());
        Stream::DispatchEvent(DispatchedType::Global_OnSceneStart, std::move(pack));
    }
    // Both lists grow together, so senders[i] is the module that sent reports[i].
    void Record(engine::Ptr<EComponent> sender, const ERespond& e) {
        senders.push_back(sender);
        reports.push_back(e);
    }
    // Needs at least one report, and the newest one must carry a Pack. A goal text arrives as a
    // plain string, so this does not fit a PostData report.
    const Pack& LastEnd() const { return *reports.back().DataAs<Pack>(); }

    engine::Ptr<EComponent> slotValue;
    int slotWrites = 0;
    std::vector<engine::Ptr<EComponent>> senders;
    std::vector<ERespond> reports;
};

TEST_F(ASceneModuleTest, SceneStartConnectsTheModuleAndHandsOverTheParametersAfterTheSlot) {
    auto module = MakeModule();
    Publish({1, std::string("Levels/Mix_Geometries/LVL_1"), 0.0f});
    EXPECT_EQ(slotValue, engine::Ptr<EComponent>(module.get()));
    ASSERT_EQ(module->inits, 1);  // synchronously, before the publish returned
    // Four entries were sent and three arrive, because the slot is taken off the front. The text
    // in second place stays an ordinary parameter; the goal rule concerns the first place.
    ASSERT_EQ(module->params.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(module->params[0]), 1);
    // A null stopper is left out of the payload, so the pack has one entry and not an empty second
    // one.
    module->EndScene(EndModuleType::Lose, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Is(DispatchedType::Process_End_Finish));
    ASSERT_EQ(LastEnd().size(), 1u);
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Lose);
}

TEST_F(ASceneModuleTest, EndSceneVariantsCarryTheirPayloads) {
    auto module = MakeModule();
    Publish({1});
    module->EndScene();
    // An end without arguments is reported as Pass.
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Pass);
    EXPECT_EQ(LastEnd().size(), 1u);

    auto stopper = engine::GameObject::Create("Stopper")->AddComponent<Stopper>();
    module->EndScene(EndModuleType::Win,
                     engine::Ptr<HyperFramework::Phaser::Components::AStopper>(stopper.get()));
    ASSERT_EQ(LastEnd().size(), 2u);
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Win);
    // The entry is read back as a pointer to the base type AStopper, the type in which it was
    // handed in, and not as the test's own Stopper.
    EXPECT_EQ(LastEnd().Get<engine::Ptr<HyperFramework::Phaser::Components::AStopper>>(1)->get(),
              stopper.get());

    module->EndScene(EndModuleType::Win, Pack{7});
    // The inner pack is not spread out: it travels as a single entry at index 1, and the 7 is at
    // index 0 inside it.
    ASSERT_EQ(LastEnd().size(), 2u);
    EXPECT_EQ(*LastEnd().Get<Pack>(1)->Get<int>(0), 7);
}

TEST_F(ASceneModuleTest, ATextFirstIsPostedAsTheGoalAndNotHandedOn) {
    auto module = MakeModule();
    Publish({std::string("Eat 10 people"), 2});
    // The goal reaches Record during the start itself, which works because the module fills the
    // slot, and so gets its listener, before it posts the text. Of the two values sent, just the 2
    // is handed on.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Is(DispatchedType::PostData));
    EXPECT_EQ(*reports[0].DataAs<std::string>(), "Eat 10 people");
    ASSERT_EQ(module->params.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(module->params[0]), 2);
}

TEST_F(ASceneModuleTest, AnEndTypeLastForcesEveryEndUntilTheNextStart) {
    auto module = MakeModule();
    Publish({1, EndModuleType::Lose});
    // The trailing end type is both a rule and a parameter: it stays in the list, so two values go
    // in and two arrive.
    ASSERT_EQ(module->params.size(), 2u);
    EXPECT_EQ(std::any_cast<EndModuleType>(module->params[1]), EndModuleType::Lose);
    module->EndScene(EndModuleType::Win, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Lose);
    // The overload that takes a pack obeys the forced type as well; Win is asked for and Lose is
    // reported again.
    module->EndScene(EndModuleType::Win, Pack{});
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Lose);

    // This start ends in a float and not in an end type, so the force left by the previous start
    // is cleared.
    Publish({1, 0.0f});
    EXPECT_FALSE(module->forcesEndType());
    module->EndScene(EndModuleType::Win, engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    EXPECT_EQ(*LastEnd().Get<EndModuleType>(0), EndModuleType::Win);
}

TEST_F(ASceneModuleTest, OnlyEnabledModulesHearTheStartAndBothOfTwoAreConnected) {
    auto late = MakeModule("Late");
    late->SetEnabled(false);
    auto a = MakeModule("A");
    auto b = MakeModule("B");
    Publish({1});
    EXPECT_EQ(late->inits, 0);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 1);
    // Each enabled module writes the slot once, and the disabled one does not touch it.
    EXPECT_EQ(slotWrites, 2);
    late->SetEnabled(true);
    EXPECT_EQ(late->inits, 0);  // the start it missed is not repeated
    a->EndScene();
    b->EndScene();
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], engine::Ptr<EComponent>(a.get()));
    EXPECT_EQ(senders[1], engine::Ptr<EComponent>(b.get()));
}

// The key is checked before the payload, and the payload before it is read.
TEST_F(ASceneModuleTest, OtherKeysAndPayloadsThatAreNotAPackAreLeftAlone) {
    auto module = MakeModule();
    // Hear is subscribed to a second key, so the module really is called with a foreign event. If
    // it looked at the payload first, the string would be logged as a missing pack and the problem
    // count would not stay 0.
    Stream::AddEventListener(DispatchedType::Global_OnSceneEnd,
                             Tolvic::EventSystem::EventCallback(module.get(), &TestModule::Hear));
    Stream::DispatchEvent(DispatchedType::Global_OnSceneEnd, std::string("not a pack"));
    EXPECT_EQ(module->inits, 0);
    EXPECT_EQ(_log.Problems(), 0);
    // Removal is given a callback built from the same object and method as the one added. It comes
    // before the next dispatches so that just the module's own subscription remains.
    Stream::RemoveEventListener(DispatchedType::Global_OnSceneEnd,
                                Tolvic::EventSystem::EventCallback(module.get(), &TestModule::Hear));

    Stream::DispatchEvent(DispatchedType::Global_OnSceneStart, 5);
    EXPECT_EQ(module->inits, 0);
    EXPECT_TRUE(_log.Contains("Module: a scene start without a parameter pack is ignored"));

    _log.Clear();
    // A missing slot is logged but does not stop the start: the module is still initialised, and
    // it simply has nobody connected to report to.
    Stream::DispatchEvent(DispatchedType::Global_OnSceneStart, Pack{std::string("no slot"), 3});
    EXPECT_TRUE(_log.Contains("Module: the scene start has no module slot; the sequencer is not connected"));
    EXPECT_EQ(module->inits, 1);
}

TEST_F(ASceneModuleTest, ADisabledModuleIsNoLongerSubscribed) {
    auto module = MakeModule();
    // The count of exactly 1 also shows that no other listener for this key is left on the shared
    // dispatcher, which makes the 0 below meaningful.
    EXPECT_EQ(Stream::Dispatcher().ListenerCount(
                  Tolvic::EventSystem::EventKey(DispatchedType::Global_OnSceneStart)),
              1u);
    module->SetEnabled(false);
    EXPECT_EQ(Stream::Dispatcher().ListenerCount(
                  Tolvic::EventSystem::EventKey(DispatchedType::Global_OnSceneStart)),
              0u);
}

}  // namespace
}  // namespace phasertest
