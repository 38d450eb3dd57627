/*
 * Moves a material's alpha to a target in a coroutine, one step a frame. Start stops the running
 * fade before launching Run, as two of them would both write _aplha.
 */
#include "game/level/environment/RoofFade.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"

namespace Gorvane::Level::Environment {

namespace {
void Apply(const engine::Ptr<engine::Material>& material, engine::Color color, float alpha) {
    if (!material) return;
    color.a = alpha;
    material->SetColor(RoofFade::kColorProperty, color);
}
}  // namespace

void RoofFade::Start(engine::Behaviour& owner, engine::Ptr<engine::Material> material,
                     const engine::Color& color, float to, float time, std::function<void()> onEnd) {
    Stop(owner);
    // From the alpha reached so far: a fade cut short turns back without a jump.
    _routine = owner.StartCoroutine(Run(std::move(material), color, _aplha, to, time, std::move(onEnd)));
}

void RoofFade::Stop(engine::Behaviour& owner) {
    owner.StopCoroutine(_routine);
    _routine = {};
}

engine::Routine RoofFade::Run(engine::Ptr<engine::Material> material, engine::Color color, float from,
                              float to, float time, std::function<void()> onEnd) {
    float elapsed = 0;
    // From 1 to 0 in a time of 0.5, frames of 0.125 give 1, 0.75, 0.5 and 0.25. A time of 0 skips
    // the loop, and with it the division.
    while (elapsed < time) {
        _aplha = from + engine::Mathf::Clamp01(elapsed / time) * (to - from);
        elapsed += engine::Time::deltaTime();
        Apply(material, color, _aplha);
        co_await engine::NextFrame{};
    }
    // The loop's last step can fall short of the target, so the exact value is set here.
    _aplha = to;
    Apply(material, color, _aplha);
    if (onEnd) onEnd();
}

}  // namespace Gorvane::Level::Environment
