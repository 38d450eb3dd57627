#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

// The coin icons of the win reward panel: they burst out around the panel and fly into the balance
// bar while the extra coins are banked.
class DnaImagePool : public engine::Behaviour {
public:
    static constexpr float kSpread = 200;
    static constexpr float kGrow = 0.65f;
    static constexpr float kBurst = 1;
    static constexpr float kFlight = 0.65f;
    static constexpr float kShrinkDelay = 1.25f;
    static constexpr float kBankDelay = 1.75f;

    // Banks `value` coins (saved, not announced) and starts the flight.
    void Show(float value);
    void MoveToBalance();

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_dnaImages", _dnaImages);
        v("_balancePoint", _balancePoint);
    }

private:
    engine::Routine AnnounceBalanceAfter(float seconds);

    std::vector<engine::Ptr<engine::Image>> _dnaImages;
    engine::Ptr<engine::Transform> _balancePoint;
};

}  // namespace Gorvane::UI
