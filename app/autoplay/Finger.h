#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace gorvane::autoplay {

// The player's finger and nothing more: it taps what is on screen, holds the on-screen stick and drags
// things in the world through the main camera. The bot acts on the game through here only.
class Finger {
public:
    // The stick and the taps use different touches, so a tap never lifts the held stick.
    static constexpr int kStickTouch = 0;
    static constexpr int kTapTouch = 1;
    // Pixels the finger leans from where it went down at full tilt.
    static constexpr float kStickTravel = 100;

    // Taps a button where it sits on screen; false when it is hidden or can't be pressed.
    static bool Tap(const engine::Button& button);
    // Presses a button drawn in the world over a cell: the UI's hit test knows screen rectangles only,
    // so the finger presses it where it is instead of through a screen point. False when it is hidden
    // or can't be pressed.
    static bool Press(engine::Button& button);
    // Taps whatever UI element `onScreen` is, where it shows; false when it is hidden or covered.
    static bool TapAt(const engine::Component& onScreen);
    // A screen point where a tap reaches `onScreen` (itself or a child), if any.
    static std::optional<engine::Vector2> WhereShown(const engine::Component& onScreen);

    // Holds the stick leaning along `lean` (x to world x, y to world z, length at most 1).
    void HoldStick(const engine::Vector2& lean);
    void ReleaseStick();
    bool HoldingStick() const { return _stickDown; }

    // Drags from one world point to another over the next frames: down, half way, there, up.
    void BeginDrag(const engine::Vector3& from, const engine::Vector3& to);
    bool Dragging() const { return _dragFrame >= 0; }
    // One frame of the drag under way; call before the frame is stepped.
    void StepDrag();

private:
    static engine::Vector2 ScreenOf(const engine::Vector3& world);

    bool _stickDown = false;
    engine::Vector3 _dragFrom{0, 0, 0};
    engine::Vector3 _dragTo{0, 0, 0};
    int _dragFrame = -1;
};

}  // namespace gorvane::autoplay
