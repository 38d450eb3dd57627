#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/DifficultyType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Gorvane {

class DifficultySelectionManager;
struct DifficultyData;

// One button of the difficulty screen; the manager reuses it from opening to opening.
class DifficultySelector : public engine::Behaviour {
public:
    // Binds the button: a click chooses this button's difficulty.
    void Init(DifficultySelectionManager& manager);
    void SetData(const DifficultyData& data);
    // Pops in to full size; Hide pops out to nothing.
    void Show();
    void Hide();

    DifficultyType CurrentType() const { return _currentType; }
    bool Use() const { return _use; }
    void SetUse(bool use) { _use = use; }

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_icon", _icon);
        v("_rewardText", _rewardText);
    }

private:
    void OnClick();
    void Pop(float first, float firstDuration, float second, float secondDuration, float last,
             float lastDuration);

    engine::Ptr<engine::Button> _button;
    engine::Ptr<engine::Image> _icon;
    engine::Ptr<engine::Text> _rewardText;
    engine::Ptr<DifficultySelectionManager> _difficultySelectionManager;
    DifficultyType _currentType = DifficultyType::Easy;
    bool _use = false;
};

}  // namespace Gorvane
