// Every level template as the game scene builds it: its manager, rooms, doors, waves and lift all
// resolved, its geometry on the level layers, and a navigation mesh that leads from the start point
// past every enemy to the lift.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/platform/TessikGameConfig.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/LevelTable.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/Swat.h"
#include "game/level/hazards/ADamageObstacle.h"
#include "game/level/hazards/ATrap.h"
#include "game/level/hazards/RailTrap.h"
#include "game/level/hazards/StartTrigger.h"
#include "game/level/AttackWave.h"
#include "game/level/CoinsPool.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/DoorChecker.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/SceneCtrl.h"
#include "game/level/StartFightTrigger.h"
#include "game/level/WorldCanvas.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/ui/UIEventServices.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/game/hero/UnitFixture.h"

namespace level_test {
namespace {

using Gorvane::Level::LevelManager;

class LevelTemplatesTest : public hero_test::UnitTest, public ::testing::WithParamInterface<const char*> {};

bool OnMesh(const engine::Vector3& at) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(at, hit, 1.0f) && hit.hit;
}

// Where a thing reaches on the floor, as x and z ranges.
struct Area {
    float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    void Add(const engine::Vector3& p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z);
        z1 = std::max(z1, p.z);
    }
    void Add(const Area& a) {
        Add(engine::Vector3{a.x0, 0, a.z0});
        Add(engine::Vector3{a.x1, 0, a.z1});
    }
    bool Holds(const engine::Vector3& p) const { return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1; }
    bool Empty() const { return x0 > x1; }
};

// A collider's box in the world, moved by `shift`.
Area AreaOf(const engine::Collider& c, const engine::Vector3& shift = {}) {
    const engine::ColliderShape s = c.shape();
    engine::Vector3 size = s.size;
    if (s.type == engine::ColliderShape::Type::Sphere) size = engine::Vector3{2 * s.radius};
    if (s.type == engine::ColliderShape::Type::Capsule) {
        size = engine::Vector3{2 * s.radius};
        size[s.direction < 0 || s.direction > 2 ? 1 : s.direction] = std::max(s.height, 2 * s.radius);
    }
    Area a;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        a.Add(c.transform().TransformPoint(s.center + corner * size) + shift);
    }
    return a;
}

// Everywhere a trap or obstacle hurts: its damaging volumes (not the trigger that starts it), swept
// along every rail it slides on.
Area HurtArea(const engine::Component& hazard) {
    Area area;
    std::vector<engine::Vector3> shifts{{}};
    for (const auto& rail : hazard.GetComponentsInChildren<Gorvane::Level::Trap::RailTrap>(true))
        for (const auto& point : {rail->StartPoint(), rail->EndPoint()})
            if (point) shifts.push_back(point->position() - hazard.transform().position());
    for (const auto& collider : hazard.GetComponentsInChildren<engine::Collider>(true)) {
        if (!collider->isTrigger() || collider->GetComponent<Gorvane::Level::Obstacles::StartTrigger>()) continue;
        for (const auto& shift : shifts)
            area.Add(AreaOf(*collider, shift));
    }
    return area;
}

// One editor field read as a data file sets it.
template <class T>
struct FieldReader {
    std::string_view name;
    const T* out = nullptr;
    template <class M, class... Extra>
    void operator()(const char* field, M& member, Extra&&...) {
        if constexpr (std::is_same_v<M, T>)
            if (name == field) out = &member;
    }
};

TEST_P(LevelTemplatesTest, TheLevelIsWholeAndWalkableFromItsStartToItsLift) {
    const std::string path = std::string("Levels/Mix_Geometries/") + GetParam();
    const auto level = Spawn<LevelManager>(path);
    ASSERT_TRUE(level) << path;
    ASSERT_TRUE(level->SpawnPoint() && level->Exit());
    ASSERT_FALSE(level->Zones().empty());
    int enemies = 0;
    for (const auto& zone : level->Zones()) {
        ASSERT_TRUE(zone);
        EXPECT_FALSE(zone->Doors().empty()) << zone->name();
        for (const auto& door : zone->Doors())
            ASSERT_TRUE(door && door->DoorModel() && door->DoorChecker()) << zone->name();
        ASSERT_FALSE(zone->Waves().empty()) << zone->name();
        for (const auto& wave : zone->Waves()) {
            ASSERT_TRUE(wave) << zone->name();
            for (const auto& enemy : wave->Enemies()) {
                ASSERT_TRUE(enemy) << wave->name();
                EXPECT_TRUE(OnMesh(enemy->transform().position())) << enemy->name();
                ++enemies;
            }
        }
    }
    EXPECT_GT(enemies, 0);
    const auto people = level->GetComponentsInChildren<Gorvane::Unit::Characters::OtherCharacter>(true);
    for (const auto& person : people)
        EXPECT_TRUE(OnMesh(person->transform().position())) << person->name();
    // A patrol walks inside the level's walls, on the mesh all the way.
    for (const auto& soldier : level->GetComponentsInChildren<Gorvane::Unit::Characters::Swat>(true)) {
        FieldReader<std::vector<engine::Ptr<PathPoint>>> patrol{"_path"};
        soldier->Fields(patrol);
        ASSERT_TRUE(patrol.out);
        EXPECT_TRUE(soldier->IsStatic() || patrol.out->size() >= 2) << soldier->name();
        for (const auto& point : *patrol.out) {
            ASSERT_TRUE(point) << soldier->name();
            EXPECT_TRUE(OnMesh(point->transform().position())) << soldier->name() << " " << point->name();
        }
    }
    // The hazards leave the way from door to door free: the doorway's width and the hero's body, straight
    // from the start to the lift. A person never stands where an obstacle kills it.
    const float way = 2 + 0.6f;
    const float axis = level->SpawnPoint()->transform().position().x;
    std::vector<engine::Ptr<engine::Component>> hazards;
    for (const auto& trap : level->GetComponentsInChildren<Gorvane::Level::Trap::ATrap>(true))
        hazards.emplace_back(trap.get());
    for (const auto& obstacle : level->GetComponentsInChildren<Gorvane::Level::Obstacles::ADamageObstacle>(true))
        hazards.emplace_back(obstacle.get());
    for (const auto& hazard : hazards) {
        const Area hurts = HurtArea(*hazard);
        ASSERT_FALSE(hurts.Empty()) << hazard->name() << " hurts nowhere";
        EXPECT_TRUE(hurts.x0 >= axis + way || hurts.x1 <= axis - way)
            << hazard->name() << " reaches into the way through, x " << hurts.x0 << " to " << hurts.x1;
        if (!engine::PtrCast<Gorvane::Level::Obstacles::ADamageObstacle>(hazard)) continue;
        for (const auto& person : people)
            EXPECT_FALSE(hurts.Holds(person->transform().position())) << person->name() << " in " << hazard->name();
    }
    for (const auto& collider : level->GetComponentsInChildren<engine::Collider>(true)) {
        // Enemies and people walk the rooms; they are no obstacles.
        if (collider->isTrigger() || collider->GetComponent<Gorvane::Unit::Characters::Enemy>() ||
            collider->GetComponent<Gorvane::Unit::Characters::OtherCharacter>())
            continue;
        const int layer = collider->gameObject().layer();
        EXPECT_TRUE(layer == 6 || layer == 10) << collider->gameObject().name() << " on layer " << layer;
    }

    ASSERT_TRUE(engine::NavMesh::Get().Build());
    const engine::Vector3 start = level->SpawnPoint()->transform().position();
    const engine::Vector3 lift = level->Exit()->transform().position();
    engine::NavMeshPath route;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(start, lift, engine::NavMesh::kAllAreas, route));
    EXPECT_EQ(route.status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_EQ(_log.Problems(), 0);
}

// The template names of every row of the level list.
const std::vector<const char*>& AllLevels() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& row : HyperFramework::Phaser::LevelTable::Build())
            out.push_back(row.LevelLink.substr(row.LevelLink.rfind('/') + 1));
        return out;
    }();
    static const std::vector<const char*> pointers = [] {
        std::vector<const char*> out;
        for (const auto& n : names)
            out.push_back(n.c_str());
        return out;
    }();
    return pointers;
}

std::string LevelName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTemplatesTest, ::testing::ValuesIn(AllLevels()), LevelName);

// --- played to the lift -----------------------------------------------------------------------------

// The game scene's module, hero and stick with the world canvas, the HUD bars and the coin pool; the
// stick is leant toward each room in turn, and each wave falls as the hero's weapons would fell it.
class LevelWalkTest : public hero_test::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        ASSERT_TRUE(Spawn<Gorvane::UniqueDataManager>("Settings/GameSettings"));
        ASSERT_TRUE(Spawn<Gorvane::Level::WorldCanvas>("Level/WorldCanvas"));
        ASSERT_TRUE(Spawn<engine::Canvas>("UI/Hud/HudBars"));
        ASSERT_TRUE(Spawn<Gorvane::CoinsPool>("Level/CoinsPool"));
        ctrl = engine::GameObject::Create("Level")->AddComponent<Gorvane::SceneCtrl>();
        SetField(*ctrl, "_joystick", joystick);
        SetField(*ctrl, "_player", hero);
    }
    bool WalkTo(const engine::Vector3& target, const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            engine::Vector3 to = target - hero->transform().position();
            to.y = 0;
            if (done() || engine::Distance(to, engine::Vec3::zero) < 0.5f) break;
            const engine::Vector3 lean = engine::Normalized(to);
            Stick(lean.x, lean.z);
            Step();
        }
        LiftFinger();
        Step();
        return done();
    }
    bool StepUntilWave(const engine::Ptr<Gorvane::Level::AttackWave>& wave) {
        for (int i = 0; i < 200; ++i) {
            if (wave->PlayerHero() == hero && !wave->Enemies().empty() && wave->Enemies().front() &&
                wave->Enemies().front()->gameObject().activeSelf())
                return true;
            Step();
        }
        return false;
    }
    void Fell(const engine::Ptr<Gorvane::Level::AttackWave>& wave) {
        for (int round = 0; round < 10 && !wave->Enemies().empty(); ++round) {
            const auto enemies = wave->Enemies();
            for (const auto& enemy : enemies)
                if (enemy) enemy->TakeDamage(1e9f);
            Step();
        }
    }
    // Into the room at its fight trigger, or just past its first door.
    bool EnterRoom(const engine::Ptr<Gorvane::Level::LevelZone>& zone) {
        const auto& trigger = zone->FightTrigger();
        const engine::Vector3 in =
            trigger ? trigger->transform().position()
                    : zone->Doors().front()->transform().position() + engine::Vector3{0, 0, 2};
        return WalkTo(in, [&] { return zone->FightStarted(); });
    }
    bool LeaveRoom(const engine::Ptr<Gorvane::Level::LevelZone>& zone) {
        const engine::Vector3 out = zone->Doors().back()->transform().position() + engine::Vector3{0, 0, 2};
        return WalkTo(out, [&] { return hero->transform().position().z > out.z - 0.6f; });
    }
    engine::Ptr<Gorvane::SceneCtrl> ctrl;
};

class LevelPlayTest : public LevelWalkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelPlayTest, EveryRoomIsClearedInTurnAndTheLiftWinsTheLevel) {
    const std::string name = GetParam();
    std::vector<bool> bossShown;
    const auto listener = engine::GameObject::Create("Boss caption");
    Gorvane::UI::UIEventServices::OnShowBoss += engine::Delegate<void(bool)>::Bound(
        listener.get(), [&bossShown](bool show) { bossShown.push_back(show); });
    ctrl->InitModule({1, "Levels/Mix_Geometries/" + name, DifficultyLevelType::Easy, TessikGameConfig{}});
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level && level->PlayerHero() == hero);
    Wait(0.2f * static_cast<float>(level->Zones().size() + 2));
    for (const auto& zone : level->ActiveZones()) {
        ASSERT_TRUE(EnterRoom(zone)) << zone->name();
        for (const auto& wave : zone->Waves()) {
            ASSERT_TRUE(StepUntilWave(wave)) << wave->name();
            Fell(wave);
        }
        ASSERT_TRUE(zone->Completed()) << zone->name();
        Wait(0.3f);
        ASSERT_TRUE(LeaveRoom(zone)) << zone->name();
    }
    ASSERT_TRUE(WalkTo(level->Exit()->transform().position(), [&] { return level->Ended(); }));
    EXPECT_TRUE(level->Exit()->Used());
    // The soldiers by the way through saw the hero go by and opened fire, and it got through all the same.
    const auto soldiers = level->GetComponentsInChildren<Gorvane::Unit::Characters::Swat>(true);
    if (!soldiers.empty()) {
        EXPECT_TRUE(std::any_of(soldiers.begin(), soldiers.end(), [](const auto& s) { return s->IsShooting(); }))
            << name;
    }
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
    // A boss level opens with its intro, which hands the HUD back once it is over.
    const std::vector<bool> expected =
        name.ends_with("_Boss") ? std::vector<bool>{true, false} : std::vector<bool>{};
    EXPECT_EQ(bossShown, expected) << name;
}

// One level of each make: the first ones, a hard one, the rising rooms of the "_Ed" levels, the spider
// boss's rooms, the brain boss's room with its soldiers, the last boss.
INSTANTIATE_TEST_SUITE_P(EachKindOfLevel, LevelPlayTest,
                         ::testing::Values("LVL_1", "LVL_2", "LVL_3", "LVL_4_Boss", "LVL_7", "LVL_43_Boss",
                                           "LVL_44_Ed", "LVL_49_Ed", "LVL_50_Boss", "LVL_56_Boss", "LVL_61_Boss"),
                         LevelName);

// In manual mode the level's own triggers between the rooms offer the choice, once per cleared room.
TEST_F(LevelWalkTest, ATriggerBetweenTheRoomsOffersTheChoiceThatTheNextRoomIsFoughtAt) {
    engine::PlayerPrefs::SetInt(Gorvane::DifficultySelectionManager::kModeKey, 0);
    const auto choice = Spawn<Gorvane::DifficultySelectionManager>("UI/Difficulty/DifficultySelection");
    ASSERT_TRUE(choice && !choice->IsAuto());
    SetField(*ctrl, "_difficultyManager", choice);
    TessikGameConfig config;
    config.start_show_difficulty_screen = 1;
    ctrl->InitModule({1, std::string("Levels/Mix_Geometries/LVL_3"), DifficultyLevelType::Easy, config});
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level && choice->Activate() && choice->LevelManager() == level);
    Wait(0.2f * static_cast<float>(level->Zones().size() + 2));
    const auto& zones = level->ActiveZones();
    ASSERT_EQ(zones.size(), 3u);

    ASSERT_TRUE(EnterRoom(zones[0]));
    for (const auto& wave : zones[0]->Waves()) {
        ASSERT_TRUE(StepUntilWave(wave));
        Fell(wave);
    }
    ASSERT_TRUE(zones[0]->Completed());
    Wait(1.2f);
    EXPECT_FALSE(choice->IsOpen()) << "manual mode opens nothing by itself";
    ASSERT_TRUE(LeaveRoom(zones[0]));
    const engine::Vector3 next = zones[1]->Doors().front()->transform().position();
    ASSERT_TRUE(WalkTo(next, [&] { return choice->IsOpen(); }))
        << "the trigger in the corridor opens the screen";
    EXPECT_EQ(choice->CurrentSelectors().size(), 3u);

    choice->OnSelectDifficulty(Gorvane::DifficultyType::Hard);
    EXPECT_FLOAT_EQ(level->CurrentEnemyHealthRatio(), 1.5f);
    Wait(1.2f);
    EXPECT_FALSE(choice->IsOpen());
    ASSERT_TRUE(EnterRoom(zones[1]));
    const auto& wave = zones[1]->Waves().front();
    ASSERT_TRUE(StepUntilWave(wave));
    for (const auto& enemy : wave->Enemies())
        EXPECT_FLOAT_EQ(enemy->EnemyHealth()->StartHealthValue(), enemy->HealthValue() * 1.5f)
            << enemy->name();
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace level_test
