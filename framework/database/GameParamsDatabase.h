/*
 * Groups movement numbers and two asset references in one tuning object. Fields passes each member
 * to a visitor by name and by reference, and the nested structs offer a Fields of their own for
 * the same visitor; game code reads through const accessors.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace HyperFramework::Database {

// Tuning asset: the hero's and the doctors' movement values, and the view-cone and unique-enemy
// assets (their classes belong to the game's tuning assets; held here by reference).
class GameParamsDatabase : public engine::Object {
public:
    struct PlayerParametrData {
        float MaxPlayerSpeed = 0;

        template <class V>
        void Fields(V& v) {
            v("MaxPlayerSpeed", MaxPlayerSpeed);
        }
    };

    // Each number starts at 0, so a field no visitor writes reads as 0 instead of an undefined
    // value.
    struct DoctorParametrData {
        float MaxEscapeSpeed = 0;
        float MinEscapeSpeed = 0;
        float ReturnSpeed = 0;
        float MaxSpeedTime = 0;
        float SpeedReductionRate = 0;
        float ReturnTime = 0;

        template <class V>
        void Fields(V& v) {
            v("MaxEscapeSpeed", MaxEscapeSpeed);
            v("MinEscapeSpeed", MinEscapeSpeed);
            v("ReturnSpeed", ReturnSpeed);
            v("MaxSpeedTime", MaxSpeedTime);
            v("SpeedReductionRate", SpeedReductionRate);
            v("ReturnTime", ReturnTime);
        }
    };

    const PlayerParametrData& PlayerData() const { return _data; }
    const DoctorParametrData& DoctorData() const { return _doctorData; }
    // Typed as the base Object, so a caller has to cast to reach the concrete asset's values, and
    // has to expect an empty pointer when none was assigned.
    const engine::Ptr<engine::Object>& FieldOfViewData() const { return _fieldOfViewData; }
    const engine::Ptr<engine::Object>& UniqueEnemyData() const { return _uniqueEnemyData; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_doctorData", _doctorData);
        v("_fieldOfViewData", _fieldOfViewData);
        v("_uniqueEnemyData", _uniqueEnemyData);
    }

private:
    PlayerParametrData _data;
    DoctorParametrData _doctorData;
    engine::Ptr<engine::Object> _fieldOfViewData;
    engine::Ptr<engine::Object> _uniqueEnemyData;
};

}  // namespace HyperFramework::Database
