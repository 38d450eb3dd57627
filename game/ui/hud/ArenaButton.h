#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Gorvane::UI {

// The HUD's arena button before play starts; it fades with the HUD and leaves when play starts.
class ArenaButton : public engine::Behaviour {
public:
    static constexpr float kFade = 0.5f;

    void Hide(bool hide);
    void Hide();
    void OnShowShop() { Hide(true); }
    void OnHideShop() { Hide(false); }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
    }

private:
    void Attach(bool attach);
    engine::Ptr<engine::Image> ButtonImage() const;

    engine::Ptr<engine::Button> _button;
};

}  // namespace Gorvane::UI
