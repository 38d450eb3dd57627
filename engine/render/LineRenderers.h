/*
 * Keeps the points, width and colour of two kinds of line: one whose points are set by callers,
 * and one that adds and ages its own points in LateUpdate. Each holds its own LineStyle, evaluated
 * by a fraction along the line. The Fields templates hand the settings to a visitor by name, base
 * class first. Trail points are run-time state and are not visited.
 */
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Width and colour from the start of a line to its end.
struct LineStyle {
    float startWidth = 1, endWidth = 1, widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    template <class V>
    void Fields(V& v) {
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("widthMultiplier", widthMultiplier);
        v("startColor", startColor);
        v("endColor", endColor);
    }
    // The multiplier scales the blended width: from 1 to 0 with multiplier 0.5, t = 0.5 gives 0.5
    // * 0.5 = 0.25.
    float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }
    Color ColorAt(float t) const { return Lerp(startColor, endColor, t); }
};

// A polyline through given points.
class LineRenderer : public Renderer {
public:
    // Signed, so index checks can compare it with a negative index directly.
    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int n);
    // Out-of-range indices warn and change nothing.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { _positions = p; }
    const std::vector<Vector3>& positions() const { return _positions; }
    bool useWorldSpace() const { return _useWorldSpace; }
    // Changes only how the stored points are read; they are not converted. bounds() passes them
    // through the transform when this is off.
    void SetUseWorldSpace(bool on) { _useWorldSpace = on; }
    bool loop() const { return _loop; }
    void SetLoop(bool on) { _loop = on; }
    LineStyle& style() { return _style; }
    const LineStyle& style() const { return _style; }
    void SetWidth(float start, float end) { _style.startWidth = start, _style.endWidth = end; }
    void SetColors(const Color& start, const Color& end) { _style.startColor = start, _style.endColor = end; }

    Bounds bounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("positions", _positions);
        v("useWorldSpace", _useWorldSpace);
        v("loop", _loop);
        v("style", _style);
    }

private:
    std::vector<Vector3> _positions;
    LineStyle _style;
    bool _useWorldSpace = true;
    // Not needed by bounds(): a closing segment runs between two points that are already inside
    // the box.
    bool _loop = false;
};

// A ribbon left behind a moving object: a point per minVertexDistance moved, each fading out after
// `time` seconds.
class TrailRenderer : public Renderer {
public:
    float time() const { return _time; }
    // Ages are compared with the current value, so a shorter time also expires existing points at
    // the next LateUpdate.
    void SetTime(float t) { _time = t; }
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float d) { _minVertexDistance = d; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool on) { _emitting = on; }
    bool autodestruct() const { return _autodestruct; }
    void SetAutodestruct(bool on) { _autodestruct = on; }
    LineStyle& style() { return _style; }
    const LineStyle& style() const { return _style; }

    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(const Vector3& p);
    // While emitting, the next LateUpdate finds the list empty and adds the current position
    // whatever the distance.
    void Clear() { _points.clear(); }

    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("time", _time);
        v("minVertexDistance", _minVertexDistance);
        v("emitting", _emitting);
        v("autodestruct", _autodestruct);
        v("style", _style);
    }

private:
    struct Point {
        Vector3 position;
        // Time::time() when the point was added; its age is the current time minus this.
        float born;
    };
    // Oldest first. LateUpdate erases from the front and measures the distance moved from the
    // back.
    std::vector<Point> _points;
    LineStyle _style;
    float _time = 5;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    // Takes effect only once emitting is off and the last point has expired, and then destroys the
    // whole game object.
    bool _autodestruct = false;
};

}  // namespace engine
