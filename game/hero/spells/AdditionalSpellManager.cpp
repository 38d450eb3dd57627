/*
 * Keeps the hero's extra spells in _spells, the family of each at the same index in _families, and
 * the item levels in _bodyItemsData for the tutorial. AddSpell lists, places and initialises a
 * spell; most other operations then pass the hero's combat events to the listed spells in the
 * order of adding. SetAggregator reaches the latest spell only, so it has to follow the AddSpell
 * it is meant for, before the next one.
 */
#include "game/hero/spells/AdditionalSpellManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/ui/hud/HandTutor.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::MainHero {

namespace {

void Forget(AdditionalSpellManager::BodyItemLevels& items, EnemyType family) {
    std::erase_if(items, [family](const auto& item) { return item.first == family; });
}

// Keeps one entry per family: recording level 1 and then level 3 leaves a single entry with 3.
void Record(AdditionalSpellManager::BodyItemLevels& items, EnemyType family, int level) {
    for (auto& item : items) {
        if (item.first != family) continue;
        item.second = level;
        return;
    }
    items.emplace_back(family, level);
}

}  // namespace

// The Ptr is copied out of the list because the call may make _spells reallocate; empty entries
// are skipped.
template <class F>
void AdditionalSpellManager::ForEachSpell(F&& f) {
    // By index up to the current size: a spell may add or drop spells while it is called.
    for (std::size_t i = 0; i < _spells.size(); ++i)
        if (const engine::Ptr<AAdditionalSpell> spell = _spells[i]) f(*spell);
}

void AdditionalSpellManager::AddSpell(engine::Ptr<AAdditionalSpell> spell, EnemyType family, int level) {
    AAdditionalSpell* added = spell.get();
    // Nothing has changed yet at this point, so _tempSpell still names the earlier spell.
    if (!added) return;
    // One spell per body slot: the older one of the slot goes, and its family with it.
    for (std::size_t i = 0; i < _spells.size();) {
        const AAdditionalSpell* old = _spells[i].get();
        if (old && old->Type() == added->Type()) {
            Forget(*_bodyItemsData, _families[i]);
            // Both lists lose the same index to stay aligned, and i does not advance because the
            // next spell has moved into its place.
            _spells.erase(_spells.begin() + static_cast<std::ptrdiff_t>(i));
            _families.erase(_families.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    _spells.push_back(spell);
    _families.push_back(family);
    Record(*_bodyItemsData, family, level);

    engine::Transform& t = added->transform();
    if (added->AnchorType() == SpellAnchorType::Head) {
        if (_headAnchor) {
            t.SetParent(_headAnchor, false);
            // Puts the spell at the head's world position, which the second SetParent below keeps.
            t.SetLocalPosition({0, 0, 0});
        } else {
            engine::Debug::LogWarning("AdditionalSpellManager '{}': no head anchor, a head spell starts where it is",
                                      name());
        }
        // It starts at the head and moves with the hero's root from there.
        t.SetParent(transform().parent(), true);
        t.SetLocalRotation({1, 0, 0, 0});
    } else {
        // Spells with another anchor type get no parent, so the hero's transform does not carry
        // them along.
        t.SetParent(nullptr, true);
        if (added->ResetScale()) t.SetLocalScale({1, 1, 1});
    }
    // Called last, so that Init finds the spell already listed and in its place.
    added->Init(engine::Ptr<AdditionalSpellManager>(this));
    _tempSpell = spell;
}

void AdditionalSpellManager::SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) {
    if (AAdditionalSpell* spell = _tempSpell.get()) spell->SetAggregator(aggregator);
}

// _bodyItemsData keeps its entries, so SendExtraData can still report the items after the spells
// are gone.
void AdditionalSpellManager::Clear() {
    _spells.clear();
    _families.clear();
    _tempSpell = nullptr;
}

void AdditionalSpellManager::SendExtraData() {
    const engine::Ptr<UI::HandTutor> tutor = UI::HandTutor::Instance();
    if (!tutor) {
        // Only a level's HUD has the tutorial; a scene without one reports nothing.
        engine::Debug::Log("AdditionalSpellManager '{}': no level-start tutorial, the items go unreported", name());
        return;
    }
    tutor->SetExtraData(_bodyItemsData);
}

void AdditionalSpellManager::SetEnemiesPool(engine::Ptr<AEnemyWave> wave) {
    // Reaches only the spells listed now; AddSpell does not hand the wave to one added later.
    ForEachSpell([&](AAdditionalSpell& spell) { spell.SetEnemyPool(wave); });
}

void AdditionalSpellManager::Activate(engine::Ptr<Characters::Enemy> enemy) {
    ForEachSpell([&](AAdditionalSpell& spell) { spell.Activate(enemy); });
}

void AdditionalSpellManager::Diactivate() {
    ForEachSpell([](AAdditionalSpell& spell) { spell.Diactivate(); });
}

void AdditionalSpellManager::OnZoneCompleted() {
    ForEachSpell([](AAdditionalSpell& spell) { spell.OnZoneComplated(); });
}

void AdditionalSpellManager::OnPlayerDeath() {
    ForEachSpell([](AAdditionalSpell& spell) { spell.OnPlayerDeath(); });
}

void AdditionalSpellManager::OnPauseAttack() {
    ForEachSpell([](AAdditionalSpell& spell) { spell.PauseAttack(); });
}

void AdditionalSpellManager::OnResetAttack() {
    ForEachSpell([](AAdditionalSpell& spell) { spell.OnResetAttack(); });
}

void AdditionalSpellManager::FakeAttack() {
    ForEachSpell([this](AAdditionalSpell& spell) {
        spell.FakeAttack();
        if (spell.AnchorType() == SpellAnchorType::Head && gameObject().activeInHierarchy())
            StartCoroutine(PlaceOnPreviewHead(engine::Ptr<AAdditionalSpell>(&spell)));
        // Applies to each spell whatever its ResetScale() says, and after its own FakeAttack, so a
        // scale set there is overwritten.
        spell.transform().SetLocalScale({1, 1, 1});
    });
}

engine::Routine AdditionalSpellManager::PlaceOnPreviewHead(engine::Ptr<AAdditionalSpell> spell) {
    co_await engine::WaitForSeconds(kPreviewHeadDelay);
    // The spell may be gone by the time the delay ends.
    if (spell) spell->transform().SetLocalPosition(kPreviewHeadPosition);
}

}  // namespace Gorvane::Unit::MainHero
