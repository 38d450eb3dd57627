/*
 * Gives the sequencer's states their shared default behaviour: a single deferred call run on the
 * next frame update, and log messages for reports or parameters a state does not handle.
 */
#include "framework/phaser/ABase_phaser.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "foundation/utils/TypeName.h"
#include "framework/phaser/PhaserObj.h"

namespace HyperFramework::Phaser {

void ABase_phaser::OnFrameUpdate() {
    if (!_onceCallOnUpdate) return;
    // Taken before the call: a call queued from inside it is dropped as well.
    auto call = std::move(_onceCallOnUpdate);
    call();
    _onceCallOnUpdate = nullptr;
}

void ABase_phaser::PreformOnceUpdateCall(std::function<void()> call) {
    _onceCallOnUpdate = std::move(call);
}

void ABase_phaser::IgnoredEnd(const char* end) const {
    // typeid on the dereferenced object yields the dynamic type, so the warning names the concrete
    // state, not this base.
    engine::Debug::LogWarning("PHASER: a {0} reported in the state {1} is ignored", end,
                              Tolvic::Utils::FullTypeName(typeid(*this)));
}

void ABase_phaser::NotImplemented(const char* state) const {
    engine::Debug::LogError("{0}: entering with parameters is not implemented", state);
}

}  // namespace HyperFramework::Phaser
