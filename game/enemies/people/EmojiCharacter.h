#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

namespace Gorvane::Unit::Characters {

// An emoji that pops up over a person's head and goes away; one at a time.
class EmojiCharacter : public engine::Behaviour {
public:
    static constexpr float kLowHeight = 0.5f;
    static constexpr float kTopHeight = 1.65f;
    static constexpr float kShowHeight = 1.5f;

    // Shows the index-th sprite of the label's emoji sheet; nothing while one is showing.
    void Show(int index);

    bool IsShow() const { return _isShow; }
    const engine::Ptr<engine::Text>& EmojiText() const { return _emojiText; }

    template <class V>
    void Fields(V& v) {
        v("_emojiText", _emojiText);
    }

private:
    void Hidden();

    engine::Ptr<engine::Text> _emojiText;
    bool _isShow = false;
};

}  // namespace Gorvane::Unit::Characters
