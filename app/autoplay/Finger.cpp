/*
 * Turns the bot's intentions into touch and pointer events. Taps and the stick go to the UI system
 * in screen points under separate touch ids, while drags go to the pointer events after the main
 * camera has projected their world points. Stick and drag keep state between frames: HoldStick may
 * be called every frame until ReleaseStick, and BeginDrag only stores a path that StepDrag then
 * plays out one frame at a time.
 */
#include "app/autoplay/Finger.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace gorvane::autoplay {

namespace {
// Where the thumb rests on the stick: low in the middle of a portrait phone screen.
constexpr engine::Vector2 kStickRest{540, 500};
}  // namespace

bool Finger::Tap(const engine::Button& button) {
    if (!button.gameObject().activeInHierarchy() || !button.IsInteractable()) return false;
    return TapAt(button);
}

bool Finger::Press(engine::Button& button) {
    if (!button.gameObject().activeInHierarchy() || !button.IsInteractable()) return false;
    button.Press();
    return true;
}

bool Finger::TapAt(const engine::Component& onScreen) {
    if (!onScreen.gameObject().activeInHierarchy()) return false;
    const auto at = WhereShown(onScreen);
    if (!at) return false;
    engine::UiSystem::Instance().Tap(*at, kTapTouch);
    return true;
}

std::optional<engine::Vector2> Finger::WhereShown(const engine::Component& onScreen) {
    const auto rect = onScreen.GetComponent<engine::RectTransform>();
    const engine::Vector3 pivot = onScreen.transform().position();
    if (!rect) return engine::Vector2{pivot.x, pivot.y};
    // A finger goes where the element can be seen: the first point of its rectangle, from the middle
    // out, where nothing else lies on top of it.
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 low = corners[0], high = corners[2];
    constexpr int kSteps = 4;
    for (int ring = 0; ring <= kSteps; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                // Visits just the border of each square ring, since the inner points were tried on
                // earlier rings.
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                // Runs from 0.05 to 0.95 across the rectangle, staying off its edges: i = 2 gives
                // 0.5 + 0.45 * 2 / 4 = 0.725.
                const float u = 0.5f + 0.45f * static_cast<float>(i) / kSteps;
                const float v = 0.5f + 0.45f * static_cast<float>(j) / kSteps;
                const engine::Vector2 p{low.x + (high.x - low.x) * u, low.y + (high.y - low.y) * v};
                const engine::Graphic* hit = engine::UiSystem::Instance().Raycast(p);
                // The topmost graphic may be a label or icon inside the element, so its parents
                // are climbed until the element is met.
                for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parentRaw())
                    if (t == &onScreen.transform()) return p;
            }
    return std::nullopt;
}

void Finger::HoldStick(const engine::Vector2& lean) {
    auto& ui = engine::UiSystem::Instance();
    // The press goes down once at the rest point; later calls only move that same touch.
    if (!_stickDown) {
        ui.PointerDown(kStickTouch, kStickRest);
        _stickDown = true;
    }
    // A lean of (1, 0) puts the finger at (640, 500).
    ui.PointerMove(kStickTouch, kStickRest + lean * kStickTravel);
}

void Finger::ReleaseStick() {
    if (!_stickDown) return;
    engine::UiSystem::Instance().PointerUp(kStickTouch, kStickRest);
    _stickDown = false;
}

void Finger::BeginDrag(const engine::Vector3& from, const engine::Vector3& to) {
    _dragFrom = from;
    _dragTo = to;
    // Restarts the sequence, replacing any drag still under way.
    _dragFrame = 0;
}

void Finger::StepDrag() {
    if (_dragFrame < 0) return;
    auto& pointer = engine::PointerEvents::Get();
    // The switch sees the count before it is raised, so calls meet 0, 1, 2 and then 3, the
    // release.
    switch (_dragFrame++) {
        case 0:
            pointer.SetPointer(ScreenOf(_dragFrom), true);
            break;
        case 1:
            pointer.SetPointer(ScreenOf(engine::Lerp(_dragFrom, _dragTo, 0.5f)), true);
            break;
        case 2:
            pointer.SetPointer(ScreenOf(_dragTo), true);
            break;
        default:
            // Lifts at the target one frame after arriving there, then -1 marks the finger as
            // idle.
            pointer.SetPointer(ScreenOf(_dragTo), false);
            _dragFrame = -1;
            break;
    }
}

engine::Vector2 Finger::ScreenOf(const engine::Vector3& world) {
    const auto camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

}  // namespace gorvane::autoplay
