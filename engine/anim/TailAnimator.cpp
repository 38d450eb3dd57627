#include "engine/anim/TailAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Turns `dir` toward `ref` until it is at most `limitDeg` away from it (both unit vectors).
Vector3 LimitAngle(const Vector3& dir, const Vector3& ref, float limitDeg) {
    if (limitDeg >= 180) return dir;
    const float angle = Angle(ref, dir);
    if (angle <= limitDeg || angle < 1e-4f) return dir;
    Vector3 axis = glm::cross(ref, dir);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any perpendicular axis will do, picked the same way every time.
        axis = glm::cross(ref, std::abs(ref.y) < 0.99f ? Vec3::up : Vec3::right);
    }
    return Normalized(AngleAxis(std::max(0.0f, limitDeg), Normalized(axis)) * ref);
}

// Share of the way to the goal covered in `dt` at a per-60-Hz-frame rate, so results do not depend
// on how a second is cut into frames more than necessary.
float Approach(float ratePerFrame, float dt) {
    const float r = Mathf::Clamp(ratePerFrame, 0.0f, 1.0f);
    if (r >= 1) return 1;
    return 1 - std::pow(1 - r, dt * 60.0f);
}
}  // namespace

void TailAnimator::SetBones(std::vector<Ptr<Transform>> bones) {
    _bones = std::move(bones);
    _captured = false;
    Capture();
}

void TailAnimator::Start() {
    if (!_captured) Capture();
}

void TailAnimator::Capture() {
    if (_bones.empty()) {
        Transform* t = StartBone ? StartBone.get() : &transform();
        while (t) {
            _bones.emplace_back(t);
            t = t->childCount() > 0 ? t->GetChild(0).get() : nullptr;
        }
    }
    _restLocal.clear();
    _restRotation.clear();
    for (const Ptr<Transform>& b : _bones) {
        if (!b) continue;
        _restLocal.push_back(b->localPosition());
        _restRotation.push_back(b->localRotation());
    }
    if (_restLocal.size() != _bones.size() || _bones.size() < 2) {
        Debug::LogWarning(
            "TailAnimator on {0}: the chain needs at least two live bones; the tail stays still", name());
        _bones.clear();
    }
    _pos.assign(_bones.size(), Vector3(0));
    _scratch.assign(_bones.size(), Vector3(0));
    _captured = true;
    _fresh = true;
    _ikFresh = true;
    ApplyIKLimits();
}

void TailAnimator::ResetPose() {
    _fresh = true;
    _ikFresh = true;
}

float TailAnimator::IKLimitAt(std::size_t bone) const {
    if (bone < IKLimitSettings.size()) {
        const IKBoneSettings& s = IKLimitSettings[bone];
        return s.UseInChain ? std::max(0.0f, s.AngleLimit) : 0.0f;
    }
    return IKAutoAngleLimits ? std::max(0.0f, IKAutoAngleLimit) : 180.0f;
}

void TailAnimator::ApplyIKLimits() {
    _limits.resize(_bones.empty() ? 0 : _bones.size() - 1);
    for (std::size_t i = 0; i < _limits.size(); ++i)
        _limits[i] = IKLimitAt(i);
}

float TailAnimator::LengthAt(int bone) const {
    float m = LengthMultiplier;
    if (UseLengthMulCurve && _bones.size() > 1)
        m *= LengthMulCurve.Evaluate(static_cast<float>(bone) / static_cast<float>(_bones.size() - 1));
    return m;
}

void TailAnimator::LateUpdate() {
    Simulate(Time::deltaTime());
}

void TailAnimator::Simulate(float dt) {
    if (!_captured) Capture();
    const std::size_t n = _bones.size();
    if (n < 2) return;
    // Nothing below destroys objects, so each bone is looked up once.
    _live.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        _live[i] = _bones[i].get();
        if (!_live[i]) return;  // a bone went away with its object; the tail stops
    }
    const std::vector<Transform*>& bones = _live;

    // The animated pose: rest rotations, lengths scaled by the multiplier.
    for (std::size_t i = 0; i < n; ++i) {
        Transform& b = *bones[i];
        b.SetLocalRotation(_restRotation[i]);
        if (i > 0) b.SetLocalPosition(_restLocal[i] * LengthAt(static_cast<int>(i)));
    }
    std::vector<Vector3>& goal = _scratch;
    for (std::size_t i = 0; i < n; ++i)
        goal[i] = bones[i]->position();

    if (_fresh) {
        _pos = goal;
        _fresh = false;
    }
    // Trail behind the animated pose with springy lag.
    const float follow = Approach(ReactionSpeed, dt);
    _pos[0] = goal[0];
    for (std::size_t i = 1; i < n; ++i) {
        Vector3 g = goal[i];
        if (Gravity != Vector3(0)) {
            const float w = UseGravityCurve
                                ? GravityCurve.Evaluate(static_cast<float>(i) / static_cast<float>(n - 1))
                                : 1;
            g += Gravity * w * static_cast<float>(i) / static_cast<float>(n - 1);
        }
        _pos[i] += (g - _pos[i]) * follow;
    }
    // Keep lengths (with some stretch) and the angle limit, from the root outward.
    Quaternion bend{1, 0, 0, 0};  // how far the previous segment turned from its animated direction
    const float maxStretch = 1 + std::max(0.0f, MaxStretching);
    for (std::size_t i = 1; i < n; ++i) {
        const Vector3 animated = goal[i] - goal[i - 1];
        const float len = glm::length(animated);
        const Vector3 ref = len > 1e-6f ? Normalized(bend * animated) : Vec3::forward;
        Vector3 d = _pos[i] - _pos[i - 1];
        float dl = glm::length(d);
        Vector3 dir = dl > 1e-6f ? d / dl : ref;
        dir = LimitAngle(dir, ref, AngleLimit);
        dl = std::clamp(dl, len, len * maxStretch);
        _pos[i] = _pos[i - 1] + dir * dl;
        if (len > 1e-6f) bend = FromToRotation(Normalized(animated), dir);
    }
    const float amount = Mathf::Clamp01(TailAnimatorAmount);
    if (amount < 1)
        for (std::size_t i = 1; i < n; ++i)
            _pos[i] = goal[i] + (_pos[i] - goal[i]) * amount;

    _ikStretched = false;
    const float blend = UseIK && IKTarget ? Mathf::Clamp01(IKBlend) * Mathf::Clamp01(IKAnimatorBlend) : 0.0f;
    if (blend > 0)
        SolveIK(IKTarget->position(), blend, Approach(IKBaseReactionWeight, dt));
    else
        _ikFresh = true;

    // Turn each bone so its child lies along the simulated chain.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Transform& b = *bones[i];
        const Vector3 cur = bones[i + 1]->position() - b.position();
        const Vector3 want = _pos[i + 1] - _pos[i];
        if (glm::length(cur) < 1e-6f || glm::length(want) < 1e-6f) continue;
        b.SetRotation(glm::normalize(FromToRotation(cur, want) * b.rotation()));
        // Bones keep their lengths, unless the solver stretched the chain toward a far target.
        if (_ikStretched) bones[i + 1]->SetPosition(_pos[i + 1]);
    }
    for (std::size_t i = 0; i < n; ++i)
        _pos[i] = bones[i]->position();
}

void TailAnimator::SolveIK(const Vector3& target, float blend, float reaction) {
    // FABRIK, the root pinned; joint limits are applied on the way out.
    const std::size_t n = _pos.size();
    const std::vector<Vector3>& goal = _scratch;
    std::vector<Vector3>& q = _ikPos;
    // Buffers keep their capacity: no allocation per frame.
    if (_ikFresh || _ikPose.size() != n) {
        _ikPose.assign(_pos.begin(), _pos.end());
        _ikFresh = false;
    }
    // Continuous solving goes on from the IK's last chain; otherwise each frame starts from the pose.
    if (IKContinousSolve)
        q.assign(_ikPose.begin(), _ikPose.end());
    else
        q.assign(goal.begin(), goal.end());
    q[0] = _pos[0];
    std::vector<float>& len = _ikLength;
    len.resize(n - 1);
    float reach = 0;
    for (std::size_t i = 0; i + 1 < n; ++i)
        reach += len[i] = glm::length(goal[i + 1] - goal[i]);
    // A target out of reach may stretch the chain by up to IKMaxStretching of its length.
    const float toTarget = glm::length(target - _pos[0]);
    if (reach > 1e-6f && toTarget > reach) {
        const float stretch = std::min(toTarget / reach, 1 + std::max(0.0f, IKMaxStretching));
        for (float& l : len)
            l *= stretch;
        _ikStretched = stretch > 1 + 1e-6f;
    }
    const int iterations = std::clamp(IKReactionQuality, 1, 10) * 2;
    for (int it = 0; it < iterations; ++it) {
        q[n - 1] = target;
        for (std::size_t i = n - 1; i-- > 0;) {
            const Vector3 d = q[i] - q[i + 1];
            q[i] = q[i + 1] + (glm::length(d) > 1e-6f ? Normalized(d) : Vec3::up) * len[i];
        }
        q[0] = _pos[0];
        Quaternion bend{1, 0, 0, 0};
        for (std::size_t i = 1; i < n; ++i) {
            const Vector3 animated = goal[i] - goal[i - 1];
            const Vector3 ref = glm::length(animated) > 1e-6f ? Normalized(bend * animated) : Vec3::forward;
            const Vector3 d = q[i] - q[i - 1];
            Vector3 dir = glm::length(d) > 1e-6f ? Normalized(d) : ref;
            dir = LimitAngle(dir, ref, i - 1 < _limits.size() ? _limits[i - 1] : 180.0f);
            q[i] = q[i - 1] + dir * len[i - 1];
            if (glm::length(animated) > 1e-6f) bend = FromToRotation(Normalized(animated), dir);
        }
    }
    // The IK's chain eases toward the solution, riding on the root; the pose is blended toward it.
    // Each time the lengths are put back from the root outward.
    _ikPose[0] = _pos[0];
    for (std::size_t i = 1; i < n; ++i)
        _ikPose[i] += (q[i] - _ikPose[i]) * reaction;
    KeepLengths(_ikPose, len);
    for (std::size_t i = 1; i < n; ++i)
        _pos[i] += (_ikPose[i] - _pos[i]) * blend;
    KeepLengths(_pos, len);
}

void TailAnimator::KeepLengths(std::vector<Vector3>& chain, const std::vector<float>& len) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Vector3 d = chain[i] - chain[i - 1];
        if (glm::length(d) > 1e-6f) chain[i] = chain[i - 1] + Normalized(d) * len[i - 1];
    }
}

}  // namespace engine
