#pragma once
// Plain descriptors of debug options: code anywhere describes a group with these and hands it to
// UIOptions; the panel turns each into a widget of its kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Reflect.h"

namespace HyperFramework::CustomOptions {

namespace Types {
ENGINE_ENUM(OptionType, std::int32_t, Numeric = 0, Slider = 1, Bool = 2, ButtonGroup = 3)
}  // namespace Types

class IBaseOption {
public:
    virtual ~IBaseOption() = default;
    virtual Types::OptionType Type() const = 0;
};

// A number picker: left and right steps, typed input and, when ApplyBtnName is set, an apply button.
class NumericOption final : public IBaseOption {
public:
    NumericOption(std::string label, std::int32_t initialValue, std::int32_t minValue, std::int32_t maxValue,
                  std::function<void(std::int32_t)> onChange, std::string applyButtonName = {})
        : Label(std::move(label)),
          OnChange(std::move(onChange)),
          ValStart(initialValue),
          ValMin(minValue),
          ValMax(maxValue),
          ApplyBtnName(std::move(applyButtonName)) {}
    Types::OptionType Type() const override { return Types::OptionType::Numeric; }

    std::string Label;
    std::function<void(std::int32_t)> OnChange;
    std::int32_t ValStart, ValMin, ValMax;
    std::string ApplyBtnName;
};

class SliderOption final : public IBaseOption {
public:
    SliderOption(std::string label, float startVal, float fromVal, float toVal,
                 std::function<void(float)> onChange)
        : Label(std::move(label)),
          StartVal(startVal),
          FromVal(fromVal),
          ToVal(toVal),
          OnChange(std::move(onChange)) {}
    Types::OptionType Type() const override { return Types::OptionType::Slider; }

    std::string Label;
    float StartVal, FromVal, ToVal;
    std::function<void(float)> OnChange;
};

class BoolOption final : public IBaseOption {
public:
    BoolOption(std::string label, bool viewAsChecked, std::function<void(bool)> onChange)
        : ViewAsChecked(viewAsChecked), Label(std::move(label)), OnChange(std::move(onChange)) {}
    Types::OptionType Type() const override { return Types::OptionType::Bool; }

    bool ViewAsChecked;
    std::string Label;
    std::function<void(bool)> OnChange;
};

struct ButtonStr {
    std::string Label;
    std::function<void()> OnClick;
};

class ButtonsHorGroup final : public IBaseOption {
public:
    explicit ButtonsHorGroup(std::vector<ButtonStr> buttons) : Buttons(std::move(buttons)) {}
    Types::OptionType Type() const override { return Types::OptionType::ButtonGroup; }

    std::vector<ButtonStr> Buttons;
};

// A titled group; the title is its key on the panel. Descriptors are shared: the widgets keep
// calling their callbacks after the group record is gone.
struct OptionGroup {
    std::string IdTitle;
    std::vector<std::shared_ptr<IBaseOption>> Options;
};

}  // namespace HyperFramework::CustomOptions
