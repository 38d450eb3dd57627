#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace HyperFramework::UIScreens {

// The goal banner: slides in from the left with its text, stays 2 s, leaves to the right.
class TargetMessage : public engine::Behaviour {
public:
    static constexpr float kShownSeconds = 2;

    // true hides the message object, false shows it.
    void DeactivateGO(bool val);
    void ShowMessage(const std::string& mess);
    void HideMessage();

    template <class V>
    void Fields(V& v) {
        v("_back", _back);
        v("_messContainer", _messContainer);
        v("_ui_tField", _ui_tField);
    }

private:
    void SetEdgesX(float x);

    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::RectTransform> _messContainer;
    engine::Ptr<engine::Text> _ui_tField;
};

}  // namespace HyperFramework::UIScreens
