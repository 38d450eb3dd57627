/*
 * Reacts to a grid being unlocked by showing that grid's token model, which pops in, bobs without
 * end and shrinks away on closing. Show looks up the token first and changes nothing if there is
 * none; after that it announces the screen, swaps the model, starts the motion and arms the close
 * button with a delay. Close ends the motion and leaves the rest to Finish, which lowers the
 * screen and lets the grids tutorial go on. The anchor is the target of both sequences, so one
 * KillTweens call on it stops them together.
 */
#include "game/lobby/screens/NewGridScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/GridToken.h"
#include "game/lobby/TutorialHooks.h"
#include "game/lobby/screens/ScreenMotion.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
using ScreenMotion::ScaleStep;
}  // namespace

void NewGridScreen::OnEnable() {
    if (button) {
        button->SetInteractable(false);
        button->onClick().AddListener(engine::Delegate<void()>(this, &NewGridScreen::Close));
    }
    Services::OnGridUnlock += engine::Delegate<void(GridType)>(this, &NewGridScreen::Show);
}

void NewGridScreen::OnDisable() {
    Services::OnGridUnlock -= engine::Delegate<void(GridType)>(this, &NewGridScreen::Show);
    if (button) button->onClick().RemoveListener(engine::Delegate<void()>(this, &NewGridScreen::Close));
}

void NewGridScreen::Show(GridType type) {
    std::size_t index = 0;
    // Empty slots are stepped over, and index ends equal to the list size when nothing matches.
    while (index < _tokens.size() && !(_tokens[index] && _tokens[index]->Type() == type))
        ++index;
    if (index == _tokens.size()) {
        // Opening the screen without a model would leave the lobby paused behind an empty screen.
        engine::Debug::LogWarning("{0}: no token for the {1} grid; the new grid is not shown",
                                  gameObject().name(), GridTypeName(type));
        return;
    }
    // Handlers of the next call may destroy this screen, so its members are used again only if
    // self still holds.
    const engine::Ptr<NewGridScreen> self(this);
    Services::CallOnShowMergeScreen(true);
    if (!self) return;
    ScreenMotion::EnableHintCamera(false);
    if (_gridName) {
        // Names are paired with tokens by position: the token at index 2 takes _gridNames[2]. A
        // list that is too short costs a warning, but the screen still opens.
        if (index >= _gridNames.size())
            engine::Debug::LogWarning("{0}: no name for the {1} grid", gameObject().name(),
                                      GridTypeName(type));
        _gridName->SetText(index < _gridNames.size() ? _gridNames[index] : "");
    }
    if (_currentToken) engine::Destroy(_currentToken.get());
    _currentToken = nullptr;
    const engine::Ptr<engine::GameObject> model = _tokens[index]->Model();
    if (model && _modelAnchor) _currentToken = engine::Instantiate(model, _modelAnchor, false);
    // Both texts are made transparent before the content is activated, or they would flash at full
    // strength ahead of their fades.
    ScreenMotion::SetAlpha(_gridName.get(), 0);
    ScreenMotion::SetAlpha(_description.get(), 0);
    if (_modelAnchor) {
        engine::Transform& anchor = *_modelAnchor;
        // The bob from an earlier showing loops forever, so it has to be stopped before a new one
        // starts on the same anchor.
        engine::KillTweens(anchor);
        anchor.SetLocalScale({kStartScale, kStartScale, kStartScale});
        if (_content) _content->SetActive(true);
        ScreenMotion::ScaleSteps(
            anchor, {ScaleStep{1.85f, 0.45f}, ScaleStep{1.55f, 0.125f}, ScaleStep{1.75f, 0.125f}});
        // Kept apart from the scale steps because this part repeats: local y goes to 0.5, then to
        // 1.0, one second each, in a 2 s cycle running alongside the pop.
        engine::Tweens::Sequence()
            .SetTarget(anchor)
            .Append(engine::TweenLocalMoveY(anchor, 0.5f, kBobSeconds).SetEase(engine::Ease::Linear))
            .Append(engine::TweenLocalMoveY(anchor, 1.0f, kBobSeconds).SetEase(engine::Ease::Linear))
            .SetLoops(-1);
    } else if (_content) {
        _content->SetActive(true);
    }
    ScreenMotion::Fade(_gridName.get(), 1, kNameFadeSeconds);
    // The delay equals the name's fade time, so the description starts at 0.5 s as the name
    // finishes and is full at 1 s, when the close button wakes.
    ScreenMotion::Fade(_description.get(), 1, kNameFadeSeconds, kNameFadeSeconds);
    if (button) button->SetInteractable(false);
    StartCoroutine(EnableCloseAfter(kCloseDelay));
}

engine::Routine NewGridScreen::EnableCloseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (button) button->SetInteractable(true);
}

void NewGridScreen::Close() {
    if (button) button->SetInteractable(false);
    if (!_modelAnchor) {
        Finish();
        return;
    }
    engine::Transform& anchor = *_modelAnchor;
    // Needed for more than the scale: the endless bob would otherwise keep moving the anchor after
    // the screen has closed.
    engine::KillTweens(anchor);
    const engine::Ptr<NewGridScreen> self(this);
    ScreenMotion::ScaleSteps(anchor,
                             {ScaleStep{1.55f, 0.125f}, ScaleStep{1.85f, 0.125f}, ScaleStep{0.0f, 0.45f}})
        .OnComplete([self] {
            if (self) self->Finish();
        });
}

void NewGridScreen::Finish() {
    if (_currentToken) engine::Destroy(_currentToken.get());
    _currentToken = nullptr;
    const engine::Ptr<NewGridScreen> self(this);
    Services::CallOnShowMergeScreen(false);
    if (!self) return;
    if (_content) _content->SetActive(false);
    ScreenMotion::EnableHintCamera(true);
    // Called last, once the content is hidden and the hint camera is back, so the tutorial
    // continues in the restored lobby.
    TutorialHooks::Instance().ContinueGridsTutorial();
}

}  // namespace Gorvane::Merge
