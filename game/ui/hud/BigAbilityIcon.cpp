/*
 * Prepares a big and a small ability icon for display and puts them away when the level is won.
 * Enabling records both icon sizes, then resets position, scale, size and captions, and only then
 * links the win event. Hide stops whatever is still running before it deactivates the objects.
 */
#include "game/ui/hud/BigAbilityIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/hud/IconsData.h"

namespace Gorvane::UI {

namespace {

engine::Vector2 SizeOf(const engine::Ptr<engine::Image>& image) {
    const auto rect = image ? image->rectTransform() : engine::Ptr<engine::RectTransform>();
    // A missing image or rect counts as size zero.
    return rect ? rect->sizeDelta() : engine::Vector2(0, 0);
}

void Reset(const engine::Ptr<engine::Image>& image, const engine::Vector2& size) {
    if (!image) return;
    engine::Transform& t = image->transform();
    t.SetLocalPosition(engine::Vector3(0));
    // Scale zero makes the icon invisible while its object stays active.
    t.SetLocalScale(engine::Vector3(0));
    if (const auto rect = image->rectTransform()) rect->SetSizeDelta(size);
}

}  // namespace

void BigAbilityIcon::OnEnable() {
    // The sizes must be read before ResetIcon, which writes them back; the other way round, the
    // first enable would shrink both icons to zero.
    _bigIconStartDeltaSize = SizeOf(_bigIcon);
    _smallIconStartDeltaSize = SizeOf(_smallIcon);
    ResetIcon();
    Attach(true);
}

void BigAbilityIcon::OnDisable() {
    Attach(false);
}

void BigAbilityIcon::Attach(bool attach) {
    Link(attach, UIEventServices::OnLevelWin, this, &BigAbilityIcon::Hide);
}

void BigAbilityIcon::ResetIcon() {
    Reset(_bigIcon, _bigIconStartDeltaSize);
    Reset(_smallIcon, _smallIconStartDeltaSize);
    for (const engine::Ptr<engine::Text>& text : _textAbility)
        if (text) text->SetText("");
}

void BigAbilityIcon::Hide(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    // Stays set from here on, as enabling again does not clear it.
    _isEnd = true;
    for (const engine::Ptr<engine::Text>& text : _textAbility)
        if (text) engine::KillTweens(*text);
    StopAllCoroutines();
    if (_currentImage) {
        // Tweens are killed by target, so the image and its transform each need their own call.
        engine::KillTweens(*_currentImage);
        engine::KillTweens(_currentImage->transform());
    }
    gameObject().SetActive(false);
    // The small icon is switched off separately, so it need not sit under this object.
    if (_smallIcon) _smallIcon->gameObject().SetActive(false);
}

engine::Routine BigAbilityIcon::ArriveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _toTarget = false;
}

engine::Routine BigAbilityIcon::ResetAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ResetIcon();
}

}  // namespace Gorvane::UI
