/*
 * Keeps a list of soldiers and a matching list of lines, where line i belongs to soldier i. Init
 * pairs them up and ties the soldiers to the enemy; Activate and Diactivate then pass the hero's
 * arrival and escape on to them. Update redraws the lines from the brain to its soldiers until
 * OnEnemyDeath stops it.
 */
#include "game/enemies/brain/BrainController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/ControlLine.h"
#include "game/enemies/brain/BrainSwat.h"
#include "game/hero/PlayerHero.h"

namespace Gorvane::Unit::Characters::Spell {

using Character::BrainSwat;

void BrainController::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    _disable = false;
    if (_brainSwats.empty()) engine::Debug::LogWarning("BrainController '{}': no soldiers to steer", name());
    if (!_originControlLine)
        engine::Debug::LogWarning("BrainController '{}': no control line template, the ties are not drawn", name());
    for (std::size_t i = 0; i < _brainSwats.size(); ++i) {
        // Set up again, the brain keeps the lines it has: one per soldier, in the same order.
        if (i >= _controlLines.size()) {
            engine::Ptr<ControlLine> line;
            if (_originControlLine)
                line = engine::Instantiate(_originControlLine, engine::Ptr<engine::Transform>(&transform()), false);
            // Pushed even when empty: without a template the slot still counts, so the index keeps
            // matching the soldier. With three soldiers and three lines from an earlier Init,
            // nothing is added.
            _controlLines.push_back(line);
        }
        if (const engine::Ptr<BrainSwat>& swat = _brainSwats[i]) {
            swat->Init(enemy);
        } else {
            engine::Debug::LogWarning("BrainController '{}': soldier {} is missing", name(), i);
        }
    }
}

void BrainController::Activate() {
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    for (const engine::Ptr<BrainSwat>& swat : _brainSwats)
        if (swat) swat->Activate(hero);
}

void BrainController::Diactivate() {
    // A soldier clears its active flag even when this is empty, so a later Activate is not turned
    // away.
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    for (const engine::Ptr<BrainSwat>& swat : _brainSwats)
        if (swat) swat->PlayerEscape(hero);
}

void BrainController::OnEnemyDeath() {
    // Freed soldiers can stay active in the scene, so without this flag the next Update would show
    // their lines again.
    _disable = true;
    for (std::size_t i = 0; i < _brainSwats.size(); ++i) {
        if (const engine::Ptr<BrainSwat>& swat = _brainSwats[i]) swat->OnBrainDeath();
        // There are fewer lines than soldiers if death comes before Init.
        if (i < _controlLines.size() && _controlLines[i]) _controlLines[i]->gameObject().SetActive(false);
    }
}

void BrainController::Update() {
    if (_disable) return;
    const engine::Transform& start = _startPoint ? *_startPoint : transform();
    for (std::size_t i = 0; i < _brainSwats.size() && i < _controlLines.size(); ++i) {
        const engine::Ptr<ControlLine>& line = _controlLines[i];
        if (!line) continue;
        const engine::Ptr<BrainSwat>& swat = _brainSwats[i];
        // A soldier that is gone is tied to nothing.
        const bool tied = swat && swat->gameObject().activeInHierarchy();
        // Switched only on a change; the line of a missing soldier is hidden here too.
        if (line->gameObject().activeSelf() != tied) line->gameObject().SetActive(tied);
        if (!tied) continue;
        const engine::Vector3 end = swat->AnchorLine() ? swat->AnchorLine()->position() : swat->transform().position();
        const float d = engine::Distance(start.position(), end);
        trailLenght = ControlLine::TrailLength(d, _multiplyCurveValue);
        line->DrawLine(start.position(), end, trailLenght);
    }
}

}  // namespace Gorvane::Unit::Characters::Spell
