/*
 * Runs one difficulty button. Init stores the manager and hooks up the click, SetData fills in the
 * type, icon and reward text, and a click hands the stored type back to the manager. Because the
 * type is read at the moment of the click, SetData can change the offer without touching the
 * listener. Show and Hide only differ in the numbers they give Pop.
 */
#include "game/level/DifficultySelector.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/DifficultyData.h"
#include "game/level/DifficultySelectionManager.h"

namespace Gorvane {

void DifficultySelector::Init(DifficultySelectionManager& manager) {
    _difficultySelectionManager = engine::Ptr<DifficultySelectionManager>(&manager);
    if (!_button) {
        engine::Debug::LogWarning("DifficultySelector: '{0}' has no button to press", gameObject().name());
        return;
    }
    _button->onClick().AddListener(engine::Delegate<void()>(this, &DifficultySelector::OnClick));
}

void DifficultySelector::SetData(const DifficultyData& data) {
    _currentType = data.Type;
    if (_icon) _icon->SetSprite(data.Icon);
    if (_rewardText) _rewardText->SetText(data.RewardText);
}

void DifficultySelector::Show() {
    // Overshoots to 1.1, dips to 0.9 and settles at 1.0, taking 0.145 + 0.115 + 0.115 = 0.375
    // seconds.
    Pop(1.1f, 0.145f, 0.9f, 0.115f, 1.0f, 0.115f);
}

void DifficultySelector::Hide() {
    Pop(0.9f, 0.115f, 1.1f, 0.115f, 0.0f, 0.145f);
}

void DifficultySelector::OnClick() {
    if (_difficultySelectionManager) _difficultySelectionManager->OnSelectDifficulty(_currentType);
}

void DifficultySelector::Pop(float first, float firstDuration, float second, float secondDuration, float last,
                             float lastDuration) {
    engine::Transform& t = transform();
    // Without this, a Hide during a running Show would leave two sequences scaling the same
    // transform.
    engine::KillTweens(t);
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenScale(t, first, firstDuration))
        .Append(engine::TweenScale(t, second, secondDuration))
        .Append(engine::TweenScale(t, last, lastDuration));
}

}  // namespace Gorvane
