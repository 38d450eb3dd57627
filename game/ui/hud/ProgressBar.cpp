/*
 * Counts GetData events from the level manager and animates a fill towards the count divided by
 * the start count. Init subscribes to the manager, each event raises the count, and RestartFill
 * replaces any running animation. Disabling drops only the hub links, so counting goes on until
 * OnDestroy or another Init.
 */
#include "game/ui/hud/ProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "game/level/LevelManager.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

void ProgressBar::OnEnable() {
    Attach(true);
}

void ProgressBar::OnDisable() {
    Attach(false);
}

void ProgressBar::OnDestroy() {
    StopListening();
}

void ProgressBar::Attach(bool attach) {
    Link(attach, UIEventServices::OnLevelWin, this, &ProgressBar::Hide);
    Link(attach, UIEventServices::OnStartLevel, this, &ProgressBar::CreateIcons);
}

void ProgressBar::Init(engine::Ptr<Level::LevelManager> manager) {
    // Dropping the old subscription first means that a second Init with the same manager does not
    // count each event twice.
    StopListening();
    _levelManager = manager;
    if (_levelManager) _levelManager->AddEventListener({this, &ProgressBar::OnLevelEvent});
}

void ProgressBar::StopListening() {
    if (_levelManager) _levelManager->RemoveEventListener({this, &ProgressBar::OnLevelEvent});
}

void ProgressBar::OnLevelEvent(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::GetData)) return;
    ++_enemiesCount;
    RestartFill();
}

void ProgressBar::Hide(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {}

void ProgressBar::CreateIcons() {
    if (!_levelManager) _levelManager = Level::LevelManager::Instance();
    if (_progressText) _progressText->SetText("0/" + std::to_string(_startCount));
    RestartFill();
}

float ProgressBar::Ratio() const {
    // No start count means nothing to fill, not a fill of NaN.
    return _startCount > 0 ? static_cast<float>(_enemiesCount) / static_cast<float>(_startCount) : 0.0f;
}

void ProgressBar::RestartFill() {
    StopCoroutine(_fill);
    _fill = {};
    // A coroutine needs an active object, so an inactive bar jumps straight to its new fill.
    if (gameObject().activeInHierarchy()) {
        _fill = StartCoroutine(Fill());
        return;
    }
    _currentFillingBar = Ratio();
    if (_frontProgressBar) _frontProgressBar->SetFillAmount(_currentFillingBar);
}

engine::Routine ProgressBar::Fill() {
    if (_progressText) _progressText->SetText(std::to_string(_enemiesCount) + "/" + std::to_string(_startCount));
    const float from = _currentFillingBar;
    const float to = Ratio();
    for (float t = 0; t < kFillSeconds; t += engine::Time::deltaTime()) {
        // Linear blend: going from 0.2 to 0.4, the fill is 0.3 at 0.175 of the 0.35 seconds.
        if (_frontProgressBar) _frontProgressBar->SetFillAmount(from + (to - from) * (t / kFillSeconds));
        co_await engine::NextFrame{};
    }
    // The loop stops short of the full blend, so the exact target is set here and becomes the
    // start of the next fill.
    _currentFillingBar = to;
    if (_frontProgressBar) _frontProgressBar->SetFillAmount(to);
}

}  // namespace Gorvane::UI
