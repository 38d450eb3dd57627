#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/debug/OptionTypes.h"

namespace HyperFramework::CustomOptions::Types {

// A widget of one option kind, made from a template and filled from its descriptor.
class ABaseOption : public engine::Behaviour {
public:
    // `data` is the descriptor of this widget's kind, or empty when the group held another class.
    virtual void Build(const std::shared_ptr<IBaseOption>& data) = 0;

protected:
    ABaseOption() = default;
};

}  // namespace HyperFramework::CustomOptions::Types
