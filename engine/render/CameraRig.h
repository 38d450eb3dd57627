#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/DenseList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflect.h"

namespace engine {

class Camera;
class VirtualCamera;

// Where a virtual camera wants the real camera to be.
struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

// The positioning stage of a virtual camera.
class CameraBody {
public:
    virtual ~CameraBody() = default;
    // Position for a follow target; the virtual camera's own placement when it has none.
    virtual Vector3 Place(const VirtualCamera& vcam, const Vector3& target) const = 0;
};

// Keeps a fixed world offset from the follow target.
class Transposer final : public CameraBody {
public:
    Vector3 followOffset{0, 0, -10};
    Vector3 Place(const VirtualCamera& vcam, const Vector3& target) const override;
};

// Frames the target from `cameraDistance` behind it along the camera's own forward.
class FramingTransposer final : public CameraBody {
public:
    float cameraDistance = 10;
    Vector3 trackedObjectOffset{0, 0, 0};
    Vector3 Place(const VirtualCamera& vcam, const Vector3& target) const override;
};

// Shake on a virtual camera: an offset of up to `amplitudeGain` units that varies `frequencyGain`
// times a second. Silent while both gains are 0.
class CameraNoise : public Behaviour {
public:
    float amplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float g) { _amplitudeGain = g; }
    float frequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float g) { _frequencyGain = g; }
    // Offset at a time; deterministic.
    Vector3 Offset(float time) const;

    template <class V>
    void Fields(V& v) {
        v("amplitudeGain", _amplitudeGain);
        v("frequencyGain", _frequencyGain);
    }

private:
    float _amplitudeGain = 0;
    float _frequencyGain = 0;
};

// A camera placement the brain can cut or blend to. The live camera is the enabled, active one of
// highest priority; among equals the one activated last.
class VirtualCamera : public Behaviour {
public:
    VirtualCamera();

    int priority() const { return _priority; }
    void SetPriority(int p);
    Ptr<Transform> follow() const { return _follow; }
    void SetFollow(Ptr<Transform> t) { _follow = t; }
    Ptr<Transform> lookAt() const { return _lookAt; }
    void SetLookAt(Ptr<Transform> t) { _lookAt = t; }
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float f) { _fieldOfView = f; }

    CameraBody* body() const { return _body.get(); }
    template <class T>
    T* GetBody() const {
        return dynamic_cast<T*>(_body.get());
    }
    template <class T>
    T& SetBody() {
        auto b = std::make_unique<T>();
        T& ref = *b;
        _body = std::move(b);
        return ref;
    }
    void ClearBody() { _body.reset(); }
    Ptr<CameraNoise> noise() const;

    // Moves the virtual camera's own transform to where it wants to be and returns that state.
    CameraState UpdateState();
    const CameraState& state() const { return _state; }
    std::uint64_t activationStamp() const { return _stamp; }

    void OnEnable() override;
    void OnDisable() override;

    // Editor data: "body" is "None", "Transposer" or "Framing"; the body's values beside it.
    ENGINE_NESTED_ENUM(BodyKind, std::int32_t, None, Transposer, Framing)
    template <class V>
    void Fields(V& v) {
        // The body's live values are the fields' values: a clone or a write-back of a running camera
        // keeps what game code set on its body.
        ReadBodyData();
        v("priority", _priority);
        v("follow", _follow);
        v("lookAt", _lookAt);
        v("fieldOfView", _fieldOfView);
        v("body", _bodyKind);
        v("cameraDistance", _cameraDistance);
        v("followOffset", _followOffset);
        ApplyBodyData();
    }

private:
    friend DenseSlot& DenseSlotOf(VirtualCamera& v, DefaultDenseTag) { return v._slot; }
    void ReadBodyData();
    // Makes the body the fields describe; a body of that kind already there is kept and updated.
    void ApplyBodyData();

    DenseSlot _slot;  // its place among the rig's cameras
    int _priority = 10;
    Ptr<Transform> _follow;
    Ptr<Transform> _lookAt;
    float _fieldOfView = 60;
    std::unique_ptr<CameraBody> _body;
    CameraState _state;
    std::uint64_t _stamp = 0;
    BodyKind _bodyKind = BodyKind::None;
    float _cameraDistance = 10;
    Vector3 _followOffset{0, 0, -10};
};

// How the brain moves from one live camera to the next.
struct CameraBlendDefinition {
    ENGINE_NESTED_ENUM(Style, std::int32_t, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)
    Style style = Style::EaseInOut;
    float time = 2;
    // Progress over normalised time for Style::Custom (an editor curve); linear when empty.
    std::function<float(float)> customCurve;

    // A custom blend of `time` seconds along an editor curve over 0..1 (linear when it has no keys).
    static CameraBlendDefinition Custom(float time, const AnimationCurve& curve);

    float Evaluate(float t) const;
};

// Drives the real camera on its object from the live virtual camera, blending on changes.
class CameraBrain : public Behaviour {
public:
    const CameraBlendDefinition& defaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlendDefinition b) { _defaultBlend = std::move(b); }
    Ptr<VirtualCamera> activeVirtualCamera() const { return _live; }
    // Frame times summed in float fall a hair short of the blend time: allow for it.
    bool isBlending() const { return _blendDuration > 0 && _blendElapsed < _blendDuration - 1e-4f; }
    // 0 at the start of a blend, 1 when done (1 when not blending).
    float blendProgress() const;
    const CameraState& output() const { return _output; }

    // One rig step (the rig system calls it every late frame).
    void ManualUpdate(float dt);

    void OnEnable() override;
    void OnDisable() override;

    // Editor data: the default blend's style and time, and its curve for the Custom style.
    template <class V>
    void Fields(V& v) {
        v("defaultBlendStyle", _defaultBlend.style);
        v("defaultBlendTime", _defaultBlend.time);
        v("defaultBlendCurve", _defaultBlendCurve);
        if (_defaultBlendCurve.length() > 0)
            _defaultBlend.customCurve = CameraBlendDefinition::Custom(0, _defaultBlendCurve).customCurve;
    }

private:
    friend DenseSlot& DenseSlotOf(CameraBrain& b, DefaultDenseTag) { return b._slot; }
    Ptr<VirtualCamera> ChooseLive() const;

    DenseSlot _slot;  // its place among the rig's brains
    CameraBlendDefinition _defaultBlend;
    AnimationCurve _defaultBlendCurve;
    CameraBlendDefinition _activeBlend;
    Ptr<VirtualCamera> _live;
    CameraState _from;
    CameraState _output;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    bool _hasOutput = false;
};

// Steps every brain after LateUpdate, so the rig sees where its targets moved this frame.
class CameraRigSystem final : public System {
public:
    CameraRigSystem();
    int order() const override { return 100; }
    void LateUpdate() override;
    void OnDestroying(Object& o) override;

    DenseList<VirtualCamera> cameras;
    DenseList<CameraBrain> brains;
    std::uint64_t nextStamp = 1;
};

}  // namespace engine
