#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

// The level's goal caption: eat the monsters, or escape.
class TextTutor : public engine::Behaviour {
public:
    void SetText(int indexMessage);

    template <class V>
    void Fields(V& v) {
        v("_switchableText", _switchableText);
    }

private:
    engine::Ptr<engine::Text> _switchableText;
};
