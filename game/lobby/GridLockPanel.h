#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Merge {

class MergeGridStateManager;

// The panel of a locked grid: its tokens out of the unlock price. Once the price is there and the grid
// is shown, it pays the price and opens the grid by itself. A price of 0 or less counts as paid.
class GridLockPanel : public engine::Behaviour {
public:
    static constexpr float kFillDelay = 0.25f;
    static constexpr float kFillSeconds = 0.25f;
    static constexpr float kUnlockDelay = 0.25f;

    void Init(MergeGridStateManager& stateManager, int cost);
    // `upgrade`: the grid is shown, so a full bar opens it.
    void UpdateView(int currentCount, bool upgrade, bool tutorCall);
    // Pays the price and opens the grid; nothing when the tokens do not cover it.
    void Unlock();

    int Cost() const { return _cost; }

    template <class V>
    void Fields(V& v) {
        v("_mergeGridStateManager", _mergeGridStateManager);
        v("_progressBar", _progressBar);
        v("_progressText", _progressText);
        v("_tokenIcon", _tokenIcon);
        v("_pattern", _pattern);
    }

private:
    int Price() const { return _cost > 0 ? _cost : 0; }
    engine::Routine UnlockAfter(float seconds);
    // Frames the grid's switcher with the grids tutorial once both are there.
    engine::Routine LeadTutorial();

    engine::Ptr<MergeGridStateManager> _mergeGridStateManager;
    engine::Ptr<engine::Image> _progressBar;
    engine::Ptr<engine::Text> _progressText;
    engine::Ptr<engine::Image> _tokenIcon;
    engine::Ptr<engine::Image> _pattern;
    int _cost = 0;
    engine::RoutineHandle _unlock{};
    engine::RoutineHandle _tutorial{};
};

}  // namespace Gorvane::Merge
