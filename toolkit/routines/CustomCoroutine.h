#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "toolkit/routines/RoutineWait.h"

namespace engine {
class Transform;
}

namespace Quarn {

// A stoppable timed routine run by a behaviour, with a continuation for its own end. Handles are
// shared: the running body keeps its handle alive, as a caller may drop it after starting.
class CustomCoroutine : public std::enable_shared_from_this<CustomCoroutine> {
public:
    // Makes a fresh routine for each launch, so a relaunch runs the steps again from the start.
    using RoutineBody = std::function<engine::Routine(std::shared_ptr<CustomCoroutine>)>;
    using Callback = std::function<void()>;

    static std::shared_ptr<CustomCoroutine> Create(engine::Ptr<engine::Behaviour> rootComponent);

    CustomCoroutine& SetRoutine(RoutineBody body);
    CustomCoroutine& Launch();
    // Follows the engine's own record, so a routine dropped with its owner's object reads as ended.
    bool IsRunning() const;
    engine::RoutineHandle ActiveCoroutine() const {
        return IsRunning() ? _activeCoroutine : engine::RoutineHandle{};
    }
    CustomCoroutine& ContinueWith(Callback callback);
    // Ends the routine without its continuation.
    void Stop();
    // The last step of every body: the continuation, then the handle is idle.
    void OnRoutineEnd();

    const engine::Ptr<engine::Behaviour>& rootComponent() const { return _rootComponent; }

    // Bodies for SetRoutine.
    static RoutineBody DoWait(float time);
    static RoutineBody DoWaitFrames(int frames);
    static RoutineBody DoFor(int count, std::function<RoutineWait()> step);
    static RoutineBody DoLerpCustomCo(float duration, std::function<void(float)> action);
    static RoutineBody DoLerpCustomCo(float duration, std::function<RoutineWait(float)> step);
    static RoutineBody DoLerpPositionCo(engine::Ptr<engine::Transform> target, float duration,
                                        engine::Vector3 from, engine::Vector3 to);
    static RoutineBody DoLerpPositionLocalCo(engine::Ptr<engine::Transform> target, float duration,
                                             engine::Vector3 from, engine::Vector3 to);
    static RoutineBody DoLerpScaleLocalCo(engine::Ptr<engine::Transform> target, float duration,
                                          engine::Vector3 from, engine::Vector3 to);
    static RoutineBody DoLerpRotationCo(engine::Ptr<engine::Transform> target, float duration,
                                        engine::Quaternion from, engine::Quaternion to);
    static RoutineBody DoLerpRotationLocalCo(engine::Ptr<engine::Transform> target, float duration,
                                             engine::Quaternion from, engine::Quaternion to);

    explicit CustomCoroutine(engine::Ptr<engine::Behaviour> rootComponent) : _rootComponent(rootComponent) {}

private:
    Callback _continueWith;
    engine::Ptr<engine::Behaviour> _rootComponent;
    RoutineBody _coroutine;
    engine::RoutineHandle _activeCoroutine{};
};

// Normalised linear interpolation of two rotations along the shorter arc, t clamped to 0..1.
engine::Quaternion Nlerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);

}  // namespace Quarn
