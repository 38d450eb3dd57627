#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {
class BodyItem;
class GridToken;
}  // namespace Gorvane::Merge

namespace Gorvane::UI {

class BodyItemsIcons;
class TokenIcon;

// The win reward panel's strip of what the bosses and unique enemies gave: one icon per body-item
// family and per token kind, each with its count, under "BOSS REWARD" or "SPECIAL REWARD".
class BossReward : public engine::Behaviour {
public:
    static constexpr const char* kBossCaption = "BOSS REWARD";
    static constexpr const char* kSpecialCaption = "SPECIAL REWARD";
    static constexpr float kCaptionFade = 0.5f;
    static constexpr float kFirstPop = 0.3f;
    static constexpr float kPopInterval = 0.1f;

    void Hide();
    void SetBodyItems(const std::vector<engine::Ptr<Merge::BodyItem>>& items);
    void SetTokens(const std::vector<engine::Ptr<Merge::GridToken>>& tokens);
    void Show();

    const std::vector<engine::Ptr<BodyItemsIcons>>& Icons() const { return _icons; }
    const std::vector<engine::Ptr<TokenIcon>>& TokenIcons() const { return _tokenIcons; }

    template <class V>
    void Fields(V& v) {
        v("_caption", _caption);
        v("_iconsAnchor", _iconsAnchor);
        v("_originIcon", _originIcon);
        v("_originTokenIcon", _originTokenIcon);
    }

private:
    engine::Routine PopIn();
    void SetCaptions(const char* text);

    std::vector<engine::Ptr<engine::Text>> _caption;
    engine::Ptr<engine::Transform> _iconsAnchor;
    engine::Ptr<BodyItemsIcons> _originIcon;
    engine::Ptr<TokenIcon> _originTokenIcon;
    std::vector<engine::Ptr<BodyItemsIcons>> _icons;
    std::vector<engine::Ptr<TokenIcon>> _tokenIcons;
    // Icons of earlier wins, hidden under the anchor and used again before a new one is made: the
    // panel lives for the whole run.
    std::vector<engine::Ptr<BodyItemsIcons>> _spareIcons;
    std::vector<engine::Ptr<TokenIcon>> _spareTokenIcons;
};

}  // namespace Gorvane::UI
