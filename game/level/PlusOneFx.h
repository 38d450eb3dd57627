#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

// A rising text shown as authored ("+1"), pooled by PlusOneManager.
class PlusOneFx : public engine::Behaviour {
public:
    void OnEnable() override;

    void Show();
    void Hide();

    bool IsShow() const { return _isShow; }

    template <class V>
    void Fields(V& v) {
        v("_text", _text);
    }

private:
    engine::Ptr<engine::Text> _text;
    engine::Vector3 _startPosition{0, 0, 0};
    bool _isShow = false;
};
