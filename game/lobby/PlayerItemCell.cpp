/*
 * A hero slot that holds items of one type and keeps the hero dressed to match. _perviusItem
 * remembers what the slot last put on the hero, apart from the item it holds now, so an emptied
 * slot undresses the hero only when the drop has ended. During a drag the slots of other types are
 * faded through a material copy of their own, which Init has to make first.
 */
#include "game/lobby/PlayerItemCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/PlayerHero.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/PlayerItemsManager.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

namespace {
constexpr const char* kOutlineColor = "_BaseColor";

engine::Delegate<void(PlayerItemType)> TakeHandler(PlayerItemCell* cell) {
    // The cast picks the CheckItem overload that highlights by type, not the one that tests an
    // item. Subscribing and unsubscribing share this helper so that both build the same delegate.
    return {cell, static_cast<void (PlayerItemCell::*)(PlayerItemType)>(&PlayerItemCell::CheckItem)};
}
}  // namespace

void PlayerItemCell::OnEnable() {
    Services::OnTakeItem += TakeHandler(this);
    Services::OnItemStand += engine::Delegate<void()>(this, &PlayerItemCell::Unselect);
}

void PlayerItemCell::OnDisable() {
    // Leaving with another item than the tentacles on the back: the hero has no tentacles then.
    if (_currentType == PlayerItemType::Back && item && item->Type() != EnemyType::None)
        engine::PlayerPrefs::SetInt(kTentaclesCountKey, 0);
    Services::OnTakeItem -= TakeHandler(this);
    Services::OnItemStand -= engine::Delegate<void()>(this, &PlayerItemCell::Unselect);
}

void PlayerItemCell::OnDestroy() {
    if (_startMaterial) engine::Destroy(_startMaterial);
}

void PlayerItemCell::Init(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    _hero = hero;
    Unselect();
    const engine::Ptr<engine::Material> outline = _model ? _model->sharedMaterial() : nullptr;
    if (!outline) return;
    const engine::Ptr<engine::Material> previous = _startMaterial;
    // The slot fades its own copy, because changing the shared material would fade everything else
    // that uses it.
    _startMaterial = engine::Material::Instantiate(*outline);
    _model->SetMaterial(_startMaterial);
    _startColor = _startMaterial->GetColor(kOutlineColor);
    // Init runs again whenever the lobby manager is enabled; the earlier copy is released only
    // after the renderer has the new one.
    if (previous) engine::Destroy(previous);
}

void PlayerItemCell::SetItem(BodyItem& bodyItem, bool remove) {
    const engine::Ptr<BodyItem> previous = _perviusItem;
    // The old item comes off before the new one goes on; with nothing remembered this does
    // nothing.
    TakeOff(previous);
    engine::PlayerPrefs::SetInt("Show" + PlayerItemTypeName(_currentType), 1);
    ACell::SetItem(bodyItem, remove);
    if (Unit::MainHero::PlayerHero* hero = _hero.get()) {
        // Tentacles reach the hero as a count, not as a body part: level 2 is sent as 3.
        // RestoreTentacles subtracts the same 1 when reading.
        if (bodyItem.Type() == EnemyType::None)
            hero->UpdateTentaclesIndex(bodyItem.Level() + 1);
        else
            hero->SetBodyPart(engine::Ptr<BodyItem>(&bodyItem), previous);
    }
    _perviusItem = engine::Ptr<BodyItem>(&bodyItem);
    ShowMarker(false);
    if (const auto model = bodyItem.ModelContainer())
        model->ChangeTransformOnPlayerCell(bodyItem.PlayerCellLocalTransform());
    UpdateStats();
}

// The hero is not undressed here. _perviusItem stays set, and the next SetItem or CheckBodyPart
// deals with it.
void PlayerItemCell::RemoveItem() {
    ACell::RemoveItem();
    ShowMarker(true);
    UpdateStats();
}

bool PlayerItemCell::CheckSwitch(const BodyItem& other) const {
    return other.GetPlayerItemType() == _currentType && CanSwapWith(other);
}

bool PlayerItemCell::CheckItem(const BodyItem& other) const {
    return !item && other.GetPlayerItemType() == _currentType;
}

void PlayerItemCell::Select() {
    ShowIndicator(true);
}

void PlayerItemCell::Unselect() {
    ShowIndicator(false);
}

void PlayerItemCell::CheckItem(PlayerItemType type) {
    if (type == _currentType) Select();
}

// Slots of other types fade until Show is called on release; the matching slot stays visible and
// reports the item's grid.
void PlayerItemCell::OnTakeItem(const BodyItem& taken) {
    if (taken.GetPlayerItemType() != _currentType) {
        Hide();
        return;
    }
    // The row shows the grid the item belongs to.
    if (const auto grids = GridsManager::Instance()) grids->OnItemTake(taken.GetGridType());
}

void PlayerItemCell::Hide() {
    SetOutlineAlpha(kHiddenOutlineAlpha);
    FadeMarker(kHiddenMarkerAlpha);
}

void PlayerItemCell::Show() {
    SetOutlineAlpha(_startColor.a);
    FadeMarker(kShownMarkerAlpha);
}

// Meant for the end of a drop: a slot that was refilled has already changed clothes in SetItem, so
// only one left empty takes its remembered item off.
void PlayerItemCell::CheckBodyPart() {
    if (!_perviusItem || item) return;
    TakeOff(_perviusItem);
    _perviusItem = nullptr;
}

// Leaves _perviusItem alone; both callers update it afterwards.
void PlayerItemCell::TakeOff(const engine::Ptr<BodyItem>& equipped) const {
    Unit::MainHero::PlayerHero* hero = _hero.get();
    const BodyItem* worn = equipped.get();
    if (!hero || !worn) return;
    if (worn->Type() == EnemyType::None)
        hero->UpdateTentaclesIndex(0);
    else
        hero->SwitchDeafult(equipped);
}

void PlayerItemCell::ShowMarker(bool show) const {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(show);
}

void PlayerItemCell::FadeMarker(float alpha) const {
    if (!_spriteRenderer) return;
    // Taking and releasing quickly would otherwise leave two fades pulling the marker towards
    // different alphas.
    engine::KillTweens(*_spriteRenderer);
    engine::TweenFade(*_spriteRenderer, alpha, kMarkerFadeSeconds);
}

void PlayerItemCell::SetOutlineAlpha(float alpha) const {
    if (!_startMaterial) return;
    // Starts from the stored colour each time, so repeated fades change only the alpha and never
    // build up.
    engine::Color c = _startColor;
    c.a = alpha;
    _startMaterial->SetColor(kOutlineColor, c);
}

void PlayerItemCell::UpdateStats() const {
    if (itemsManager) itemsManager->UpdateValues();
}

}  // namespace Gorvane::Merge
