/*
 * Puts a tentacle count, a skin set and an upgrade count into the preferences in the BeforeHero()
 * hook, then gives tests short ways to look at the outcome. Manager() and At() go through the hero
 * at each call, so they follow a hero whose tentacles manager is replaced. Point() and Person()
 * make scene objects to aim at or to eat, while In() and Routines() read a tentacle's state and
 * the number of running routines.
 */
#pragma once
// The hero from its template with its row of tentacles, and plain stand-ins for what tentacles reach
// for: people to eat and points to shoot at.
#include <string>
#include <vector>

#include "engine/anim/TailAnimator.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {

namespace Tentacles = Gorvane::Unit::MainHero::Tentacle;
namespace States = Gorvane::Unit::MainHero::Tentacle::Behaviour;

// A person a tentacle can take: a model child, and a count of its deaths.
class PlainPerson final : public Tentacles::AEatableCharacter {
public:
    engine::Ptr<engine::Transform> EatenModel() const override { return model; }
    // Only counts: the object stays active, so the person is still in the scene after its death.
    void Death() override { ++deaths; }

    engine::Ptr<engine::Transform> model;
    int deaths = 0;
};

class TentaclesTest : public HeroTest {
protected:
    using TentaclesManager = Tentacles::TentaclesManager;
    using Tentacle = Tentacles::Tentacle;

    void BeforeHero() override { Store(storedCount, storedSkin, storedUpgrades); }

    static void Store(int count, int skin, int upgrades) {
        engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, count);
        engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesIndexKey, skin);
        engine::PlayerPrefs::SetInt(TentaclesManager::kDamageUpgradeKey, upgrades);
    }

    TentaclesManager& Manager() const { return *hero->TentaclesManager(); }
    // at() throws on an index past the active row instead of reading beyond it.
    Tentacle& At(std::size_t i) const { return *Manager().ActiveTentacles().at(i); }

    template <class S>
    static bool In(const Tentacle& tentacle) {
        // The cast gives null for another state and also for no state, so both count as false.
        return dynamic_cast<const S*>(tentacle.CurrentState()) != nullptr;
    }

    // Somewhere to shoot at, away from the hero.
    engine::Ptr<engine::Transform> Point(const engine::Vector3& offset, const std::string& name = "Point") const {
        auto go = engine::GameObject::Create(name);
        // The offset is added along the world axes and does not turn with the hero; Person() takes
        // a world position instead.
        go->transform().SetPosition(hero->transform().position() + offset);
        return engine::Ptr<engine::Transform>(&go->transform());
    }

    engine::Ptr<PlainPerson> Person(const engine::Vector3& at) const {
        auto go = engine::GameObject::Create("Person");
        go->transform().SetPosition(at);
        auto model = engine::GameObject::Create("PersonModel");
        model->transform().SetParent(engine::Ptr<engine::Transform>(&go->transform()), false);
        auto person = go->AddComponent<PlainPerson>();
        person->model = engine::Ptr<engine::Transform>(&model->transform());
        return person;
    }

    static std::size_t Routines() { return engine::RoutineScheduler::Get().runningCount(); }

    // BeforeHero() reads these three; a value changed after that hook reaches the preferences only
    // through another Store().
    int storedCount = 3;
    int storedSkin = 0;
    int storedUpgrades = 0;
};

}  // namespace hero_test
