#pragma once
#include "engine/core/Component.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
class Routine;

// A component with an enabled flag and the lifecycle hooks. Hooks are public virtuals so the engine
// can tell at compile time which ones a class overrides (HookMask.h).
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    virtual void OnTriggerEnter(Ptr<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ptr<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ptr<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Ptr<Collider2D> /*other*/) {}
    virtual void OnTriggerExit2D(Ptr<Collider2D> /*other*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Routines run on this behaviour and stop when its object is deactivated or destroyed.
    // Starting one on an inactive object logs a warning and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    bool started() const { return _started; }

protected:
    Behaviour() { _isBehaviour = true; }

private:
    friend class World;
    bool _enabled = true;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _startQueued = false;
    int _hookSlot[3] = {-1, -1, -1};
};

}  // namespace engine
