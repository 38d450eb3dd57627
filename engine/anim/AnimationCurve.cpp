/*
 * Keeps keys in time order and turns a time into a value in two stages: the time is first folded
 * or clamped into the span of the keys, then the two keys around it are blended. Looking up a
 * segment and adding a key are both binary searches that need sorted keys. So the calls that
 * replace or move keys sort again, while adding one inserts it at its place.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

void AnimationCurve::SortKeys() {
    // Stable, so keys that share a time keep their given order, and Evaluate at exactly that time
    // gives the value of the last of them.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    SortKeys();
}

void AnimationCurve::AssignFrom(const AnimationCurve& other) {
    _keys.assign(other._keys.begin(), other._keys.end());
    _preWrapMode = other._preWrapMode;
    _postWrapMode = other._postWrapMode;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

void AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return;
    // Unlike AddKey, this does not reject a time already taken, and after the sort the key may sit
    // at another index than the one passed in.
    _keys[static_cast<std::size_t>(index)] = key;
    SortKeys();
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    _keys.erase(_keys.begin() + index);
}

namespace {
float WrapWith(WrapMode mode, float t, float start, float span) {
    switch (mode) {
        case WrapMode::Loop:
            // floor rounds down on both sides of the start: with start 0 and span 2, time 5
            // becomes 1 and -0.5 becomes 1.5.
            return start + (t - start - std::floor((t - start) / span) * span);
        case WrapMode::PingPong: {
            float u = std::fmod(t - start, 2 * span);
            // fmod keeps the sign of its input, so a time before the start is lifted by one full
            // round trip: with start 0 and span 2, -0.5 becomes 3.5, which mirrors to 0.5.
            if (u < 0) u += 2 * span;
            return start + (u <= span ? u : 2 * span - u);
        }
        default:
            return std::clamp(t, start, start + span);
    }
}
}  // namespace

float AnimationCurve::WrapTime(float time) const {
    const float start = _keys.front().time, end = _keys.back().time, span = end - start;
    // Keys that all share one time leave no span for WrapWith to divide by. The keys must not be
    // empty here; Evaluate returns before that case.
    if (span <= 0) return start;
    if (time < start) return WrapWith(_preWrapMode, time, start, span);
    if (time > end) return WrapWith(_postWrapMode, time, start, span);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        if (!_warnedEmpty) {
            _warnedEmpty = true;
            Debug::LogWarning("AnimationCurve.Evaluate: the curve has no keys, 0 is used");
        }
        return 0;
    }
    if (_keys.size() == 1 || !std::isfinite(time)) return _keys.front().value;
    const float t = WrapTime(time);
    // First key whose time is above t; the segment is the one before it.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    if (it == _keys.begin()) return _keys.front().value;
    // A time exactly on the last key has no key above it and ends here.
    if (it == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 segment. Linear(0, 0, 2,
    // 4) has slope 2; at time 1, s is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
