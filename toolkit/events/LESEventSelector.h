#pragma once
#include <cstdint>
#include <string>

#include "toolkit/events/LESEnumTypes.h"

namespace Quarn::Events::Data {

// Names one enumeration value in editor data, to answer it or to raise it. The value is stored as
// "<full enumeration name>::<member>" and resolved through the event enumeration table.
class LESEventSelector {
public:
    struct SimplifyData {
        std::string enumValue;
        template <class V>
        void Fields(V& v) {
            v("enumValue", enumValue);
        }
    };

    virtual ~LESEventSelector() = default;

    virtual std::int32_t EnumType() const { return GetEnumValue().type; }
    virtual Events::EnumValue GetEnumValue() const;
    virtual std::int64_t EventHashCode() const { return _eventHashCode; }
    // Fixes the id of the selected value; nothing without a value.
    virtual void HashEventCode();
    virtual void OnHashEventCode() {}

    // Selects a value from code.
    template <class E>
    void SetValue(E value) {
        SetValue(LESEnumTypes::ValueOf(value));
    }
    void SetValue(const Events::EnumValue& value);
    void ClearValue() { SetValue(Events::EnumValue{}); }

    template <class V>
    void Fields(V& v) {
        v("simplifyEnumData", simplifyEnumData);
    }

    SimplifyData simplifyEnumData;

protected:
    std::int64_t _eventHashCode = 0;  // 0: not computed; a real id is never 0

private:
    // The text last resolved, so data loaded into simplifyEnumData is read on first use.
    mutable std::string _resolvedText;
    mutable Events::EnumValue _resolved{};
    mutable bool _resolvedOnce = false;
};

}  // namespace Quarn::Events::Data
