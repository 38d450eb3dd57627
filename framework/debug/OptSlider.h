/*
 * Declares the slider widget, whose three UI references come from data through Fields and whose
 * descriptor and handler come from Build. The slider holds only the 0..1 position; the mapped
 * value is not stored, so users of slider() have to convert it themselves.
 */
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/debug/ABaseOption.h"

namespace HyperFramework::CustomOptions::Types {

// A slider over 0..1 mapped onto the descriptor's span, with the value shown to two decimals.
class OptSlider final : public ABaseOption {
public:
    void Build(const std::shared_ptr<IBaseOption>& data) override;
    void OnDestroy() override;

    engine::Ptr<engine::Text> label() const { return _label; }
    engine::Ptr<engine::Slider> slider() const { return _slider; }
    engine::Ptr<engine::Text> viewResultField() const { return _viewResultField; }
    const std::shared_ptr<SliderOption>& descriptor() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_label", _label);
        v("_slider", _slider);
        v("_viewResultField", _viewResultField);
    }

private:
    engine::Ptr<engine::Text> _label;
    engine::Ptr<engine::Slider> _slider;
    // May be null; the handler then skips the text and still reports.
    engine::Ptr<engine::Text> _viewResultField;

    std::shared_ptr<SliderOption> _data;
    // Kept as a member so that OnDestroy can remove what Build added.
    engine::Delegate<void(float)> _onValue;
};

}  // namespace HyperFramework::CustomOptions::Types
