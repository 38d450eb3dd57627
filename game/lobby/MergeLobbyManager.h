#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"
#include "game/lobby/PlayerItemType.h"

namespace engine {
class Camera;
struct RaycastHit;
}  // namespace engine

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero
namespace Gorvane {
class AudioManager;
enum class SongType : std::int32_t;
}  // namespace Gorvane

namespace Gorvane::Merge {

class ACell;
class BodyItem;
class GridsManager;
class ItemsPool;
class MergeGrid;
class PlayerItemCell;

// Runs the lobby: restores the body slots and the grids when it starts, then drags body items
// between the grid cells and the hero's slots with the pointer (a ray from the main camera), where a
// release places, equips, merges, swaps or returns the item. Every release saves the lobby: the grids
// and what the hero preview wears.
class MergeLobbyManager : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 0.15f;
    static constexpr float kCarryHeight = 0.75f;
    static constexpr const char* kTentaclesCountKey = "UPDTentaclesCount";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // While paused (a full-screen lobby screen, the grids tutorial) the pointer is ignored.
    void SetPause(bool value) { _isPaused = value; }
    // Switches the body slots' colliders; while off, a drop on the hero model is not taken.
    void EnablePlayerCells(bool value);
    // A grid upgrade: the grid's items (and its items in the slots) below `level` rise one level.
    void OnUpgradeGrid(GridType type, int level);

    engine::Ptr<BodyItem> CurrentBodyItem() const { return _currentBodyItem; }
    engine::Ptr<ACell> TempCell() const { return _tempCell; }
    bool IsPaused() const { return _isPaused; }
    const std::vector<engine::Ptr<PlayerItemCell>>& PlayerItems() const { return _playerItems; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }

    template <class V>
    void Fields(V& v) {
        v("_itemsPool", _itemsPool);
        v("_gridsManager", _gridsManager);
        v("_playerHero", _playerHero);
        v("_playerItems", _playerItems);
    }

private:
    engine::Routine StartSequence();
    void RestoreTentacles();
    void RestoreEquippedItems();
    // Puts an item made from the table into the slot of its type; false when no slot takes it.
    bool Equip(BodyItem& item, int healthValue);

    bool CastPointer(engine::RaycastHit& hit) const;
    void OnPress();
    void OnHold();
    void OnRelease();
    void DropOnSlot(BodyItem& item, PlayerItemCell& slot);
    void MergeInto(BodyItem& item, ACell& cell);
    void Return(BodyItem& item);
    void EndDrop();
    // The grids and what the hero wears go into the profile.
    void SaveItems() const;
    void Lift(ACell& place, BodyItem& held, int level);

    void Play(SongType song) const;
    engine::Ptr<PlayerItemCell> SlotFor(PlayerItemType type) const;
    engine::Ptr<MergeGrid> CurrentGrid() const;

    engine::Ptr<ItemsPool> _itemsPool;
    engine::Ptr<GridsManager> _gridsManager;
    engine::Ptr<engine::Camera> _camera;
    engine::Ptr<BodyItem> _currentBodyItem;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    std::vector<engine::Ptr<PlayerItemCell>> _playerItems;
    engine::Ptr<AudioManager> _audioManager;
    engine::Ptr<ACell> _tempCell;
    bool _ignore = false;
    bool _isPaused = false;
};

}  // namespace Gorvane::Merge
