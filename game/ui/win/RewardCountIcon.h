#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Gorvane::UI {

// An icon of the boss reward strip with its "xN" count: one per body-item family or token kind.
class RewardCountIcon : public engine::Behaviour {
public:
    void AddCount();
    // Used again for a new win: nothing counted yet.
    void ResetCount() { _count = 0; }
    // A single one shows no count. Pops the icon in.
    void Show();
    void SetSprite(engine::Ptr<engine::Sprite> sprite);
    int Count() const { return _count; }

protected:
    template <class V>
    void IconFields(V& v) {
        v("_icon", _icon);
        v("_counter", _counter);
    }

private:
    engine::Ptr<engine::Image> _icon;
    engine::Ptr<engine::Text> _counter;
    int _count = 0;
};

}  // namespace Gorvane::UI
