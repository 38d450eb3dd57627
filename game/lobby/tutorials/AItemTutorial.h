#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/tutorials/ItemGhost.h"

namespace engine {
class Canvas;
class Material;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class BodyItem;
class HandTutorial;

// What the lobby's item tutorials share: the ghost demo, where a see-through copy of the current item
// jumps again and again to where it should go with the hand riding on it, and the tutorial canvas,
// which draws with the hint camera while a full-screen lobby screen is up.
class AItemTutorial : public engine::Behaviour {
public:
    static constexpr float kGhostAlpha = 0.9f;
    static constexpr float kGhostFadeSeconds = 1;
    static constexpr float kGhostHideSeconds = 0.25f;
    static constexpr float kHandHideDelay = 0.75f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const ItemGhost& Ghost() const { return _ghost; }
    engine::Ptr<BodyItem> CurrentItem() const { return _currentItem; }
    engine::Ptr<BodyItem> TargetItem() const { return _targetItem; }
    engine::Ptr<HandTutorial> Hand() const { return _hand; }

protected:
    AItemTutorial() = default;

    // The ghost of the current item, replacing any earlier one.
    bool MakeGhost();
    // The ghost starts from the current item and jumps to `target`; once it has faded out it starts
    // again (fading in after `repeatFadeDelay`) with the hand back on it, until an item is taken.
    void ShowTutor(const engine::Ptr<engine::Transform>& target, float delay, float duration,
                   float fadeModelDelay, bool rotate, float repeatFadeDelay);
    // The hand rides on the ghost and shows.
    void AnchorHandOnGhost(bool rotate);
    // The demo stops where it is: the ghost's tweens and this component's routines end.
    void StopDemo();
    engine::Routine ChangeModelAlpha(float from, float to, float duration, float startDelay,
                                     std::function<void()> callback);
    engine::Routine HideModelAlpha();
    // Where the ghost should go for an item: its model, or the item itself without one.
    static engine::Ptr<engine::Transform> ModelOf(const engine::Ptr<BodyItem>& item);

    engine::Ptr<engine::Material> _alphaItemMaterial;
    engine::Ptr<HandTutorial> _hand;
    engine::Ptr<engine::Canvas> _canvas;
    ItemGhost _ghost;
    engine::Ptr<BodyItem> _currentItem;
    engine::Ptr<BodyItem> _targetItem;
    bool _itemTake = false;

private:
    engine::Routine Demo(engine::Ptr<engine::Transform> target, float delay, float duration,
                         float fadeModelDelay, bool rotate, float repeatFadeDelay);
    void SetCanvasMode(bool shown);
};

}  // namespace Gorvane::Merge
