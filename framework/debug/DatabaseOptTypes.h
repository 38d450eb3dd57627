#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "framework/debug/ABaseOption.h"
#include "framework/debug/OptionTypes.h"

namespace HyperFramework::CustomOptions::Types {

// Tuning asset: the widget template of each option kind.
class DatabaseOptTypes : public engine::Object {
public:
    struct OptTypeData {
        OptionType Type = OptionType::Numeric;
        engine::Ptr<ABaseOption> Option;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
            v("Option", Option);
        }
    };

    std::vector<OptTypeData> Data;

    // The first entry of that kind, or none.
    const OptTypeData* Find(OptionType type) const {
        for (const OptTypeData& d : Data)
            if (d.Type == type) return &d;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

}  // namespace HyperFramework::CustomOptions::Types
