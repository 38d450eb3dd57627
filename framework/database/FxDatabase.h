/*
 * Holds effect templates and one batching rule as plain data. A visitor fills or reads the private
 * members through Fields, and other code sees them through const accessors.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "framework/managers/FxType.h"

namespace HyperFramework::Database {

// Tuning asset: effect templates by kind, and how the delayed kinds are batched.
class FxDatabase : public engine::Object {
public:
    // The member FxType hides the enum of the same name inside this struct, hence the leading ::
    // on the type.
    struct FxData {
        engine::Ptr<engine::GameObject> FxGo;
        ::FxType FxType = ::FxType::None;

        template <class V>
        void Fields(V& v) {
            v("FxGo", FxGo);
            v("FxType", FxType);
        }
    };

    // One delay and one per-frame limit are shared by all the kinds listed in FxTypes.
    struct FxDelayed {
        float Delay = 0;
        std::int32_t MaxCallsDuringFrame = 0;
        std::vector<::FxType> FxTypes;

        template <class V>
        void Fields(V& v) {
            v("Delay", Delay);
            v("MaxCallsDuringFrame", MaxCallsDuringFrame);
            v("FxTypes", FxTypes);
        }
    };

    const std::vector<FxData>& Data() const { return _data; }
    const FxDelayed& DelayedFx() const { return _fx_delayed; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_fx_delayed", _fx_delayed);
    }

private:
    std::vector<FxData> _data;
    FxDelayed _fx_delayed;
};

}  // namespace HyperFramework::Database
