#include "framework/debug/UIOptions.h"

#include "framework/debug/OptionsCtrl.h"

namespace HyperFramework::CustomOptions {

void UIOptions::AddOption(const OptionGroup& optionGroup) {
    if (OptionsCtrl* panel = _customOptions.get(); panel != nullptr && panel->IsAlive())
        panel->RegGroupOption(optionGroup);
}

void UIOptions::Forget(const OptionsCtrl& controller) {
    if (_customOptions.get() == &controller) _customOptions.reset();
}

}  // namespace HyperFramework::CustomOptions
