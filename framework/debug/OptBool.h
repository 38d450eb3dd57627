/*
 * Declares the on/off widget, whose label reference comes from data through Fields, while Build
 * finds the toggle and stores the descriptor and handler.
 */
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/debug/ABaseOption.h"

namespace HyperFramework::CustomOptions::Types {

// A labelled toggle on the widget's own object.
class OptBool final : public ABaseOption {
public:
    void Build(const std::shared_ptr<IBaseOption>& data) override;
    void OnDestroy() override;

    engine::Ptr<engine::Toggle> toggle() const { return _toggle; }
    engine::Ptr<engine::Text> label() const { return _label; }
    const std::shared_ptr<BoolOption>& descriptor() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_label", _label);
    }

private:
    engine::Ptr<engine::Toggle> _toggle;
    engine::Ptr<engine::Text> _label;

    std::shared_ptr<BoolOption> _data;
    // Kept so that OnDestroy can remove the handler Build added.
    engine::Delegate<void(bool)> _onValue;
};

}  // namespace HyperFramework::CustomOptions::Types
