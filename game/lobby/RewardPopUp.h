#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Gorvane::UI {
class NoAds;
}

namespace Gorvane::Merge {

class ItemModelContainer;
class RewardItem;

// The pop-up of a reward offer: the offered item's model (drawn by the layer 21 camera) and a reward
// button that shows the rewarded video; a watched video gives the item in the offer's cell.
class RewardPopUp : public engine::Behaviour {
public:
    static constexpr int kModelLayer = 21;
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kBlackoutAlpha = 0.85f;
    static constexpr float kShineTurnSeconds = 10;
    static constexpr float kModelScale = 1.75f;
    static constexpr float kModelDelay = 0.1f;
    static constexpr float kRewardDelay = 0.2f;
    static constexpr float kBounceWait = 1;
    static constexpr float kBounceStep = 0.15f;
    static constexpr float kCloseDelay = 0.1f;
    static constexpr float kBlackoutCloseSeconds = 0.3f;
    static constexpr float kBobSeconds = 1;
    static constexpr float kBobDepth = -0.35f;

    void Awake() override;
    void OnDestroy() override;

    void Show(RewardItem& offer);
    // The reward button: the video, and for a watched one the item.
    void OnClick();
    void Close();
    // The model bobs along its local z (a control or animation may start it).
    void ModelUp();
    void ModelDown();

    engine::Ptr<ItemModelContainer> ItemModel() const { return itemModel; }
    engine::Ptr<RewardItem> ShownOffer() const { return _rewardItem; }

    template <class V>
    void Fields(V& v) {
        v("_content", _content);
        v("_modelAnchor", _modelAnchor);
        v("_blackout", _blackout);
        v("_panel", _panel);
        v("_noAds", _noAds);
        v("_shine", _shine);
        v("_rewardButton", _rewardButton);
        v("_closeButton", _closeButton);
    }

private:
    engine::Routine Bounce();
    engine::Routine Reward();

    engine::Ptr<engine::GameObject> _content;
    engine::Ptr<engine::Transform> _modelAnchor;
    engine::Ptr<engine::Image> _blackout;
    engine::Ptr<engine::Image> _panel;
    engine::Ptr<UI::NoAds> _noAds;
    engine::Ptr<engine::Image> _shine;
    engine::Ptr<engine::Button> _rewardButton;
    engine::Ptr<engine::Button> _closeButton;
    engine::Ptr<ItemModelContainer> itemModel;
    engine::Ptr<RewardItem> _rewardItem;
    engine::RoutineHandle _bounce{};
};

}  // namespace Gorvane::Merge
