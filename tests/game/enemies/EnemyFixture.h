#pragma once
// A small test level with the hero in it, the world canvas and the HUD bars, and a zone whose waves
// hold enemies made from the enemy templates. Abilities and behaviours that record what they are
// asked stand in the enemies' slots where a test needs to see the calls.
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyProvider.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/level/AttackWave.h"
#include "game/level/CoinsPool.h"
#include "game/level/LevelZone.h"
#include "game/level/WorldCanvas.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/WaveIndicator.h"
#include "tests/game/hero/HeroFixture.h"

namespace enemy_test {

using Gorvane::Level::AttackWave;
using Gorvane::Level::LevelZone;
using Gorvane::Unit::Characters::Enemy;
using Gorvane::Unit::Characters::EnemyController::BehaviourController;

// An ability that writes down every call it gets.
class RecordingSpell : public Gorvane::Unit::Characters::Spell::ASpell {
public:
    void Init(engine::Ptr<Enemy> enemy) override {
        calls.push_back("Init");
        if (setsMelee && enemy && enemy->BehaviourController()) enemy->BehaviourController()->SetMelee(true);
    }
    void Activate() override { calls.push_back("Activate"); }
    void Diactivate() override { calls.push_back("Diactivate"); }
    void OnEnemyDeath() override { calls.push_back("OnEnemyDeath"); }
    void OnEvent() override { calls.push_back("OnEvent"); }
    void OnWarning() override { calls.push_back("OnWarning"); }
    void SetNewDamageValue(float damage) override {
        calls.push_back("SetNewDamageValue " + std::to_string(int(damage)));
    }
    bool ReportsCompletedAttack() const override { return reports; }

    int Count(std::string_view call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    bool setsMelee = false;
    bool reports = false;
};

// A behaviour that writes down every call it gets.
class RecordingBehav : public Gorvane::Unit::Characters::AEnemyBehav {
public:
    void Init(engine::Ptr<Enemy> enemy) override {
        AEnemyBehav::Init(enemy);
        calls.push_back("Init");
    }
    void StartBehav(engine::Ptr<Gorvane::Unit::MainHero::PlayerHero>) override {
        calls.push_back("StartBehav");
    }
    void PlayerCatch(bool caught) override {
        calls.push_back(caught ? "PlayerCatch true" : "PlayerCatch false");
    }
    void StartFollow() override { calls.push_back("StartFollow"); }
    void StopFollow() override { calls.push_back("StopFollow"); }
    void OnDeath() override { calls.push_back("OnDeath"); }
    void OnAnimationEvent() override { calls.push_back("OnAnimationEvent"); }

    std::vector<std::string> calls;
};

class EnemyTest : public hero_test::HeroTest {
protected:
    using Placement = std::pair<std::string, engine::Vector3>;

    void SetUp() override {
        HeroTest::SetUp();
        // A walkable room in the middle of the floor, as a level has: the enemies carry navigation agents.
        auto room = engine::GameObject::Create("Room");
        room->SetLayer(6);
        room->transform().SetPosition({0, -0.5f, 0});
        room->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        room->AddComponent<engine::NavMeshSource>();
        InitHero();
        ASSERT_TRUE(Spawn<Gorvane::UniqueDataManager>("Settings/GameSettings"));
        coins = Spawn<Gorvane::CoinsPool>("Level/CoinsPool");
        ASSERT_TRUE(coins);
        canvas = Spawn<Gorvane::Level::WorldCanvas>("Level/WorldCanvas");
        ASSERT_TRUE(canvas && Spawn<engine::Canvas>("UI/Hud/HudBars"));
        waveBar = Gorvane::UI::WaveIndicator::Instance();
        bossBar = Gorvane::UI::BossHealthBar::Instance();
        ASSERT_TRUE(waveBar && bossBar);
        zone = engine::GameObject::Create("Zone")->AddComponent<LevelZone>();
    }

    // An enemy from its template at a place, not yet in any wave.
    engine::Ptr<Enemy> MakeEnemy(const std::string& path, const engine::Vector3& at,
                                 const engine::Ptr<engine::Transform>& parent = nullptr) {
        engine::Ptr<Enemy> enemy = Spawn<Enemy>(path, parent);
        EXPECT_TRUE(enemy) << path;
        if (enemy) enemy->transform().SetPosition(at);
        return enemy;
    }

    // A wave of the zone, in order after the others; it is set up when the zone starts.
    engine::Ptr<AttackWave> AddWave(const std::vector<Placement>& placements) {
        auto go = engine::GameObject::Create(fmt::format("Wave{}", zone->Waves().size()));
        go->transform().SetParent(engine::Ptr<engine::Transform>(&zone->transform()));
        auto wave = go->AddComponent<AttackWave>();
        std::vector<engine::Ptr<Enemy>> enemies;
        for (const auto& [path, at] : placements)
            enemies.push_back(MakeEnemy(path, at, engine::Ptr<engine::Transform>(&go->transform())));
        SetField(*wave, "_enemies", enemies);
        std::vector<engine::Ptr<AttackWave>> waves = zone->Waves();
        waves.push_back(wave);
        SetField(*zone, "_waves", waves);
        return wave;
    }
    // The zone sets its waves up, 0.15 s apart.
    void StartZone() {
        zone->Init(manager, 1);
        Wait(LevelZone::kWaveInitStep * static_cast<float>(zone->Waves().size() + 1) + 0.02f);
    }
    // The hero arrives and the first wave's enemies appear once their markers have shown.
    void Fight() {
        zone->PlayerCatch(hero);
        Wait(zone->IndicatorFillingTime() + zone->DelayBeforeEnemiesSpawn() + 0.05f);
    }
    // A recording ability in the enemy's slot, before its wave sets it up.
    engine::Ptr<RecordingSpell> GiveSpell(const engine::Ptr<Enemy>& enemy) {
        auto spell = enemy->gameObject().AddComponent<RecordingSpell>();
        SetField(*enemy, "_spell", engine::Ptr<Gorvane::Unit::Characters::Spell::ASpell>(spell));
        return spell;
    }
    // An enemy made in code: health and controller, a model with the enemy animator and the clip relay
    // when asked for, nothing else.
    struct Coded {
        engine::Ptr<Enemy> enemy;
        engine::Ptr<BehaviourController> controller;
        engine::Ptr<engine::Animator> animator;
        engine::Ptr<Gorvane::Unit::Characters::EnemyProvider> provider;
    };
    Coded MakeCodedEnemy(const engine::Vector3& at, bool withModel) {
        auto go = engine::GameObject::Create("Coded");
        go->transform().SetPosition(at);
        Coded c;
        c.enemy = go->AddComponent<Enemy>();
        c.controller = go->AddComponent<BehaviourController>();
        SetField(*c.enemy, "_healthValue", 100.0f);
        SetField(*c.enemy, "_health", go->AddComponent<Gorvane::Unit::Characters::EnemyHealth>());
        SetField(*c.enemy, "_behaviourController", c.controller);
        if (withModel) {
            auto model = engine::GameObject::Create("Model");
            model->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
            c.animator = model->AddComponent<engine::Animator>();
            c.animator->SetController(
                engine::Resources::Load<engine::AnimatorController>("Enemies/EnemyAnimator"));
            c.provider = model->AddComponent<Gorvane::Unit::Characters::EnemyProvider>();
            SetField(*c.enemy, "_animator", c.animator);
            SetField(*c.controller, "_enemyProvider", c.provider);
        }
        return c;
    }

    static float Flick(const Enemy& enemy) {
        const auto mesh =
            enemy.transform().Find("Body/Model")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
        return mesh->materials().front()->GetFloat(Enemy::kFlickProperty);
    }

    engine::Ptr<Gorvane::CoinsPool> coins;
    engine::Ptr<Gorvane::Level::WorldCanvas> canvas;
    engine::Ptr<Gorvane::UI::WaveIndicator> waveBar;
    engine::Ptr<Gorvane::UI::BossHealthBar> bossBar;
    engine::Ptr<LevelZone> zone;
};

}  // namespace enemy_test
