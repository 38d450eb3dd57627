#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Behaviour;
class Material;
class Routine;
}  // namespace engine

namespace Gorvane::Level::Environment {

// The alpha of a roof: its material's "_BaseColor" keeps the roof's colour and takes this alpha,
// stepped once per frame from where it is to a target. One fade at a time: a new one stops the
// running one, so a quick enter and leave never ends on the earlier fade's value.
class RoofFade {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    float alpha() const { return _aplha; }
    bool IsFading() const { return _routine.IsRunning(); }

    // Runs on `owner`; `onEnd` is called once the target is reached (not when stopped).
    void Start(engine::Behaviour& owner, engine::Ptr<engine::Material> material, const engine::Color& color,
               float to, float time, std::function<void()> onEnd = {});
    void Stop(engine::Behaviour& owner);

private:
    engine::Routine Run(engine::Ptr<engine::Material> material, engine::Color color, float from, float to,
                        float time, std::function<void()> onEnd);

    float _aplha = 1;
    engine::RoutineHandle _routine;
};

}  // namespace Gorvane::Level::Environment
