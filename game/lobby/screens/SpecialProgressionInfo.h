#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

// One row of an item's level milestones on the item screens: the level it is reached at, coloured by
// its place in the list, and its text, lit once the item's level gets there.
class SpecialProgressionInfo : public engine::Behaviour {
public:
    // A row index past the colours takes the last colour.
    void Init(int level, const std::string& description, int indexColor);
    void CheckActive(int level);
    void Show(float duration);
    void Hide(float duration);
    void Disable(float delay);
    void WaitDestroy(float delay);

    int TargetLevel() const { return _targetLevel; }

    template <class V>
    void Fields(V& v) {
        v("_levelColors", _levelColors);
        v("_activeColor", _activeColor);
        v("_lockColor", _lockColor);
        v("_bar", _bar);
        v("_levelBar", _levelBar);
        v("_levelValue", _levelValue);
        v("_level", _level);
        v("_description", _description);
    }

private:
    void FadeAll(float alpha, float duration) const;

    std::vector<engine::Color> _levelColors;
    engine::Color _activeColor = engine::Color::White();
    engine::Color _lockColor = engine::Color::White();
    engine::Ptr<engine::Image> _bar;
    engine::Ptr<engine::Image> _levelBar;
    engine::Ptr<engine::Text> _levelValue;
    engine::Ptr<engine::Text> _level;
    engine::Ptr<engine::Text> _description;
    int _targetLevel = 0;
};

}  // namespace Gorvane::Merge
