/*
 * Picks the live virtual camera and moves the real camera to it, blending when the choice changes.
 * Virtual cameras and brains join the world's CameraRigSystem when enabled. Its LateUpdate steps
 * each brain, which chooses the live camera, lets the active virtual cameras place themselves,
 * mixes the result into _output and writes that to its own transform and Camera. ReadBodyData and
 * ApplyBodyData translate between a virtual camera's body object and the plain values that Fields
 * visits.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
CameraRigSystem& Rig() {
    return World::Current()->GetSystem<CameraRigSystem>();
}


float SmoothNoise(float t, float seed) {
    // Sum of incommensurate sines: smooth, bounded by 1, repeatable.
    return (std::sin(t * 6.2831853f + seed) * 0.6f + std::sin(t * 14.1592f + seed * 2.3f) * 0.4f);
}
}  // namespace

Vector3 Transposer::Place(const VirtualCamera&, const Vector3& target) const {
    return target + followOffset;
}

Vector3 FramingTransposer::Place(const VirtualCamera& vcam, const Vector3& target) const {
    const Vector3 forward = vcam.transform().rotation() * Vec3::forward;
    return target + trackedObjectOffset - forward * cameraDistance;
}

Vector3 CameraNoise::Offset(float time) const {
    // A frequency gain of 0 alone would freeze the noise at a fixed offset instead of silencing
    // it, so either gain at 0 returns none.
    if (_amplitudeGain == 0 || _frequencyGain == 0) return {0, 0, 0};
    // The stronger wave in SmoothNoise turns once per unit of t, as 6.2831853 is 2 pi, so the
    // frequency gain reads as cycles a second.
    const float t = time * _frequencyGain;
    return Vector3{SmoothNoise(t, 0.3f), SmoothNoise(t, 1.7f), SmoothNoise(t, 4.1f)} * _amplitudeGain;
}

VirtualCamera::VirtualCamera() = default;

void VirtualCamera::SetPriority(int p) {
    _priority = p;
}

Ptr<CameraNoise> VirtualCamera::noise() const {
    return GetComponentInChildren<CameraNoise>(true);
}

void VirtualCamera::ReadBodyData() {
    if (const auto* framing = GetBody<FramingTransposer>()) {
        _bodyKind = BodyKind::Framing;
        _cameraDistance = framing->cameraDistance;
    } else if (const auto* transposer = GetBody<Transposer>()) {
        _bodyKind = BodyKind::Transposer;
        _followOffset = transposer->followOffset;
    } else if (!_body) {
        _bodyKind = BodyKind::None;
    }
}

void VirtualCamera::ApplyBodyData() {
    switch (_bodyKind) {
        case BodyKind::None:
            _body.reset();
            break;
        case BodyKind::Transposer: {
            auto* body = GetBody<Transposer>();
            (body ? *body : SetBody<Transposer>()).followOffset = _followOffset;
            break;
        }
        case BodyKind::Framing: {
            // Updating a body already there keeps its trackedObjectOffset, which Fields does not
            // carry; a new body would start it at zero.
            auto* body = GetBody<FramingTransposer>();
            (body ? *body : SetBody<FramingTransposer>()).cameraDistance = _cameraDistance;
            break;
        }
    }
}

CameraState VirtualCamera::UpdateState() {
    Transform& t = transform();
    // Placing comes before aiming, so that the look direction starts from this step's position.
    // Without both a follow target and a body the position stays as it was.
    if (_follow && _body) t.SetPosition(_body->Place(*this, _follow->position()));
    if (_lookAt) {
        const Vector3 d = _lookAt->position() - t.position();
        if (glm::dot(d, d) > 1e-12f) t.SetRotation(LookRotation(d));
    }
    _state.position = t.position();
    _state.rotation = t.rotation();
    _state.fieldOfView = _fieldOfView;
    return _state;
}

void VirtualCamera::OnEnable() {
    CameraRigSystem& rig = Rig();
    // A fresh stamp on each enable lets the camera enabled last win a tie in priority; changing
    // the priority does not renew it.
    _stamp = rig.nextStamp++;
    rig.cameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    Rig().cameras.Remove(*this);
}

CameraBlendDefinition CameraBlendDefinition::Custom(float time, const AnimationCurve& curve) {
    CameraBlendDefinition blend;
    blend.style = Style::Custom;
    blend.time = time;
    // An empty curve would hold the blend at its start and then jump: blend linearly instead.
    if (curve.length() > 0) blend.customCurve = [curve](float t) { return curve.Evaluate(t); };
    return blend;
}

float CameraBlendDefinition::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
        case Style::Cut:
            return 1;
        case Style::Linear:
            return t;
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Style::HardIn:
            return t * t * t;
        case Style::HardOut:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Style::Custom:
            // The clamp cuts off a curve that overshoots, so the blend stays between its two ends.
            return customCurve ? Mathf::Clamp01(customCurve(t)) : t;
        case Style::EaseInOut:
        default:
            return t * t * (3 - 2 * t);
    }
}

float CameraBrain::blendProgress() const {
    // isBlending() holds only for a duration above 0, which guards the division.
    return isBlending() ? _activeBlend.Evaluate(_blendElapsed / _blendDuration) : 1.0f;
}

Ptr<VirtualCamera> CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    std::as_const(Rig().cameras).ForEach([&best](VirtualCamera& v) {
        if (!v.isActiveAndEnabled()) return;
        if (!best || v.priority() > best->priority() ||
            (v.priority() == best->priority() && v.activationStamp() > best->activationStamp()))
            best = &v;
    });
    return Ptr<VirtualCamera>(best);
}

void CameraBrain::ManualUpdate(float dt) {
    const Ptr<VirtualCamera> live = ChooseLive();
    // With no live camera, the real camera stays where the last step left it.
    if (!live) return;
    if (!(live == _live)) {
        const bool first = !_hasOutput;
        _live = live;
        // Starts from the view shown now, even halfway through another blend, so the picture does
        // not jump. The snapshot is fixed and does not follow the camera being left.
        _from = _output;
        _activeBlend = _defaultBlend;
        _blendElapsed = 0;
        // The first live camera has no earlier output to blend from, so it is taken at once, like
        // a cut.
        _blendDuration =
            (first || _activeBlend.style == CameraBlendDefinition::Style::Cut) ? 0 : _activeBlend.time;
    } else if (isBlending()) {
        // Time counts from the step after the change, so a blend begins at t = 0. With 2 seconds
        // of EaseInOut, 0.5 seconds in gives t = 0.25 and a weight of 0.0625 * 2.5 = 0.156.
        _blendElapsed += dt;
    }
    // Must run before the live state is read below, which would otherwise be a step old.
    Rig().cameras.ForEach([](VirtualCamera& v) {
        if (v.isActiveAndEnabled()) v.UpdateState();
    });
    const CameraState target = live->state();
    if (isBlending()) {
        const float w = blendProgress();
        _output.position = LerpUnclamped(_from.position, target.position, w);
        _output.rotation = Slerp(_from.rotation, target.rotation, w);
        _output.fieldOfView = Mathf::LerpUnclamped(_from.fieldOfView, target.fieldOfView, w);
    } else {
        _output = target;
    }
    _hasOutput = true;

    // The shake is turned into the view's axes and goes to the transform alone. Kept out of
    // _output, it does not leak into the start of the next blend.
    Vector3 shake{0, 0, 0};
    if (Ptr<CameraNoise> n = live->noise(); n && n->isActiveAndEnabled()) shake = n->Offset(Time::time());
    Transform& t = transform();
    t.SetPosition(_output.position + _output.rotation * shake);
    t.SetRotation(_output.rotation);
    if (Ptr<Camera> cam = GetComponent<Camera>()) cam->SetFieldOfView(_output.fieldOfView);
}

void CameraBrain::OnEnable() {
    Rig().brains.Add(*this);
}
void CameraBrain::OnDisable() {
    Rig().brains.Remove(*this);
}

CameraRigSystem::CameraRigSystem() {
    World::Current()->WatchComponents<VirtualCamera>(*this);
    World::Current()->WatchComponents<CameraBrain>(*this);
}

void CameraRigSystem::LateUpdate() {
    const float dt = Time::deltaTime();
    brains.ForEach([dt](CameraBrain& b) { b.ManualUpdate(dt); });
}

// Takes a destroyed camera or brain out of its list, so that a later step does not reach a dead
// object.
void CameraRigSystem::OnDestroying(Object& o) {
    auto& c = static_cast<Component&>(o);  // one of the two kinds watched
    if (IsKind<VirtualCamera>(c.typeId(), c))
        cameras.Remove(static_cast<VirtualCamera&>(c));
    else
        brains.Remove(static_cast<CameraBrain&>(c));
}

}  // namespace engine
