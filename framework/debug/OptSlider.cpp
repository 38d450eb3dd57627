/*
 * Maps a slider's 0..1 position onto a SliderOption's range, shows the result as text and passes
 * it to OnChange. Build fixes the range once, and the handler keeps its own copy.
 */
#include "framework/debug/OptSlider.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace HyperFramework::CustomOptions::Types {

void OptSlider::Build(const std::shared_ptr<IBaseOption>& data) {
    _data = std::dynamic_pointer_cast<SliderOption>(data);
    if (!_data) {
        engine::Debug::LogWarning("OptSlider '{0}': no slider descriptor to build from", gameObject().name());
        return;
    }
    const SliderOption& d = *_data;
    if (_label) _label->SetText(d.Label);
    // The ends may come in either order: from 10 to 0 is treated as 0 to 10.
    const float lo = std::min(d.FromVal, d.ToVal);
    const float hi = std::max(d.FromVal, d.ToVal);
    const float span = hi - lo;
    const float start = std::clamp(d.StartVal, lo, hi);

    _onValue = engine::Delegate<void(float)>::Bound(this, [this, lo, span](float v) {
        // For a range of 5 to 15, a position of 0.25 gives 5 + 10 * 0.25 = 7.5, shown as "7.50".
        const float x = lo + span * v;
        if (_viewResultField) _viewResultField->SetText(fmt::format("{:.2f}", x));
        if (_data && _data->OnChange) _data->OnChange(x);
    });
    if (!_slider) return;
    // Added before the start value is set, so a change raised by SetValue also updates the text
    // and reaches OnChange.
    _slider->onValueChanged().AddListener(_onValue);
    // A zero span has one value: the slider rests at its start instead of dividing by zero.
    _slider->SetValue(span > 0 ? (start - lo) / span : 0.0f);
}

void OptSlider::OnDestroy() {
    if (_slider) _slider->onValueChanged().RemoveListener(_onValue);
}

}  // namespace HyperFramework::CustomOptions::Types
