#pragma once
#include "engine/core/Ptr.h"
#include "foundation/utils/singletons/SingletonObject.h"
#include "framework/debug/OptionTypes.h"

namespace HyperFramework::CustomOptions {

class OptionsCtrl;

// The entry for every subsystem that offers debug options: groups go to the panel when one exists
// and are dropped otherwise.
class UIOptions : public Tolvic::Utils::Singletons::SingletonObject<UIOptions> {
public:
    // Registers, or replaces by title, a group on the panel; nothing while no panel exists.
    void AddOption(const OptionGroup& optionGroup);
    // The panel; the sequencer sets it once it has made one.
    void SetController(engine::Ptr<OptionsCtrl> controller) { _customOptions = std::move(controller); }
    // Read by the debug console and the sequencer's open entry.
    engine::Ptr<OptionsCtrl> Controller() const { return _customOptions; }
    // A destroyed panel lets go of itself.
    void Forget(const OptionsCtrl& controller);

private:
    friend class Tolvic::Utils::Singletons::SingletonObject<UIOptions>;
    UIOptions() = default;

    engine::Ptr<OptionsCtrl> _customOptions;
};

}  // namespace HyperFramework::CustomOptions
