#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace HyperFramework::Database {

// Tuning asset of follow-camera values; no database kind names it and nothing loads it.
class CamParamsDatabase : public engine::Object {
public:
    engine::Vector3 Rotation{0, 0, 0};
    float CameraDistance = 0;
    float FOV = 0;
    float XDamping = 0;
    float YDamping = 0;
    float ZDamping = 0;
    float ScreenX = 0;
    float ScreenY = 0;
    float DeadZoneWidth = 0;

    template <class V>
    void Fields(V& v) {
        v("Rotation", Rotation);
        v("CameraDistance", CameraDistance);
        v("FOV", FOV);
        v("XDamping", XDamping);
        v("YDamping", YDamping);
        v("ZDamping", ZDamping);
        v("ScreenX", ScreenX);
        v("ScreenY", ScreenY);
        v("DeadZoneWidth", DeadZoneWidth);
    }
};

}  // namespace HyperFramework::Database
