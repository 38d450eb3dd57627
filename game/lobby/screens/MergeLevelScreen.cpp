/*
 * Runs the merge-level screen as a timed sequence: Show starts the Open coroutine, which fades in
 * the backdrop, pops up a copy of the item's model, then the texts, and finally allows the closing
 * tap. Close reverses this and sends the model flying to the hiding point, and Finish cleans up
 * when it lands. Service events are raised along the way, and their listeners may destroy the
 * screen, so a checked pointer to it is tested after them. The button stays uninteractable outside
 * the stretch between the end of Open and Close.
 */
#include "game/lobby/screens/MergeLevelScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/screens/ScreenMotion.h"
#include "game/lobby/screens/SpecialProgressionInfo.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
using ScreenMotion::ScaleStep;
}  // namespace

void MergeLevelScreen::OnEnable() {
    // OnEnable can run many times, but the listener is added once and stays until OnDestroy;
    // without the flag one tap would call Close several times.
    if (button && !_listening) {
        button->onClick().AddListener(engine::Delegate<void()>(this, &MergeLevelScreen::Close));
        _listening = true;
    }
    // The casts give the list a single element type, as the graphics are of different classes.
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_back.get()), static_cast<engine::Graphic*>(_texture.get()),
          static_cast<engine::Graphic*>(_caption.get()), static_cast<engine::Graphic*>(_captionText.get()),
          static_cast<engine::Graphic*>(_tapText.get())})
        ScreenMotion::SetAlpha(g, 0);
}

void MergeLevelScreen::OnDestroy() {
    if (button && _listening)
        button->onClick().RemoveListener(engine::Delegate<void()>(this, &MergeLevelScreen::Close));
}

void MergeLevelScreen::Show(BodyItem& item) {
    if (button) button->SetInteractable(false);
    const engine::Ptr<MergeLevelScreen> self(this);
    Services::CallOnItemStand();
    if (self) StartCoroutine(Open(engine::Ptr<BodyItem>(&item)));
}

engine::Routine MergeLevelScreen::Open(engine::Ptr<BodyItem> item) {
    co_await engine::WaitForSeconds(kOpenDelay);
    // The item may have been destroyed during the delay; the screen then does not open.
    if (!item) co_return;
    const engine::Ptr<MergeLevelScreen> self(this);
    Services::CallOnShowMergeScreen(true);
    if (!self) co_return;
    ScreenMotion::EnableHintCamera(false);
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(SongType::OpenNewItem);
    ScreenMotion::Fade(_back.get(), 1, kBackFadeSeconds);
    ScreenMotion::Fade(_texture.get(), kTextureAlpha, kBackFadeSeconds);
    ScreenMotion::Fade(_caption.get(), 1, kBackFadeSeconds);
    ScreenMotion::Fade(_captionText.get(), 1, kBackFadeSeconds);
    // The texts and rows are filled in before the screen object is activated, and Build leaves
    // them hidden for the later fade.
    Build(*item);
    if (_screen) _screen->SetActive(true);
    // Removes a model left over from an earlier opening before a new one is made.
    if (itemModel) engine::Destroy(&itemModel->gameObject());
    itemModel = nullptr;
    const engine::Ptr<ItemModelContainer> model = item->ModelContainer();
    if (model && _modelAnchor) {
        itemModel =
            engine::Instantiate(model, _modelAnchor->position(), _modelAnchor->rotation(), _modelAnchor);
        // The custom position and rotation are local, so they are set once the copy hangs under
        // the anchor.
        if (itemModel && model->UseCustomLocalTransformUnlockScreen()) {
            itemModel->transform().SetLocalPosition(model->CustomLocalPositionUnlockScreen());
            itemModel->transform().SetLocalEulerAngles(model->CustomLocalRotationUnlockScreen());
        }
    }
    if (_modelAnchor) {
        engine::KillTweens(*_modelAnchor);
        // Scale zero keeps the model out of sight until the pop below, and ending old tweens stops
        // an earlier pop from growing it again.
        _modelAnchor->SetLocalScale({0, 0, 0});
    }

    co_await engine::WaitForSeconds(kPopDelay);
    if (_modelAnchor)
        ScreenMotion::ScaleSteps(*_modelAnchor,
                                 {ScaleStep{kModelScale * 1.1f, 0.45f}, ScaleStep{kModelScale * 0.9f, 0.125f},
                                  ScaleStep{kModelScale, 0.125f}});
    ScreenMotion::Fade(_spellName.get(), 1, kTextFadeSeconds);
    ScreenMotion::Fade(_description.get(), 1, kTextFadeSeconds);
    for (const auto& row : _specialProgressions)
        if (row) row->Show(kTextFadeSeconds);

    co_await engine::WaitForSeconds(kTapDelay);
    ScreenMotion::Fade(_tapText.get(), 1, kTapFadeSeconds);
    if (button) button->SetInteractable(true);
}

void MergeLevelScreen::Build(const BodyItem& item) {
    // Rows of the previous item go first, without delay, or they would stand beside the new ones.
    DropRows(0);
    const ItemsSpellInfo& info = item.Info();
    if (_spellName) _spellName->SetText(info.SpellName);
    if (_description) _description->SetText(info.Description);
    const auto& milestones = item.SpecialProgression();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const engine::Ptr<SpecialProgressionInfo> row =
            _originProgressionInfo ? engine::Instantiate(_originProgressionInfo, _progressionInfoAnchor)
                                   : nullptr;
        // Without a row prefab the later rows would fail as well, so the loop ends here.
        if (!row) break;
        row->Init(milestones[i].Level, milestones[i].Description, static_cast<int>(i));
        _specialProgressions.push_back(row);
        row->Hide(0);
    }
    ScreenMotion::SetAlpha(_spellName.get(), 0);
    ScreenMotion::SetAlpha(_description.get(), 0);
}

void MergeLevelScreen::DropRows(float delay) {
    for (const auto& row : _specialProgressions)
        if (row) row->WaitDestroy(delay);
    // The list is emptied at once while the rows wait out their delay, so callers must start any
    // fade on them before this call.
    _specialProgressions.clear();
}

void MergeLevelScreen::Close() {
    // Stops a second tap from closing the screen again during the fade and flight.
    if (button) button->SetInteractable(false);
    ScreenMotion::Fade(_spellName.get(), 0, kCloseFadeSeconds);
    ScreenMotion::Fade(_description.get(), 0, kCloseFadeSeconds);
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_back.get()), static_cast<engine::Graphic*>(_texture.get()),
          static_cast<engine::Graphic*>(_caption.get()), static_cast<engine::Graphic*>(_captionText.get())})
        ScreenMotion::Fade(g, 0, kTextFadeSeconds);
    ScreenMotion::Fade(_tapText.get(), 0, kTapFadeSeconds);
    for (const auto& row : _specialProgressions)
        if (row) row->Hide(kCloseFadeSeconds);
    DropRows(kRowLifeSeconds);
    const engine::Ptr<MergeLevelScreen> self(this);
    Services::CallOnShowMergeScreen(false);
    if (!self) return;
    // With no model or no target there is no flight to wait for, so the closing work is done at
    // once.
    if (!itemModel || !_hiddingPoint) {
        Finish();
        return;
    }
    engine::Transform& model = itemModel->transform();
    // Detached from the anchor, the model flies on its own and is no longer affected by the
    // anchor's scale.
    model.SetParent(nullptr);
    engine::KillTweens(model);
    engine::TweenScale(model, kFlightScale, kFlightScaleSeconds);
    engine::TweenMove(model, _hiddingPoint->position(), kFlightSeconds).OnComplete([self] {
        if (self) self->Finish();
    });
}

void MergeLevelScreen::Finish() {
    const engine::Ptr<MergeLevelScreen> self(this);
    // Both events go out before the pointer is tested, so the dice bounces and the buy button is
    // unblocked even if a listener removes this screen.
    Services::CallOnScreenAnimationComplete();
    Services::CallOnBlockButton(false);
    if (!self) return;
    ScreenMotion::EnableHintCamera(true);
    if (_screen) _screen->SetActive(false);
    if (itemModel) engine::Destroy(&itemModel->gameObject());
    itemModel = nullptr;
}

}  // namespace Gorvane::Merge
