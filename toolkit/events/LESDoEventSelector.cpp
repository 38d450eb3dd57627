/*
 * Raises the selected value on the hub that eventLevel picks relative to the given one; when there
 * is no such hub, nothing is raised.
 */
#include "toolkit/events/LESDoEventSelector.h"

#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESUtils.h"

namespace Quarn::Events::Data {

void LESDoEventSelector::DoEvent(const engine::Ptr<LESAggregator>& hub) const {
    if (auto target = Utils::LESUtils::GetAggregatorByEventLevel(hub, eventLevel))
        target->InvokeEnumEvent(GetEnumValue());
}

void LESDoEventSelector::DoEventByHashCode(const engine::Ptr<LESAggregator>& hub) const {
    // Relies on HashEventCode having run with a value selected; until then the stored id is 0,
    // which no real event has.
    if (auto target = Utils::LESUtils::GetAggregatorByEventLevel(hub, eventLevel))
        target->InvokeEnumEventRecurcive(EventHashCode());
}

}  // namespace Quarn::Events::Data
