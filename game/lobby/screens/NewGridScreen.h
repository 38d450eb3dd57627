#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/lobby/GridType.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class GridToken;

// The screen shown when a grid is bought with tokens: the grid's token model pops in and bobs under
// the grid's name. A grid type without a token entry shows nothing (with a warning).
class NewGridScreen : public engine::Behaviour {
public:
    static constexpr float kStartScale = 0.15f;
    static constexpr float kBobSeconds = 1;
    static constexpr float kNameFadeSeconds = 0.5f;
    static constexpr float kCloseDelay = 1;

    void OnEnable() override;
    void OnDisable() override;

    void Show(GridType type);
    void Close();

    engine::Ptr<engine::GameObject> CurrentToken() const { return _currentToken; }

    template <class V>
    void Fields(V& v) {
        v("_content", _content);
        v("button", button);
        v("_modelAnchor", _modelAnchor);
        v("_tokens", _tokens);
        v("_gridNames", _gridNames);
        v("_gridName", _gridName);
        v("_description", _description);
    }

private:
    engine::Routine EnableCloseAfter(float seconds);
    void Finish();

    engine::Ptr<engine::GameObject> _content;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::Transform> _modelAnchor;
    std::vector<engine::Ptr<GridToken>> _tokens;
    std::vector<std::string> _gridNames;
    engine::Ptr<engine::Text> _gridName;
    engine::Ptr<engine::Text> _description;
    engine::Ptr<engine::GameObject> _currentToken;
};

}  // namespace Gorvane::Merge
