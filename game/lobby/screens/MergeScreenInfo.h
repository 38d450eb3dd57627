#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class BodyItem;
class SpecialProgressionInfo;

// The texts of the new-best-merge screen: the item's spell, its shown level, the value it raises and
// its level milestones as rows.
class MergeScreenInfo : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kRowLifeSeconds = 0.4f;

    // Fills the panel for `item`, everything still transparent.
    void Fill(const BodyItem& item);
    void Show();
    // Fades out; the rows go.
    void Hide();

    const std::vector<engine::Ptr<SpecialProgressionInfo>>& Rows() const { return _specialProgressions; }

    template <class V>
    void Fields(V& v) {
        v("_spellName", _spellName);
        v("_levelText", _levelText);
        v("_nameOfValue", _nameOfValue);
        v("_perviousValue", _perviousValue);
        v("_currentValue", _currentValue);
        v("_description", _description);
        v("_arrow", _arrow);
        v("_progressionInfoAnchor", _progressionInfoAnchor);
        v("_originProgressionInfo", _originProgressionInfo);
    }

private:
    void FadeLabels(float alpha, float seconds) const;
    void DropRows(float delay);

    engine::Ptr<engine::Text> _spellName;
    engine::Ptr<engine::Text> _levelText;
    engine::Ptr<engine::Text> _nameOfValue;
    engine::Ptr<engine::Text> _perviousValue;
    engine::Ptr<engine::Text> _currentValue;
    engine::Ptr<engine::Text> _description;
    engine::Ptr<engine::Image> _arrow;
    engine::Ptr<engine::Transform> _progressionInfoAnchor;
    engine::Ptr<SpecialProgressionInfo> _originProgressionInfo;
    std::vector<engine::Ptr<SpecialProgressionInfo>> _specialProgressions;
};

}  // namespace Gorvane::Merge
