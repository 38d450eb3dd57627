/*
 * Swaps a monster's live icon for the dead one, plays the burst, and reveals the death icon once
 * the burst's particle lifetime has passed.
 */
#include "game/ui/hud/MonsterIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Gorvane::UI {

namespace {
void SetShown(const engine::Ptr<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
}  // namespace

void MonsterIcon::OnEnable() {
    SetShown(_deathIcon, false);
    SetShown(_deadIcon, false);
}

void MonsterIcon::SwitchIcon() {
    SetShown(_activeIcon, false);
    SetShown(_deadIcon, true);
    const float lifetime = _deathFx ? _deathFx->main().startLifetime : 0.0f;
    if (_deathFx) _deathFx->Play();
    // The wait needs an active object and a positive lifetime; without either, the death icon
    // appears at once.
    if (gameObject().activeInHierarchy() && lifetime > 0)
        StartCoroutine(ShowDeathIconAfter(lifetime));
    else
        SetShown(_deathIcon, true);
}

engine::Routine MonsterIcon::ShowDeathIconAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetShown(_deathIcon, true);
}

}  // namespace Gorvane::UI
