#pragma once
// A spell that writes down what the hero's spell manager asks of it, and a way to make one as a
// template the item table can name.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "toolkit/events/LESAggregator.h"
#include "tests/support/SetField.h"

namespace hero_test {

namespace MainHero = Gorvane::Unit::MainHero;

class RecordingSpell final : public MainHero::AAdditionalSpell {
public:
    void Init(engine::Ptr<MainHero::AdditionalSpellManager> manager) override {
        AAdditionalSpell::Init(manager);
        calls.push_back("Init");
    }
    void Activate(engine::Ptr<Gorvane::Unit::Characters::Enemy>) override { calls.push_back("Activate"); }
    void FakeAttack() override { calls.push_back("FakeAttack"); }
    void Diactivate() override { calls.push_back("Diactivate"); }
    void OnZoneComplated() override { calls.push_back("OnZoneComplated"); }
    void SetEnemyPool(engine::Ptr<MainHero::AEnemyWave>) override { calls.push_back("SetEnemyPool"); }
    void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> hub) override { hubs.push_back(hub); }
    void OnPlayerDeath() override { calls.push_back("OnPlayerDeath"); }
    void PauseAttack() override { calls.push_back("PauseAttack"); }
    void OnResetAttack() override { calls.push_back("OnResetAttack"); }

    std::vector<std::string> calls;
    std::vector<engine::Ptr<Quarn::Events::LESAggregator>> hubs;
};

inline void RegisterRecordingSpell() {
    engine::RegisterComponent<RecordingSpell>("hero_test::RecordingSpell");
}

// A spell of a body slot, placed on the head or free.
inline engine::Ptr<RecordingSpell> MakeSpell(const std::string& name, Gorvane::Merge::PlayerItemType slot,
                                             MainHero::SpellAnchorType anchor) {
    auto go = engine::GameObject::Create(name);
    auto spell = go->AddComponent<RecordingSpell>();
    engine::testing::SetField(*spell, "_type", slot);
    engine::testing::SetField(*spell, "_anchorType", anchor);
    return spell;
}

}  // namespace hero_test
