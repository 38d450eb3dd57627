/*
 * Declares a screen whose whole run is driven by the timing constants at its top and by a
 * coroutine that starts from an item. The scene parts it works on are reached through Fields,
 * while the rows, the item model and the listening flag are runtime state and are left out of that
 * list. Show and Close are the public way in and out; building, row removal and the final step
 * stay private. ItemModel and Rows let other code look at what is currently on display.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class BodyItem;
class ItemModelContainer;
class SpecialProgressionInfo;

// The screen that presents a merge level's reward when its lock opens: a caption, the item's model
// popping in, its spell texts and level milestones. The close button answers after 1.35 s; on
// closing the model flies off to the hiding point and the buy button is unblocked.
class MergeLevelScreen : public engine::Behaviour {
public:
    static constexpr float kOpenDelay = 0.35f;
    static constexpr float kBackFadeSeconds = 0.25f;
    static constexpr float kTextureAlpha = 0.1f;
    static constexpr float kPopDelay = 0.25f;
    static constexpr float kModelScale = 1.4f;
    static constexpr float kTextFadeSeconds = 0.45f;
    static constexpr float kTapDelay = 0.75f;
    static constexpr float kTapFadeSeconds = 0.25f;
    static constexpr float kCloseFadeSeconds = 0.35f;
    // At 0.4 s this is 0.05 s longer than kCloseFadeSeconds, so a row given this life outlasts a
    // closing fade of 0.35 s.
    static constexpr float kRowLifeSeconds = 0.4f;
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kFlightScale = 0.5f;
    // Shorter than kFlightSeconds by 0.1 s: a scale change and a flight started together end with
    // the scale settled first.
    static constexpr float kFlightScaleSeconds = 0.65f;

    void OnEnable() override;
    void OnDestroy() override;

    void Show(BodyItem& item);
    void Close();

    engine::Ptr<ItemModelContainer> ItemModel() const { return itemModel; }
    // Returns a reference to the live list, so its contents change as the screen builds and drops
    // rows; copy it to keep a snapshot.
    const std::vector<engine::Ptr<SpecialProgressionInfo>>& Rows() const { return _specialProgressions; }

    template <class V>
    void Fields(V& v) {
        v("_back", _back);
        v("_caption", _caption);
        v("_captionText", _captionText);
        v("_texture", _texture);
        v("button", button);
        v("_screen", _screen);
        v("_modelAnchor", _modelAnchor);
        v("_tapText", _tapText);
        v("_hiddingPoint", _hiddingPoint);
        v("_spellName", _spellName);
        v("_description", _description);
        v("_progressionInfoAnchor", _progressionInfoAnchor);
        v("_originProgressionInfo", _originProgressionInfo);
    }

private:
    // The item comes in by value because a coroutine keeps its parameters in its frame; a
    // reference could dangle once the routine has suspended.
    engine::Routine Open(engine::Ptr<BodyItem> item);
    void Build(const BodyItem& item);
    void DropRows(float delay);
    void Finish();

    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::Image> _caption;
    engine::Ptr<engine::Text> _captionText;
    engine::Ptr<engine::RawImage> _texture;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::GameObject> _screen;
    engine::Ptr<engine::Transform> _modelAnchor;
    engine::Ptr<engine::Text> _tapText;
    engine::Ptr<engine::Transform> _hiddingPoint;
    engine::Ptr<engine::Text> _spellName;
    engine::Ptr<engine::Text> _description;
    engine::Ptr<engine::Transform> _progressionInfoAnchor;
    engine::Ptr<SpecialProgressionInfo> _originProgressionInfo;
    std::vector<engine::Ptr<SpecialProgressionInfo>> _specialProgressions;
    engine::Ptr<ItemModelContainer> itemModel;
    bool _listening = false;
};

}  // namespace Gorvane::Merge
