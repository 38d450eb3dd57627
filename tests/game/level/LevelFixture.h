#pragma once
// The enemies' small test level with zone doors, checkers and fight triggers added where a test asks
// for them, and a record of the UI hub's level events and the SDK's reports, in order.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/DoorChecker.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/StartFightTrigger.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace level_test {

using Gorvane::Level::AttackWave;
using Gorvane::Level::DoorChecker;
using Gorvane::Level::LevelZone;
using Gorvane::Level::LevelZoneDoor;
using Gorvane::Level::StartFightTrigger;
using Gorvane::Unit::Characters::Enemy;

class LevelTest : public enemy_test::EnemyTest {
protected:
    using UIEventServices = Gorvane::UI::UIEventServices;

    void SetUp() override {
        EnemyTest::SetUp();
        UIEventServices::OnPlayerInRoom += _onInRoom;
        UIEventServices::OnAvailableRoom += _onRoom;
        UIEventServices::OnHideCompas += _onHideCompas;
        UIEventServices::OnLevelWin += _onWin;
        UIEventServices::OnBossDiactivate += _onBossOff;
        _reports = Tessik::trackedEvents().size();
    }
    void TearDown() override {
        UIEventServices::OnPlayerInRoom -= _onInRoom;
        UIEventServices::OnAvailableRoom -= _onRoom;
        UIEventServices::OnHideCompas -= _onHideCompas;
        UIEventServices::OnLevelWin -= _onWin;
        UIEventServices::OnBossDiactivate -= _onBossOff;
        EnemyTest::TearDown();
    }

    // A door of `owner` at `at`, open (its leaf sunk), with its trigger 1.5 m on the room's side
    // (+z) and its checker in the doorway.
    engine::Ptr<LevelZoneDoor> AddDoor(const engine::Ptr<LevelZone>& owner, const engine::Vector3& at) {
        auto go = engine::GameObject::Create(fmt::format("Door{}", owner->Doors().size()));
        go->transform().SetParent(engine::Ptr<engine::Transform>(&owner->transform()));
        go->transform().SetPosition(at);
        Trigger(*go, {0, 1, 1.5f}, {4, 2, 1});
        auto door = go->AddComponent<LevelZoneDoor>();
        auto leaf = engine::GameObject::Create("Leaf");
        leaf->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        leaf->transform().SetLocalPosition({0, -7.25f, 0});
        auto checker = engine::GameObject::Create("Checker");
        checker->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        Trigger(*checker, {0, 1, 0}, {4, 2, 1});
        SetField(*door, "_doorModel", leaf);
        SetField(*door, "_checker", checker->AddComponent<DoorChecker>());
        std::vector<engine::Ptr<LevelZoneDoor>> doors = owner->Doors();
        doors.push_back(door);
        SetField(*owner, "_doors", doors);
        return door;
    }
    engine::Ptr<StartFightTrigger> AddFightTrigger(const engine::Ptr<LevelZone>& owner,
                                                   const engine::Vector3& at) {
        auto go = engine::GameObject::Create("FightTrigger");
        go->transform().SetParent(engine::Ptr<engine::Transform>(&owner->transform()));
        go->transform().SetPosition(at);
        Trigger(*go, {0, 1, 0}, {4, 2, 2});
        auto trigger = go->AddComponent<StartFightTrigger>();
        SetField(*owner, "fightTrigger", trigger);
        return trigger;
    }
    static void Trigger(engine::GameObject& go, const engine::Vector3& center, const engine::Vector3& size) {
        auto box = go.AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter(center);
        box->SetSize(size);
    }
    // A level won before: a manager bound to the hero whose win record is already stored.
    engine::Ptr<Gorvane::Level::LevelManager> WonLevel() {
        auto level = engine::GameObject::Create("WonLevel");
        auto lift = engine::GameObject::Create("Exit");
        lift->transform().SetParent(engine::Ptr<engine::Transform>(&level->transform()));
        auto won = level->AddComponent<Gorvane::Level::LevelManager>();
        SetField(*won, "_exit", lift->AddComponent<Gorvane::Level::ExitCondition>());
        engine::PlayerPrefs::SetInt(won->PlayCountKey(), 1);
        won->Init(hero);
        EXPECT_EQ(won->LevelPlayCount(), 1);
        return won;
    }
    // The hero put down at `at`, and the physics given time to tell the triggers.
    void Teleport(const engine::Vector3& at) {
        hero->transform().SetPosition(at);
        Step(3);
    }
    // The SDK's reports since the test began, as "name args".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        const auto& all = Tessik::trackedEvents();
        for (std::size_t i = _reports; i < all.size(); ++i)
            out.push_back(std::string(all[i].name) + " " + all[i].args);
        return out;
    }
    // Every enemy of the wave falls, as the hero's weapons fell it, and so does every enemy a fall
    // splits into.
    void Fell(const engine::Ptr<AttackWave>& wave) {
        for (int round = 0; round < 10 && wave && !wave->Enemies().empty(); ++round) {
            const std::vector<engine::Ptr<Enemy>> enemies = wave->Enemies();
            for (const auto& enemy : enemies)
                if (enemy) enemy->TakeDamage(1e9f);
            if (!wave->Enemies().empty()) Step();
        }
        ASSERT_TRUE(wave->Enemies().empty());
    }
    int Heard(std::string_view entry) const {
        int n = 0;
        for (const auto& e : heard)
            n += e == entry;
        return n;
    }

    // The UI hub's level events in order; a room report names the door it points to.
    std::vector<std::string> heard;
    // Called when the hero is reported in the room, to look at the zone at that moment.
    std::function<void()> onInRoom;

private:
    template <class... A>
    using D = engine::Delegate<void(A...)>;
    D<> _onInRoom{[this] {
        heard.push_back("in room");
        if (onInRoom) onInRoom();
    }};
    D<engine::Ptr<engine::Transform>> _onRoom{[this](engine::Ptr<engine::Transform> door) {
        heard.push_back("room " + (door ? door->gameObject().name() : std::string("?")));
    }};
    D<> _onHideCompas{[this] { heard.push_back("hide compass"); }};
    D<engine::Ptr<Gorvane::Unit::MainHero::PlayerHero>> _onWin{
        [this](engine::Ptr<Gorvane::Unit::MainHero::PlayerHero>) { heard.push_back("win"); }};
    D<> _onBossOff{[this] { heard.push_back("boss off"); }};
    std::size_t _reports = 0;
};

}  // namespace level_test
