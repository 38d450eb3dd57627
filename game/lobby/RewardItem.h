#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::UI {
class NoAds;
}

namespace Gorvane::Merge {

class BodyItem;
class Cell;
class ItemsPool;
class RewardPopUp;

// One reward offer: a copy of an item waiting in a grid cell under a "mm:ss" countdown; a tap opens
// the pop-up, and a watched video there turns the offer into a real item in that cell. The countdown
// stands still while a full-screen lobby screen is up (the pop-up among them), so a video watched
// from the pop-up always pays.
class RewardItem : public engine::Behaviour {
public:
    static constexpr float kPlaceDelay = 0.5f;
    static constexpr float kOfferSeconds = 90;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetCell(const engine::Ptr<Cell>& cell) { _cell = cell; }
    // Takes the item to offer; a copy still shown from an earlier offer goes.
    void WaitShow(const engine::Ptr<BodyItem>& item);
    // With no full-screen screen up, a handed-over item is placed half a second later.
    void SetItem(bool screenShown);
    void OnClick();
    // The pop-up's report of the video.
    void OnCompleted(bool completed);

    engine::Ptr<BodyItem> UsingItem() const { return _usingItem; }
    engine::Ptr<Cell> GetCell() const { return _cell; }
    bool IsLaunch() const { return _isLaunch; }
    float Timer() const { return _timer; }
    engine::Ptr<engine::Text> TimerLabel() const { return _timerText; }
    // "mm:ss" of a number of seconds.
    static std::string TimeText(float seconds);

    template <class V>
    void Fields(V& v) {
        v("_content", _content);
        v("_itemAnchor", _itemAnchor);
        v("_button", _button);
        v("_timerText", _timerText);
        v("_timer", _timer);
        v("_itemsPool", _itemsPool);
        v("noAds", noAds);
        v("_popUp", _popUp);
    }

private:
    engine::Routine Place();
    // Ends the offer: the cell is an ordinary free cell again and the offered copy goes.
    void EndOffer();
    void DropCopy();
    engine::Ptr<ItemsPool> Pool() const;

    engine::Ptr<engine::GameObject> _content;
    engine::Ptr<engine::Transform> _itemAnchor;
    engine::Ptr<Cell> _cell;
    engine::Ptr<engine::Button> _button;
    engine::Ptr<engine::Text> _timerText;
    float _timer = kOfferSeconds;
    engine::Ptr<ItemsPool> _itemsPool;
    engine::Ptr<UI::NoAds> noAds;
    engine::Ptr<RewardPopUp> _popUp;
    bool _isLaunch = false;
    bool _ready = false;
    bool _screenShown = false;
    bool _listening = false;
    engine::Ptr<BodyItem> _bodyItem;
    engine::Ptr<BodyItem> _usingItem;
};

}  // namespace Gorvane::Merge
