#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/debug/DatabaseOptTypes.h"
#include "framework/debug/OptBool.h"
#include "framework/debug/OptBtns.h"
#include "framework/debug/OptNum.h"
#include "framework/debug/OptSlider.h"

namespace HyperFramework::CustomOptions {

// One titled group view on the options panel: a widget per descriptor, in order.
class Option : public engine::Behaviour {
public:
    void Build(const std::string& title, const std::vector<std::shared_ptr<IBaseOption>>& options);

    void AddBoolOption(const std::shared_ptr<BoolOption>& d, Types::OptBool& widget) { widget.Build(d); }
    void AddNumericOption(const std::shared_ptr<NumericOption>& d, Types::OptNum& widget) { widget.Build(d); }
    void AddBtnsOption(const std::shared_ptr<ButtonsHorGroup>& d, Types::OptBtns& widget) { widget.Build(d); }
    void AddSliderOption(const std::shared_ptr<SliderOption>& d, Types::OptSlider& widget) {
        widget.Build(d);
    }

    int countOptions() const { return _countOptions; }
    engine::Ptr<engine::Text> titleLabel() const { return _title_tField; }
    // The widgets made so far, in order.
    const std::vector<engine::Ptr<Types::ABaseOption>>& widgets() const { return _widgets; }

    template <class V>
    void Fields(V& v) {
        v("_database_types", _database_types);
        v("_title_tField", _title_tField);
        v("_contentContainer", _contentContainer);
        v("_delimiter", _delimiter);
    }

private:
    engine::Ptr<Types::DatabaseOptTypes> _database_types;
    engine::Ptr<engine::Text> _title_tField;
    engine::Ptr<engine::Transform> _contentContainer;
    engine::Ptr<engine::GameObject> _delimiter;
    int _countOptions = 0;
    std::vector<engine::Ptr<Types::ABaseOption>> _widgets;
};

}  // namespace HyperFramework::CustomOptions
