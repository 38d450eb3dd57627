/*
 * Turns putting the jetpack on and taking it off into events on the hero's own hub, so the part
 * needs no reference to whatever answers them. Without a hero, both calls do nothing.
 */
#include "game/hero/body/JetpackPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/LookToTarget.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/body/JetpackEvents.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::MainHero {

void JetpackPart::OnSetPart(engine::Ptr<PlayerHero> hero) {
    if (!hero) return;
    if (const auto& hub = hero->Aggregator()) hub->Invoke(JetpackEvents::OnSetJetpack);
}

void JetpackPart::OnResetPart(engine::Ptr<PlayerHero> hero) {
    if (!hero) return;
    if (const auto& hub = hero->Aggregator()) hub->Invoke(JetpackEvents::OnResetJetpack);
    // Runs even when the hero has no hub.
    if (const auto& look = hero->LookToTarget())
        if (const auto& model = look->ModelContainer()) model->transform().SetLocalPosition({0, 0, 0});
}

}  // namespace Gorvane::Unit::MainHero
