/*
 * Connects an engine toggle to a BoolOption: Build copies the initial state and label to the
 * widget and passes later changes to the descriptor's OnChange, and OnDestroy removes the handler.
 */
#include "framework/debug/OptBool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace HyperFramework::CustomOptions::Types {

void OptBool::Build(const std::shared_ptr<IBaseOption>& data) {
    // Null data and a descriptor of another class both end as null here.
    _data = std::dynamic_pointer_cast<BoolOption>(data);
    if (!_data) {
        engine::Debug::LogWarning("OptBool '{0}': no toggle descriptor to build from", gameObject().name());
        return;
    }
    _toggle = gameObject().GetComponent<engine::Toggle>();
    if (_toggle) {
        _toggle->SetIsOn(_data->ViewAsChecked);  // before the handler: building reports nothing
        _onValue = engine::Delegate<void(bool)>::Bound(this, [this](bool v) {
            if (_data && _data->OnChange) _data->OnChange(v);
        });
        _toggle->onValueChanged().AddListener(_onValue);
    } else {
        engine::Debug::LogWarning("OptBool '{0}': the widget has no toggle", gameObject().name());
    }
    if (_label) _label->SetText(_data->Label);
}

void OptBool::OnDestroy() {
    // The toggle is null if Build stopped early or found none, and then no handler was added.
    if (_toggle) _toggle->onValueChanged().RemoveListener(_onValue);
}

}  // namespace HyperFramework::CustomOptions::Types
