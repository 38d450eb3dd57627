/*
 * Turns lobby signals and a press into the start button's look and a scene change. While enabled,
 * it listens to Services: a damage value picks the face and label, and two other events switch
 * whether the button can be pressed. Start hooks up the press and runs a coroutine that keeps
 * _ready false until the items pool reports ready, and OnPress ignores presses until then. An
 * accepted press stores the lobby's state when an items manager is assigned, clears _ready and
 * hands the scene index to SceneTransfer.
 */
#include "game/lobby/LobbyButton.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/services/SceneTransfer.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void LobbyButton::OnEnable() {
    Services::OnPlayerChangeDamageValue += engine::Delegate<void(int)>(this, &LobbyButton::CheckDamage);
    Services::OnShowStartButton += engine::Delegate<void(bool)>(this, &LobbyButton::ShowButton);
    Services::OnDisableMergeButtons += engine::Delegate<void(bool)>(this, &LobbyButton::DisableButton);
}

// Mirrors OnEnable with the same object and method pairs, so a disabled button stops reacting and
// a later enable does not subscribe a second time.
void LobbyButton::OnDisable() {
    Services::OnPlayerChangeDamageValue -= engine::Delegate<void(int)>(this, &LobbyButton::CheckDamage);
    Services::OnShowStartButton -= engine::Delegate<void(bool)>(this, &LobbyButton::ShowButton);
    Services::OnDisableMergeButtons -= engine::Delegate<void(bool)>(this, &LobbyButton::DisableButton);
}

void LobbyButton::Start() {
    if (button) button->onClick().AddListener(engine::Delegate<void()>(this, &LobbyButton::OnPress));
    StartCoroutine(WaitForFactory());
}

// The assigned pool wins over the shared instance. The result can still be null, so callers test
// it.
engine::Ptr<ItemsPool> LobbyButton::Factory() const {
    return _itemsPool ? _itemsPool : ItemsPool::Instance();
}

engine::Ptr<engine::Image> LobbyButton::Face() const {
    return button ? button->GetComponent<engine::Image>() : nullptr;
}

engine::Routine LobbyButton::WaitForFactory() {
    _ready = false;
    // Starting before the grids are back would save them empty and lose the player's items.
    const engine::Ptr<LobbyButton> self(this);
    // The wait also ends when there is no pool at all, so a scene without one still gets a working
    // button.
    co_await engine::WaitUntil([self] {
        const auto factory = self ? self->Factory() : nullptr;
        return !factory || factory->IsReady();
    });
    _ready = true;
}

// Only stores the text; the label shows it at the next CheckDamage with positive damage. A value
// without a name falls back to its number, so an unnamed 7 gives "DIFFICULTY: 7".
void LobbyButton::SetDifficulty(DifficultyLevelType type) {
    const std::string* name =
        engine::EnumInfoOf<DifficultyLevelType>()->NameOf(static_cast<std::int64_t>(type));
    std::string upper = name ? *name : std::to_string(static_cast<int>(type));
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    _difficultyValue = "DIFFICULTY: " + upper;
}

// Changes the look only: 0 or less gives the blocked face and text, 1 or more the default ones.
// OnPress checks the damage again for itself.
void LobbyButton::CheckDamage(int damage) {
    const bool blocked = damage <= 0;
    if (const auto face = Face()) face->SetSprite(blocked ? _blockStateImage : _defaultStateImage);
    if (_difficultText) _difficultText->SetText(blocked ? kNoAbilities : _difficultyValue);
}

void LobbyButton::ShowButton(bool show) {
    if (button) button->SetInteractable(show);
    const auto face = Face();
    if (show) {
        if (face) engine::TweenFade(*face, 1.0f, kFaceFadeSeconds);
        if (_buttonCaprtion) engine::TweenFade(*_buttonCaprtion, 1.0f, kTextFadeSeconds);
        if (_difficultText) engine::TweenFade(*_difficultText, 1.0f, kTextFadeSeconds);
        return;
    }
    // Hiding is immediate. Running tweens are killed first, as a fade-in still under way would
    // raise the alpha again after it is set to 0.
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(face.get()), static_cast<engine::Graphic*>(_buttonCaprtion.get()),
          static_cast<engine::Graphic*>(_difficultText.get())}) {
        if (!g) continue;
        engine::KillTweens(*g);
        g->SetAlpha(0);
    }
}

// Writes the same interactable state as ShowButton but with the flag inverted; whichever of the
// two runs last decides.
void LobbyButton::DisableButton(bool disable) {
    if (button) button->SetInteractable(!disable);
}

void LobbyButton::OnPress() {
    if (!_ready) return;
    if (itemsManager) {
        // Without damage the press ends here: nothing is saved and _ready stays true, so the
        // player can equip an item and press again.
        if (itemsManager->DamageValue() <= 0) {
            itemsManager->BounceDamage();
            return;
        }
        if (const auto factory = Factory()) factory->Save();
        // Only ever raises the stored step: 0, 1 or 2 becomes 3, while 3 and above stay as they
        // are.
        if (engine::PlayerPrefs::GetInt(kTutorialKey, 0) <= kTutorialStartStep - 1)
            engine::PlayerPrefs::SetInt(kTutorialKey, kTutorialStartStep);
        engine::PlayerPrefs::SetFloat(kHealthKey, static_cast<float>(itemsManager->HealthValue()));
    }
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(SongType::Click);
    // One transfer per visit: a second press during the transfer would start another.
    if (button) button->SetInteractable(false);
    // Blocks OnPress even if a later ShowButton or DisableButton call makes the button
    // interactable again.
    _ready = false;
    if (const auto transfer = SceneTransfer::Instance())
        transfer->TransferToScene(_sceneIndex);
    else
        engine::Debug::LogWarning("LobbyButton: no scene transfer to go to scene {0}", _sceneIndex);
}

}  // namespace Gorvane::Merge
