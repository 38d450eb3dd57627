#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "framework/debug/ABaseOption.h"

namespace HyperFramework::CustomOptions::Types {

// A row of buttons copied from one template button, which goes once the row is made.
class OptBtns final : public ABaseOption {
public:
    void Build(const std::shared_ptr<IBaseOption>& data) override;

    // The buttons made for the row, in order.
    const std::vector<engine::Ptr<engine::Button>>& buttons() const { return _buttons; }
    const std::shared_ptr<ButtonsHorGroup>& descriptor() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_btnPref", _btnPref);
    }

private:
    engine::Ptr<engine::Button> _btnPref;

    std::shared_ptr<ButtonsHorGroup> _data;
    std::vector<engine::Ptr<engine::Button>> _buttons;
};

}  // namespace HyperFramework::CustomOptions::Types
