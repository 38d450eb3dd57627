#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}

namespace Gorvane::Merge {

class BodyItem;
class MergeScreenInfo;

// The new-best-merge screen: the first time a merge reaches a new best level of a family, the hero
// is shown wearing the item. The best level per family is stored under the family's name.
class MergeManager : public engine::Behaviour {
public:
    static constexpr float kCloseDelay = 1;
    static constexpr float kStartScale = 0.15f;

    void OnEnable() override;
    void OnDisable() override;

    // A merge made `item`: a new best level of its family opens the screen.
    void CheckFirstMerge(engine::Ptr<BodyItem> item);
    void Close();

    engine::Ptr<BodyItem> CurrentItem() const { return _currentItem; }
    engine::Ptr<Unit::MainHero::PlayerHero> CurrentModel() const { return _currentModel; }
    bool IsOpen() const;

    template <class V>
    void Fields(V& v) {
        v("_screenInfo", _screenInfo);
        v("_mergeScreen", _mergeScreen);
        v("_playerModelAnchor", _playerModelAnchor);
        v("_originLobbyHero", _originLobbyHero);
        v("button", button);
        v("_playerMaterial", _playerMaterial);
    }

private:
    void Open(BodyItem& item);
    void ShowPreview(BodyItem& item);
    engine::Routine EnableCloseAfter(float seconds);

    engine::Ptr<MergeScreenInfo> _screenInfo;
    engine::Ptr<engine::GameObject> _mergeScreen;
    engine::Ptr<engine::Transform> _playerModelAnchor;
    engine::Ptr<Unit::MainHero::PlayerHero> _originLobbyHero;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::Material> _playerMaterial;
    engine::Ptr<Unit::MainHero::PlayerHero> _currentModel;
    engine::Ptr<BodyItem> _currentItem;
};

}  // namespace Gorvane::Merge
