/*
 * Builds the strip of boss rewards in steps: Hide clears the last win, the two setters add icons
 * with their counts, and Show makes them visible. Body items and tokens run through the same
 * templates but keep separate shown and spare lists. Icons move between those lists instead of
 * being destroyed, and they stay at scale zero until Show pops them.
 */
#include "game/ui/win/BossReward.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/GridToken.h"
#include "game/ui/UiMotion.h"
#include "game/ui/win/BodyItemsIcons.h"
#include "game/ui/win/TokenIcon.h"

namespace Gorvane::UI {

namespace {

// The icon of the same kind as `type` in `shown`, or a spare or new one appended to it.
template <class Icon, class Type>
void Count(std::vector<engine::Ptr<Icon>>& shown, std::vector<engine::Ptr<Icon>>& spares,
           const engine::Ptr<Icon>& origin, const engine::Ptr<engine::Transform>& anchor, Type type,
           engine::Ptr<engine::Sprite> sprite, const char* owner) {
    // Items of types A, B, A give two icons: the second A finds the first one's icon and raises
    // its count to 2, and only B adds another.
    bool counted = false;
    for (const engine::Ptr<Icon>& icon : shown)
        if (icon && icon->Type() == type) {
            icon->AddCount();
            counted = true;
        }
    if (counted) return;
    engine::Ptr<Icon> icon;
    // Null spares are dropped on the way, so the loop ends with a live icon or an empty list.
    while (!icon && !spares.empty()) {
        icon = spares.back();
        spares.pop_back();
    }
    if (!icon) {
        if (!origin) {
            engine::Debug::LogWarning("BossReward '{}': no icon template, a reward is not shown", owner);
            return;
        }
        icon = engine::Instantiate(origin, anchor);
        if (!icon) return;
    }
    icon->gameObject().SetActive(true);
    // A spare still carries the count of its earlier use, so it is cleared before the AddCount
    // below brings it to 1.
    icon->ResetCount();
    icon->SetType(type);
    icon->SetSprite(sprite);
    shown.push_back(icon);
    // Scale zero keeps the active icon unseen until its own Show runs.
    icon->transform().SetLocalScale(engine::Vector3(0));
    icon->AddCount();
}

// Hides the shown icons and keeps them as spares.
template <class Icon>
void Retire(std::vector<engine::Ptr<Icon>>& shown, std::vector<engine::Ptr<Icon>>& spares) {
    for (const engine::Ptr<Icon>& icon : shown) {
        if (!icon) continue;
        // A pop still running would go on scaling an icon that is already a spare.
        engine::KillTweens(icon->transform());
        icon->gameObject().SetActive(false);
        spares.push_back(icon);
    }
    shown.clear();
}

}  // namespace

// Call this before the setters: it empties both lists and puts the special caption back, which
// SetBodyItems then replaces. Called after them, it would throw their icons out of the strip.
void BossReward::Hide() {
    for (const engine::Ptr<engine::Text>& caption : _caption)
        if (caption) Fade(*caption, 0, 0);
    SetCaptions(kSpecialCaption);
    Retire(_icons, _spareIcons);
    Retire(_tokenIcons, _spareTokenIcons);
}

void BossReward::SetBodyItems(const std::vector<engine::Ptr<Merge::BodyItem>>& items) {
    SetCaptions(kBossCaption);
    for (const engine::Ptr<Merge::BodyItem>& item : items)
        if (item) Count(_icons, _spareIcons, _originIcon, _iconsAnchor, item->Type(), item->Icon(), name().c_str());
}

// Leaves the caption alone, so a win with tokens only keeps the one set by Hide.
void BossReward::SetTokens(const std::vector<engine::Ptr<Merge::GridToken>>& tokens) {
    for (const engine::Ptr<Merge::GridToken>& token : tokens)
        if (token)
            Count(_tokenIcons, _spareTokenIcons, _originTokenIcon, _iconsAnchor, token->Type(), token->Icon(),
                  name().c_str());
}

void BossReward::Show() {
    FadeAll(_caption, 1, kCaptionFade);
    // The staggered pop needs an active object to run its coroutine; on an inactive one the icons
    // are all shown at once.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(PopIn());
        return;
    }
    for (const auto& icon : _icons)
        if (icon) icon->Show();
    for (const auto& icon : _tokenIcons)
        if (icon) icon->Show();
}

engine::Routine BossReward::PopIn() {
    co_await engine::WaitForSeconds(kFirstPop);
    // Copies: a list may change while the routine waits (a new win's Hide).
    const auto icons = _icons;
    // With two body icons and one token the pops come at about 0.3, 0.4 and 0.5 seconds.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (i > 0) co_await engine::WaitForSeconds(kPopInterval);
        if (icons[i]) icons[i]->Show();
    }
    const auto tokenIcons = _tokenIcons;
    for (std::size_t i = 0; i < tokenIcons.size(); ++i) {
        // The first token skips the wait only when no body icon came before it, as kFirstPop has
        // then just passed.
        if (i > 0 || !icons.empty()) co_await engine::WaitForSeconds(kPopInterval);
        if (tokenIcons[i]) tokenIcons[i]->Show();
    }
}

void BossReward::SetCaptions(const char* text) {
    for (const engine::Ptr<engine::Text>& caption : _caption)
        if (caption) caption->SetText(text);
}

}  // namespace Gorvane::UI
