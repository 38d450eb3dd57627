#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

// The overlay that teaches the second grid: a blackout with a cut-out hole and a pulsing hand frames
// the switcher of a grid that can be unlocked, then the grid's first cell once it is. While it is up
// the lobby stops dragging and the buy and start buttons rest. Stored "GridTutorialStep" is the last
// step reached: 1 started, 2 switcher framed, 4 cell framed, 3 overlay back after the new-grid screen.
class GridsTutorial : public engine::Behaviour {
public:
    static constexpr const char* kStepKey = "GridTutorialStep";
    static constexpr float kFrameSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kBlackoutAlpha = 0.9f;
    static constexpr float kPulseUp = 1.2f;
    static constexpr float kPulseDown = 0.85f;
    static constexpr float kPulseSeconds = 0.3f;

    static engine::Ptr<GridsTutorial> Instance() { return _instance; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True once the object has started, before its first frame.
    bool Init() const { return _init; }
    void ShowTutorial();
    void SetSwitcherPosition(const engine::Vector3& worldPosition);
    void Hide();
    void SetCellPosition(const engine::Vector3& worldPosition);
    void ContinueTutor();

    int TutorialStep() const { return _tutorialStep; }
    bool IsShow() const { return _isShow; }

    template <class V>
    void Fields(V& v) {
        v("_tutorialScreen", _tutorialScreen);
        v("_blackout", _blackout);
        v("_hole", _hole);
        v("_hand", _hand);
        v("_handAnchore", _handAnchore);
        v("_switcherDeltaScales", _switcherDeltaScales);
        v("_cellDeltaScales", _cellDeltaScales);
        v("_disable", _disable);
    }

private:
    void StoreStep(int step);
    void FadeIn() const;
    void HandToAnchor() const;
    void PlaceHole(const engine::Vector3& worldPosition) const;
    void FillHooks();

    static inline engine::Ptr<GridsTutorial> _instance;

    engine::Ptr<engine::GameObject> _tutorialScreen;
    engine::Ptr<engine::Image> _blackout;
    engine::Ptr<engine::Image> _hole;
    engine::Ptr<engine::Image> _hand;
    engine::Ptr<engine::Transform> _handAnchore;
    engine::Vector2 _switcherDeltaScales{200, 200};
    engine::Vector2 _cellDeltaScales{200, 200};
    bool _disable = false;
    bool _init = false;
    bool _isShow = false;
    int _tutorialStep = 0;
};

}  // namespace Gorvane::Merge
