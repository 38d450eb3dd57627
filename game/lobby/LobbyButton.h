/*
 * Keeps the references, texts and ready flag behind the lobby's start button. Scene data reaches
 * the object through Fields, Services events drive the public handlers, and the private coroutine
 * and press handler decide when a start is accepted.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "framework/phaser/DifficultyLevelType.h"

namespace engine {
// Forward declarations are enough for the Ptr members here; code that calls through them needs the
// full headers.
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

class ItemsPool;
class PlayerItemsManager;

// The lobby's start button: shows the level's difficulty, refuses to start while the equipped items
// give no damage, and otherwise saves the lobby, stores the hero's health and goes to the level.
class LobbyButton : public engine::Behaviour {
public:
    static constexpr const char* kNoAbilities = "NO ACTIVE ABILITIES";
    static constexpr const char* kTutorialKey = "MergeTutorial";
    static constexpr const char* kHealthKey = "HealthValue";
    // OnPress lifts a lower stored tutorial step to this value and leaves a higher one alone.
    static constexpr int kTutorialStartStep = 3;
    static constexpr float kFaceFadeSeconds = 0.25f;
    static constexpr float kTextFadeSeconds = 0.3f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Has no visible effect by itself: CheckDamage puts the stored text on the label.
    void SetDifficulty(DifficultyLevelType type);
    void CheckDamage(int damage);
    void ShowButton(bool show);
    void DisableButton(bool disable);

    // False until the items pool is ready, and false again once a press has been accepted.
    bool IsReady() const { return _ready; }
    const std::string& DifficultyValue() const { return _difficultyValue; }
    int SceneIndex() const { return _sceneIndex; }

    // Hands the visitor a key and a mutable reference for each field, so one function can serve
    // reading and writing. _difficultyValue and _ready are left out because they are built at run
    // time.
    template <class V>
    void Fields(V& v) {
        v("_sceneIndex", _sceneIndex);
        v("_itemsPool", _itemsPool);
        v("itemsManager", itemsManager);
        v("_defaultStateImage", _defaultStateImage);
        v("_blockStateImage", _blockStateImage);
        v("_buttonCaprtion", _buttonCaprtion);
        v("_difficultText", _difficultText);
        v("button", button);
    }

private:
    void OnPress();
    engine::Routine WaitForFactory();
    engine::Ptr<ItemsPool> Factory() const;
    engine::Ptr<engine::Image> Face() const;

    int _sceneIndex = 2;
    // Optional: when empty, Factory() uses the shared pool instance instead.
    engine::Ptr<ItemsPool> _itemsPool;
    // When empty, OnPress skips the damage check and the saving and goes straight to the transfer.
    engine::Ptr<PlayerItemsManager> itemsManager;
    engine::Ptr<engine::Sprite> _defaultStateImage;
    engine::Ptr<engine::Sprite> _blockStateImage;
    engine::Ptr<engine::Text> _buttonCaprtion;
    engine::Ptr<engine::Text> _difficultText;
    engine::Ptr<engine::Button> button;
    std::string _difficultyValue;
    bool _ready = false;
};

}  // namespace Gorvane::Merge
