/*
 * HeroTest::SetUp subscribes the recorders first, then assembles and activates the level, creates
 * the stick and spawns the hero last, so events raised on the way are already logged. The hero is
 * not yet tied to the level or the stick at that point; that happens when a test calls InitHero.
 * From then on tests steer with Stick and LiftFinger, supply targets with Wave, and judge the
 * outcome from the log and the hero's own state. TearDown takes the recorders off again.
 */
#pragma once
// A small test level: a floor on layer 6, a level manager with its spawn point, an on-screen stick,
// the hero from its template, and plain targets in a plain wave for the hero's search. The gameplay
// and UI hub events the hero raises are recorded in order.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/PointerEvents.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/AUnit.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/movement/MovementController.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelManager.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"
#include "tests/game/hero/UnitFixture.h"

namespace hero_test {

// Stands where an enemy would: the hero's search only needs a unit with a place.
class PlainTarget final : public Gorvane::Unit::AUnit {};

// A wave of plain targets in the order they joined.
class PlainWave final : public Gorvane::Unit::MainHero::AEnemyWave {
public:
    // Destroyed targets stay in the list and are still counted until a test removes them, so a
    // wave may hold dead entries.
    std::size_t EnemyCount() const override { return targets.size(); }
    // The index is not checked; it must be below EnemyCount.
    engine::Ptr<Gorvane::Unit::AUnit> UnitAt(std::size_t index) const override { return targets[index]; }
    // Empty for any index, because the targets are plain units and not enemies. Code run against
    // this wave has to get by with UnitAt.
    engine::Ptr<Gorvane::Unit::Characters::Enemy> EnemyAt(std::size_t /*index*/) const override { return {}; }

    std::vector<engine::Ptr<PlainTarget>> targets;
};

class HeroTest : public UnitTest {
protected:
    using PlayerHero = Gorvane::Unit::MainHero::PlayerHero;
    using LevelManager = Gorvane::Level::LevelManager;
    using MovementController = Gorvane::Unit::MainHero::Movement::MovementController;
    using Services = ::Services;
    using UIEventServices = Gorvane::UI::UIEventServices;

    void SetUp() override {
        UnitTest::SetUp();
        Services::OnAttackEnemy += _onAttack;
        Services::OnShowTarget += _onShowTarget;
        Services::OnPlayerDead += _onPlayerDead;
        Services::OnPlayerReborn += _onPlayerReborn;
        Services::OnSetHeroStartPoint += _onStartPoint;
        UIEventServices::OnPlayerDead += _onUiPlayerDead;
        UIEventServices::OnStartLevel += _onStartLevel;
        UIEventServices::OnLevelLose += _onLevelLose;

        auto floor = engine::GameObject::Create("Floor");
        floor->SetLayer(6);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, level with the spawn
        // point.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});

        auto level = engine::GameObject::Create("TestLevel");
        // The level stays inactive while its children are attached and its fields set. Activating
        // it afterwards means the manager goes live with both the spawn point and the exit in
        // place.
        level->SetActive(false);
        auto spawn = engine::GameObject::Create("SpawnPoint");
        spawn->transform().SetParent(engine::Ptr<engine::Transform>(&level->transform()));
        spawn->transform().SetPosition(kSpawn);
        manager = level->AddComponent<LevelManager>();
        ASSERT_TRUE(engine::testing::SetField(*manager, "_spawnPoint",
                                              spawn->AddComponent<Gorvane::Level::SpawnPoint>()));
        // A level is won at its lift; this one stands far off.
        auto lift = engine::GameObject::Create("Exit");
        lift->transform().SetParent(engine::Ptr<engine::Transform>(&level->transform()));
        lift->transform().SetPosition({0, -100, 0});
        ASSERT_TRUE(engine::testing::SetField(*manager, "_exit",
                                              lift->AddComponent<Gorvane::Level::ExitCondition>()));
        level->SetActive(true);
        manager->AddEventListener(_onLevelEnd);

        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::FloatingJoystick>();
        joystick->SetRadius(100);

        BeforeHero();
        hero = Spawn<PlayerHero>("Hero/PlayerHero");
        ASSERT_TRUE(hero);
        movement = hero->GetComponent<MovementController>();
        body = hero->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(movement && body);
    }
    void TearDown() override {
        // These events are static and outlive the test, while the handlers capture this fixture.
        // One left subscribed would write to a destroyed log when a later test raises its event,
        // so an addition in SetUp needs its removal here.
        Services::OnAttackEnemy -= _onAttack;
        Services::OnShowTarget -= _onShowTarget;
        Services::OnPlayerDead -= _onPlayerDead;
        Services::OnPlayerReborn -= _onPlayerReborn;
        Services::OnSetHeroStartPoint -= _onStartPoint;
        UIEventServices::OnPlayerDead -= _onUiPlayerDead;
        UIEventServices::OnStartLevel -= _onStartLevel;
        UIEventServices::OnLevelLose -= _onLevelLose;
        UnitTest::TearDown();
    }

    // Stored settings and saves the hero should find when it is made and set up.
    virtual void BeforeHero() {}
    // Left to the tests instead of SetUp, so that a test can look at the hero, or change what is
    // stored, before it is set up.
    void InitHero() { hero->Init(manager, joystick, false); }

    // The finger on the stick, deflected by (h, v).
    void Stick(float h, float v) {
        engine::PointerEventData e;
        joystick->OnPointerDown(e);
        // Scaled by the radius of 100 set in SetUp: h = 0.6 is a drag of 60 units and reads as a
        // deflection of 0.6.
        e.position = {h * 100, v * 100};
        joystick->OnDrag(e);
    }
    void LiftFinger() {
        engine::PointerEventData e;
        joystick->OnPointerUp(e);
    }

    // A wave of plain targets at offsets from the hero.
    engine::Ptr<PlainWave> Wave(const std::vector<engine::Vector3>& offsets) {
        auto wave = engine::GameObject::Create("Wave")->AddComponent<PlainWave>();
        // Taken once, at the call. The targets do not follow the hero when it moves later, so the
        // distances hold only while it stands still.
        const engine::Vector3 at = hero->transform().position();
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            auto go = engine::GameObject::Create(fmt::format("Target{}", i));
            go->transform().SetPosition(at + offsets[i]);
            wave->targets.push_back(go->AddComponent<PlainTarget>());
        }
        return wave;
    }

    // Matches whole entries only: "player dead" does not count "ui player dead".
    int Count(std::string_view entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }
    bool AnimatorBool(const char* name) const { return hero->Animator()->GetBool(name); }
    float Health() const { return hero->PlayerHealth()->HealthValue(); }

    static constexpr engine::Vector3 kSpawn{2, 0, 3};

    engine::Ptr<LevelManager> manager;
    engine::Ptr<engine::FloatingJoystick> joystick;
    engine::Ptr<PlayerHero> hero;
    engine::Ptr<MovementController> movement;
    engine::Ptr<engine::Rigidbody> body;
    std::vector<std::string> log;

private:
    // The handlers below are named members so that TearDown can remove the same delegates that
    // SetUp added.
    template <class... A>
    using D = engine::Delegate<void(A...)>;
    D<bool> _onAttack{[this](bool on) { log.push_back(on ? "attack" : "stop attack"); }};
    // The enemy passed in is ignored, so the entry tells that a target was announced but not which
    // one; CurrentTarget answers that.
    D<engine::Ptr<Gorvane::Unit::Characters::Enemy>> _onShowTarget{
        [this](engine::Ptr<Gorvane::Unit::Characters::Enemy>) { log.push_back("show target"); }};
    D<> _onPlayerDead{[this] { log.push_back("player dead"); }};
    D<> _onPlayerReborn{[this] { log.push_back("player reborn"); }};
    D<> _onStartPoint{[this] { log.push_back("start point"); }};
    D<> _onUiPlayerDead{[this] { log.push_back("ui player dead"); }};
    D<> _onStartLevel{[this] { log.push_back("start level"); }};
    // Differs by one letter from "level lost" below. This entry comes from the UI hub, the other
    // from the level manager's own notice, and a lost level is expected to produce both.
    D<> _onLevelLose{[this] { log.push_back("level lose"); }};
    Tolvic::Observer::ChangedEventHandler _onLevelEnd{
        [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
            const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
            // Null when the notice carries no pack or its first value is not a bool. Such notices
            // are passed over, as are those of another type, so only a finished level with a known
            // result is logged.
            const bool* won = pack ? pack->Get<bool>(0) : nullptr;
            if (e.Is(DispatchedType::Process_End_Finish) && won)
                log.push_back(*won ? "level won" : "level lost");
        }};
};

}  // namespace hero_test
