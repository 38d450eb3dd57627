#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/services/ServicesForward.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Gorvane::UI {

class IconsData;

// A pair of ability icons (big and small) with their captions, cleared when enabled and put away when
// the level is won.
class BigAbilityIcon : public engine::Behaviour {
public:
    static constexpr float kTargetSeconds = 0.65f;
    static constexpr float kResetSeconds = 0.15f;

    void ResetIcon();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    bool IsEnd() const { return _isEnd; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_bigIcon", _bigIcon);
        v("_smallIcon", _smallIcon);
        v("_iconsData", _iconsData);
        v("_textAbility", _textAbility);
        v("_currentSprite", _currentSprite);
        v("_currentImage", _currentImage);
        v("_target", _target);
        v("_position", _position);
    }

private:
    void Attach(bool attach);
    // Ends the flight to the target after its time.
    engine::Routine ArriveAfter(float seconds);
    engine::Routine ResetAfter(float seconds);

    engine::Ptr<engine::Image> _bigIcon;
    engine::Ptr<engine::Image> _smallIcon;
    engine::Ptr<IconsData> _iconsData;
    std::vector<engine::Ptr<engine::Text>> _textAbility;
    engine::Ptr<engine::Sprite> _currentSprite;
    engine::Ptr<engine::Image> _currentImage;
    bool _toTarget = false;
    bool _isEnd = false;
    engine::Vector2 _bigIconStartDeltaSize{0, 0};
    engine::Vector2 _smallIconStartDeltaSize{0, 0};
    engine::Ptr<engine::GameObject> _target;
    float _position = 0;
};

}  // namespace Gorvane::UI
