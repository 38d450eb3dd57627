#pragma once
// Editor animation curves: keys with tangents, evaluated as cubic Hermite segments.
#include <vector>

#include "engine/scene/Reflect.h"

namespace engine {

// How a curve continues before its first and after its last key.
ENGINE_ENUM(WrapMode, int, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8)

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; an infinite slope holds the previous value
    float outTangent = 0;  // slope leaving the key

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at `time`. A curve without keys warns once and gives 0.
    float Evaluate(float time) const;

    // Inserts in time order; returns the key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    void MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys[static_cast<std::size_t>(index)]; }

    WrapMode preWrapMode() const { return _preWrapMode; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void SetPreWrapMode(WrapMode m) { _preWrapMode = m; }
    void SetPostWrapMode(WrapMode m) { _postWrapMode = m; }

    // Time span of the keys (0 when fewer than two).
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // Keeps the key vector's capacity, so a pooled owner can reuse it without allocating.
    void AssignFrom(const AnimationCurve& other);

    template <class V>
    void Fields(V& v) {
        v("keys", _keys);
        v("preWrapMode", _preWrapMode);
        v("postWrapMode", _postWrapMode);
    }

private:
    float WrapTime(float time) const;
    void SortKeys();

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::ClampForever;
    WrapMode _postWrapMode = WrapMode::ClampForever;
    mutable bool _warnedEmpty = false;
};

}  // namespace engine
