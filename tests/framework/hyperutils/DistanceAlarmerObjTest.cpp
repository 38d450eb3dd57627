/*
 * Steps a distance alarmer frame by frame while a target is moved along the x axis, and counts the
 * events it sends. It goes from idle to targeting on SetTarget, warns while the target is near,
 * and goes idle again after finishing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/DispatchedType.h"
#include "foundation/observer/ERespond.h"
#include "framework/hyperutils/DistanceAlarmerObj.h"
#include "tests/support/EngineTest.h"

namespace HyperUtils::DistanceAlarmer {
namespace {

class DistanceAlarmerObjTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _alarmer = engine::GameObject::Create("alarmer")->AddComponent<DistanceAlarmerObj>();
        _target = engine::GameObject::Create("target");
        _alarmer->AddEventListener(Tolvic::Observer::ChangedEventHandler(
            [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
                // Start events count as warnings and Finish events as the target being reached.
                if (e.Is(DispatchedType::Process_End_Start)) ++_near;
                if (e.Is(DispatchedType::Process_End_Finish)) ++_touched;
            }));
    }
    void Place(float x) { _target->transform().SetPosition({x, 0, 0}); }

    engine::Ptr<DistanceAlarmerObj> _alarmer;
    engine::Ptr<engine::GameObject> _target;
    int _near = 0, _touched = 0;
};

TEST_F(DistanceAlarmerObjTest, WarnsWhileNearAndFinishesOnceWithinReach) {
    Place(5);
    _alarmer->SetTarget(&_target->transform(), 0.5f);
    Step(3);
    EXPECT_EQ(_near + _touched, 0);
    Place(1.0f);
    Step(4);
    EXPECT_EQ(_near, 4);  // every frame within 1.35 units
    EXPECT_EQ(_touched, 0);
    Place(0.2f);
    // At 0.2, inside the reach of 0.5, this one frame sends both events: the fifth warning and the
    // finish.
    Step();
    EXPECT_EQ(_touched, 1);
    // Back asleep: nothing more until a new target is set.
    Step(3);
    EXPECT_EQ(_near, 5);
    EXPECT_EQ(_touched, 1);
    _alarmer->SetTarget(&_target->transform(), 0.5f);
    Step();
    EXPECT_EQ(_touched, 2);
}

TEST_F(DistanceAlarmerObjTest, SetTargetWhileTargetingIsIgnoredAndALostTargetIsHarmless) {
    Place(5);
    _alarmer->SetTarget(&_target->transform(), 0.5f);
    auto other = engine::GameObject::Create("other");
    // Both objects stand at the origin, so with a reach of 100 this target would finish on the
    // next frame if it were accepted.
    _alarmer->SetTarget(&other->transform(), 100.0f);  // ignored: still targeting the first
    Step();
    EXPECT_EQ(_touched, 0);
    engine::Destroy(_target.get());
    Step(3);
    EXPECT_EQ(_near + _touched, 0);
}

}  // namespace
}  // namespace HyperUtils::DistanceAlarmer
