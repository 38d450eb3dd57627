#pragma once

namespace engine {

class GameObject;
class Behaviour;
class Object;

// An engine service that the frame loop drives (physics, routines, tweens, ...). One per world,
// created on first use through World::GetSystem<T>(). Systems also hear about objects that
// activate, deactivate, enable, disable and die, so they can drop what they hold for them.
class System {
public:
    virtual ~System() = default;

    // Lower runs first within a phase.
    virtual int order() const { return 0; }

    virtual void FixedStep() {}   // after every FixedUpdate pass
    virtual void PreUpdate() {}   // before Update (input, pointer events)
    virtual void Update() {}      // after Update (routines, navigation, animators)
    virtual void LateUpdate() {}  // after LateUpdate (tweens, camera rig)
    virtual void EndOfFrame() {}  // end of frame, before deferred destruction
    virtual void FrameEnd() {}    // after deferred destruction (flushes)

    virtual void OnActiveChanged(GameObject& /*go*/, bool /*active*/) {}
    virtual void OnEnabledChanged(Behaviour& /*b*/, bool /*enabled*/) {}
    virtual void OnDestroying(Object& /*o*/) {}
};

}  // namespace engine
