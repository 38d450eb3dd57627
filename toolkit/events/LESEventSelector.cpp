/*
 * Resolves the selector's stored text to an enumeration value, caches the result, and derives the
 * event id from it on request. SetValue does not refresh that id, so HashEventCode has to follow a
 * change of value.
 */
#include "toolkit/events/LESEventSelector.h"

#include "engine/core/Debug.h"
#include "toolkit/events/LESAggregator.h"

namespace Quarn::Events::Data {

Events::EnumValue LESEventSelector::GetEnumValue() const {
    // Parsing is repeated only when the text differs, so unknown text warns once. The enumeration
    // must be registered before the first read, because a failed result is cached too.
    if (!_resolvedOnce || _resolvedText != simplifyEnumData.enumValue) {
        _resolvedOnce = true;
        _resolvedText = simplifyEnumData.enumValue;
        _resolved = {};
        if (!_resolvedText.empty() && !LESEnumTypes::Parse(_resolvedText, _resolved)) {
            _resolved = {};
            engine::Debug::LogWarning("Unknown local event value \"{0}\": the selector stays empty",
                                      _resolvedText);
        }
    }
    return _resolved;
}

void LESEventSelector::SetValue(const Events::EnumValue& value) {
    simplifyEnumData.enumValue = LESEnumTypes::Format(value);
    _resolvedText = simplifyEnumData.enumValue;
    // Kept directly, so a value whose type has no registered name still works although its text is
    // empty.
    _resolved = value;
    _resolvedOnce = true;
}

void LESEventSelector::HashEventCode() {
    const Events::EnumValue v = GetEnumValue();
    // Without a value, neither the stored id nor the hook is touched.
    if (!v) return;
    _eventHashCode = LESAggregator::EventIdOf(v);
    OnHashEventCode();
}

}  // namespace Quarn::Events::Data
