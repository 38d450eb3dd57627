#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

// One rising "+value <icon>" text over the hero, pooled by AmountFxManager.
class AmountFx : public engine::Behaviour {
public:
    // spriteIndex: the inline icon (0 coin, 1-4 the grid tokens); difficultyIndex: 0 white, 1 and 2
    // yellow, anything else keeps the colour.
    void Show(float value, int spriteIndex, int difficultyIndex);
    void Hide();

    bool IsShow() const { return _isShow; }

    template <class V>
    void Fields(V& v) {
        v("_text", _text);
    }

private:
    engine::Ptr<engine::Text> _text;
    bool _isShow = false;
};
