/*
 * Moves a hand through anchor positions, fades the tutorial graphics on hub events and sends the
 * level-started report. Enabling links the hub handlers and starts the hand, and disabling unlinks
 * them. The report reads the level number from PlayerPrefs and the items from the setters, so
 * SetIndexLevel, SetExtraData and SetTentaclesExtraData must run before Start to count in it.
 */
#include "game/ui/hud/HandTutor.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/common/JsonHelper.h"
#include "game/ui/HubLink.h"
#include "game/ui/PublisherSdk.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UiMotion.h"
#include "game/ui/hud/BossCaption.h"
#include "game/ui/hud/ExtraData.h"

namespace Gorvane::UI {

void HandTutor::Awake() {
    _instance = this;
}

void HandTutor::OnEnable() {
    Attach(true);
    StartHand();
}

void HandTutor::OnDisable() {
    Attach(false);
}

// Links or unlinks one fixed set of handlers, so enable and disable stay symmetrical. A handler
// added here is covered in both directions.
void HandTutor::Attach(bool attach) {
    Link(attach, UIEventServices::OnStartLevel, this, &HandTutor::Hide);
    Link(attach, UIEventServices::OnPlayerUpgrade, this, &HandTutor::OnHide);
    Link(attach, UIEventServices::OnTutorShow, this, &HandTutor::TempHide);
    Link(attach, UIEventServices::OnTutorCompleted, this, &HandTutor::TempShow);
    Link(attach, UIEventServices::OnShowShop, this, &HandTutor::OnShowShop);
    Link(attach, UIEventServices::OnHideShop, this, &HandTutor::OnHideShop);
    Link(attach, UIEventServices::OnShowBoss, this, &HandTutor::OnHide);
}

void HandTutor::StartHand() {
    // Enabled again, the path is read afresh rather than grown by a second copy of the anchors.
    _path.clear();
    for (const engine::Ptr<engine::Transform>& anchor : _anchors)
        if (anchor) _path.push_back(anchor->localPosition());
    if (!_hand) return;
    engine::Transform& hand = _hand->transform();
    // The old tween loops forever, so it has to go before the hand is placed or it would keep
    // pulling the hand along the earlier path.
    engine::KillTweens(hand);
    if (_path.empty()) {
        engine::Debug::LogWarning("HandTutor '{}': no anchors, the hand stays where it is", name());
        return;
    }
    hand.SetLocalPosition(_path.front());
    if (_path.size() < 2) return;
    // The hand already stands on the first point, so the tween gets only the rest: with four
    // anchors it is placed on the first and travels through the other three. Each loop jumps back
    // to the start.
    engine::TweenLocalPath(hand, {_path.begin() + 1, _path.end()}, kPathSeconds, engine::PathType::CatmullRom,
                           kPathResolution)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void HandTutor::Start() {
    if (!engine::PlayerPrefs::HasKey(kLevelIndexKey)) engine::PlayerPrefs::SetInt(kLevelIndexKey, 1);
    _levelIndex = engine::PlayerPrefs::GetInt(kLevelIndexKey, 1);
    PublisherSdk::TrackLevelStarted(_levelIndex, ReportJson());
}

std::string HandTutor::ReportJson() const {
    std::vector<ExtraData> items;
    items.reserve(_bodyItemsData->size() + (_useTentacles ? 1 : 0));
    // The stored level counts from 0; the report counts from 1.
    for (const auto& [type, level] : *_bodyItemsData)
        items.push_back({EnemyTypeName(type), level + 1});
    if (_useTentacles) items.push_back({kTentaclesName, _tentaclesCount});
    return JsonHelper::ToJson(items, true);
}

void HandTutor::SetExtraData(std::shared_ptr<const BodyItemLevels> items) {
    // Null becomes an empty list, because ReportJson dereferences the pointer without a check.
    _bodyItemsData = items ? std::move(items) : std::make_shared<const BodyItemLevels>();
}

void HandTutor::SetTentaclesExtraData(int tentaclesLevel) {
    _useTentacles = true;
    _tentaclesCount = tentaclesLevel;
}

void HandTutor::SetIndexLevel(int index) {
    engine::PlayerPrefs::SetInt(kLevelIndexKey, index);
    const std::string caption = "Level " + std::to_string(index);
    for (const engine::Ptr<engine::Text>& text : _levelText)
        if (text) text->SetText(caption);
}

// Fades only the images; the level captions stay visible, unlike in OnHide.
void HandTutor::TempHide() {
    FadeAll(_images, 0, kFade);
}

void HandTutor::TempShow() {
    FadeAll(_images, 1, kFade);
}

void HandTutor::OnHide(bool hide) {
    const float alpha = hide ? 0.0f : 1.0f;
    FadeAll(_images, alpha, kFade);
    FadeAll(_levelText, alpha, kFade);
    if (_bossCaption && _bossCaption->Activate()) {
        if (hide)
            _bossCaption->Hide();
        else
            _bossCaption->Show();
    }
}

void HandTutor::Hide() {
    // Stops the endless path tween before the object is switched off.
    if (_hand) engine::KillTweens(_hand->transform());
    gameObject().SetActive(false);
}

}  // namespace Gorvane::UI
