#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// The tutorials' pointing hand: it sits on an anchor (following a world object on screen when asked),
// fades in and out and pulses. While a full-screen lobby screen is up it stays hidden and ignores
// show and hide calls.
class HandTutorial : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kPulseScale = 0.7f;
    static constexpr float kPulseSeconds = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The hand goes to `anchor` and, with `look`, keeps to its screen point every frame. `rotate` is
    // taken for the callers' sake and changes nothing.
    void SetAnchor(const engine::Ptr<engine::Transform>& anchor, bool look, bool rotate);
    // Fades the hand in once any fade-out is over.
    void Show();
    // Fades the hand out after `delay` seconds; the end of the fade also ends its pulse.
    void Hide(float delay);
    // The hand pulses endlessly once any fade-out is over.
    void Scaling();
    void SetPoint(const engine::Vector3& point);

    engine::Ptr<engine::Image> Hand() const { return _hand; }
    engine::Ptr<engine::Transform> Target() const { return _target; }
    bool IsLooking() const { return _look; }
    bool IsHiding() const { return _hide; }
    bool MergeSceneShown() const { return _mergeSceneShow; }

    template <class V>
    void Fields(V& v) {
        v("_ignore", _ignore);
        v("_hand", _hand);
        v("_circle", _circle);
    }

private:
    void OnShowMergeScreen(bool shown);
    engine::Routine FadeIn();
    engine::Routine WaitScaling();
    engine::Routine MoveTo(engine::Vector3 point);
    void Follow();

    bool _ignore = false;
    engine::Ptr<engine::Image> _hand;
    engine::Ptr<engine::Image> _circle;
    bool _hide = false;
    bool _look = false;
    engine::Ptr<engine::Transform> _target;
    bool _isTutor = false;
    bool _mergeSceneShow = false;
    bool _handIsShow = false;
};

}  // namespace Gorvane::Merge
