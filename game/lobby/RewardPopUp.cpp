/*
 * Shows a copy of the offered item's model, runs the rewarded video and reports a watched one back
 * to the offer. Show announces a full-screen screen, which halts the offer's countdown, and starts
 * the opening tweens and the button's bounce loop. OnClick leads through the video callback to
 * Reward, which calls the offer's OnCompleted and then Close. Close plays the tweens back and
 * announces the screen as gone, so the countdown state depends on each Show being followed by a
 * Close.
 */
#include "game/lobby/RewardPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/RewardItem.h"
#include "game/services/Services.h"
#include "game/ui/AdPlacements.h"
#include "game/ui/NoAds.h"
#include "game/ui/PublisherSdk.h"

namespace Gorvane::Merge {

namespace {
// The layer is set object by object, so the whole tree is walked; a child left out would stay on
// its old layer.
void SetLayerRecursively(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i)
        if (const auto child = t.GetChild(i)) SetLayerRecursively(*child, layer);
}
}  // namespace

void RewardPopUp::Awake() {
    if (_rewardButton)
        _rewardButton->onClick().AddListener(engine::Delegate<void()>(this, &RewardPopUp::OnClick));
    if (_closeButton)
        _closeButton->onClick().AddListener(engine::Delegate<void()>(this, &RewardPopUp::Close));
}

void RewardPopUp::OnDestroy() {
    if (_rewardButton)
        _rewardButton->onClick().RemoveListener(engine::Delegate<void()>(this, &RewardPopUp::OnClick));
    if (_closeButton)
        _closeButton->onClick().RemoveListener(engine::Delegate<void()>(this, &RewardPopUp::Close));
}

void RewardPopUp::Show(RewardItem& offer) {
    UI::PublisherSdk::TrackRewardedOffer(UI::AdPlacements::kFreeBodyItemAfterMergeLevelUp);
    // A copy per show: the last one is not kept hidden behind it.
    if (itemModel) engine::Destroy(&itemModel->gameObject());
    // Nulled even if no new copy follows: an offer without a model, or a missing anchor, leaves
    // the later itemModel checks false.
    itemModel = nullptr;
    const engine::Ptr<BodyItem> shown = offer.UsingItem();
    const engine::Ptr<ItemModelContainer> model = shown ? shown->ModelContainer() : nullptr;
    if (model && _modelAnchor) {
        itemModel =
            engine::Instantiate(model, _modelAnchor->position(), _modelAnchor->rotation(), _modelAnchor);
        if (itemModel) {
            itemModel->transform().SetLocalEulerAngles(shown->PlayerCellLocalTransform().Rotation);
            SetLayerRecursively(itemModel->transform(), kModelLayer);
        }
    }
    _rewardItem = engine::Ptr<RewardItem>(&offer);
    const engine::Ptr<RewardPopUp> self(this);
    Services::CallOnShowMergeScreen(true);
    // Listeners of the event run arbitrary code and may destroy this pop-up, so it is checked
    // before its members are touched again.
    if (!self) return;

    if (_content) _content->SetActive(true);
    if (_blackout) {
        // Tweens left from a close that is still playing would pull against the opening ones, so
        // they are killed first, here and for the panel, shine and model.
        engine::KillTweens(*_blackout);
        engine::TweenFade(*_blackout, kBlackoutAlpha, kOpenSeconds);
    }
    if (_panel) {
        engine::KillTweens(_panel->transform());
        engine::TweenScale(_panel->transform(), 1.0f, kOpenSeconds);
    }
    if (_shine) {
        engine::Transform& t = _shine->transform();
        engine::KillTweens(t);
        // Each loop adds 360 degrees at constant speed, 36 degrees a second over 10 seconds, so
        // the turn has no visible seam.
        engine::TweenRotate(t, {0, 0, 360}, kShineTurnSeconds, engine::RotateMode::AddLocal)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    if (itemModel) {
        engine::Transform& t = itemModel->transform();
        float target = kModelScale;
        // itemModel is only set when model is, so model needs no check here. A custom transform
        // replaces the rotation set above, and its x scale serves for all three axes.
        if (model->UseCustomLocalTransorm()) {
            t.SetLocalPosition(model->CustomLocalPosition());
            t.SetLocalEulerAngles(model->CustomLocalRotation());
            target = model->CustomLocalScale().x;
        }
        t.SetLocalScale({0, 0, 0});
        // The model grows from zero after a 0.1 s delay and is full size at 0.35 s, shortly after
        // the panel at 0.25 s.
        engine::TweenScale(t, target, kOpenSeconds).SetDelay(kModelDelay);
    }
    // Showing again without a Close would otherwise leave two bounce loops on the same button.
    if (_bounce) StopCoroutine(_bounce);
    _bounce = StartCoroutine(Bounce());
}

engine::Routine RewardPopUp::Bounce() {
    for (;;) {
        co_await engine::WaitForSeconds(kBounceWait);
        if (!_rewardButton) co_return;
        engine::Transform& t = _rewardButton->transform();
        engine::Tweens::Sequence()
            .SetTarget(t)
            .Append(engine::TweenScale(t, 0.9f, kBounceStep))
            .Append(engine::TweenScale(t, 1.1f, kBounceStep))
            .Append(engine::TweenScale(t, 1.0f, kBounceStep));
        // Waits out the three steps, 0.45 s, so one round takes 1.45 s and pulses never overlap.
        co_await engine::WaitForSeconds(3 * kBounceStep);
    }
}

void RewardPopUp::OnClick() {
    // The video's result can arrive after the pop-up is destroyed, so the callback holds this
    // pointer and checks it. An unwatched video shows the no-ads notice and leaves the pop-up
    // open.
    const engine::Ptr<RewardPopUp> self(this);
    UI::PublisherSdk::ShowRewarded(*this, UI::AdPlacements::kFreeBodyItemAfterMergeLevelUp,
                                   [self](bool watched) {
                                       if (!self) return;
                                       if (watched)
                                           self->StartCoroutine(self->Reward());
                                       else if (self->_noAds)
                                           self->_noAds->Show();
                                   });
}

engine::Routine RewardPopUp::Reward() {
    co_await engine::WaitForSeconds(kRewardDelay);
    // Reported before Close, while the screen still counts as shown: the offer's countdown is
    // halted, so it can't run out in between.
    if (const engine::Ptr<RewardItem> offer = _rewardItem) offer->OnCompleted(true);
    Close();
}

void RewardPopUp::Close() {
    if (_bounce) StopCoroutine(_bounce);
    // The handle is reset so that the next Show doesn't stop a routine that has already been
    // stopped.
    _bounce = {};
    if (itemModel) {
        engine::Transform& t = itemModel->transform();
        engine::KillTweens(t);
        engine::TweenScale(t, 0.0f, kOpenSeconds);
    }
    if (_rewardButton) engine::KillTweens(_rewardButton->transform());
    if (_panel) {
        engine::Transform& t = _panel->transform();
        engine::KillTweens(t);
        // The screen is announced as gone only when the panel has shrunk, 0.1 + 0.25 = 0.35 s
        // after the call; without a panel it happens at once.
        engine::TweenScale(t, 0.0f, kOpenSeconds).SetDelay(kCloseDelay).OnComplete([] {
            Services::CallOnShowMergeScreen(false);
        });
    } else {
        Services::CallOnShowMergeScreen(false);
    }
    if (_blackout) {
        engine::KillTweens(*_blackout);
        // The content stays active until the blackout has faded, 0.4 s after the call, so the
        // panel's 0.35 s close can be seen to its end. The pointer is captured by itself because
        // the callback needs nothing else of the pop-up.
        const engine::Ptr<engine::GameObject> content = _content;
        engine::TweenFade(*_blackout, 0, kBlackoutCloseSeconds).SetDelay(kCloseDelay).OnComplete([content] {
            if (content) content->SetActive(false);
        });
    } else if (_content) {
        _content->SetActive(false);
    }
}

// ModelUp and ModelDown start each other on completion, one second each way, so the bobbing
// repeats until the model or the pop-up is gone.
void RewardPopUp::ModelUp() {
    if (!itemModel) return;
    const engine::Ptr<ItemModelContainer> model = itemModel;
    // A model with a custom transform moves to its own z, others to -0.35; ModelDown brings both
    // back to 0.
    const float depth = model->UseCustomLocalTransorm() ? model->CustomLocalPosition().z : kBobDepth;
    const engine::Ptr<RewardPopUp> self(this);
    engine::TweenLocalMoveZ(model->transform(), depth, kBobSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ModelDown();
        });
}

void RewardPopUp::ModelDown() {
    if (!itemModel) return;
    const engine::Ptr<RewardPopUp> self(this);
    engine::TweenLocalMoveZ(itemModel->transform(), 0, kBobSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ModelUp();
        });
}

}  // namespace Gorvane::Merge
