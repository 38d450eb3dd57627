#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/debug/ABaseOption.h"

namespace HyperFramework::CustomOptions::Types {

// A number picker: left and right steps and typed input, clamped to the descriptor's range, reported
// at once or when the apply button is pressed.
class OptNum final : public ABaseOption {
public:
    void Build(const std::shared_ptr<IBaseOption>& data) override;
    // Clamps the value into [min, max], updates the steps and the input, then reports through sendData.
    void ValidateInput(std::int32_t min, std::int32_t max, const std::function<void()>& sendData);
    void OnDestroy() override;

    std::int32_t currValue() const { return _currValue; }
    engine::Ptr<engine::Text> label() const { return _label; }
    engine::Ptr<engine::InputField> inputField() const { return _inputField; }
    engine::Ptr<engine::Button> leftBtn() const { return _leftBtn; }
    engine::Ptr<engine::Button> rightBtn() const { return _rightBtn; }
    engine::Ptr<engine::Button> applyBtn() const { return _applyBtn; }
    const std::shared_ptr<NumericOption>& descriptor() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_label", _label);
        v("_inputField", _inputField);
        v("_leftBtn", _leftBtn);
        v("_rightBtn", _rightBtn);
        v("_applyBtn", _applyBtn);
        v("_applyBtn_label", _applyBtn_label);
    }

private:
    void OnTyped(std::string_view text);
    void Validate();

    engine::Ptr<engine::Text> _label;
    engine::Ptr<engine::InputField> _inputField;
    engine::Ptr<engine::Button> _leftBtn, _rightBtn, _applyBtn;
    engine::Ptr<engine::Text> _applyBtn_label;
    std::int32_t _currValue = 0;
    std::function<void()> _sendData;

    std::shared_ptr<NumericOption> _data;
    engine::Delegate<void()> _onLeft, _onRight, _onApply;
    engine::Delegate<void(const std::string&)> _onEndEdit;
};

}  // namespace HyperFramework::CustomOptions::Types
