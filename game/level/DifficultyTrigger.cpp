/*
 * Takes itself out of its level section when enabled, then waits for the hero. The first accepted
 * entry gives the manager this trigger's difficulty types and shows the screen. Entries refused
 * because of the manager's state do not use the trigger up.
 */
#include "game/level/DifficultyTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DifficultySelectionManager.h"

namespace Gorvane {

void DifficultyTrigger::OnEnable() {
    _difficultyManager = DifficultySelectionManager::Instance();
    // Level sections move up and down; the trigger stays on the floor where it was placed.
    engine::Transform& t = transform();
    t.SetParent(nullptr, true);
    engine::Vector3 p = t.position();
    p.y = 0;
    t.SetPosition(p);
}

void DifficultyTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // Covers a manager that did not exist yet in OnEnable.
    if (!_difficultyManager) _difficultyManager = DifficultySelectionManager::Instance();
    if (!_difficultyManager || _difficultyManager->IsAuto() || _playerCatch || _difficultyManager->Ignore())
        return;
    if (!other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    _playerCatch = true;
    _difficultyManager->CreateSelectors(_difficultyTypes);
    _difficultyManager->Show();
}

}  // namespace Gorvane
