#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The drawn tie between the brain boss and one of its soldiers: a curve that sags when its ends
// come close and is straight once they are as far apart as its length.
class ControlLine : public engine::Behaviour {
public:
    // How long the tie is for ends `distance` apart: about the distance times `multiply` from 10
    // units on, shortening to 1 as the ends meet.
    static float TrailLength(float distance, float multiply);
    // How far the middle of a tie of `length` hangs between ends `distance` apart.
    static float Sag(float distance, float length);

    void DrawLine(const engine::Vector3& startPoint, const engine::Vector3& endPoint, float lenght);
    void DeleteLine();

    int Segments() const { return _lineSegments; }

    template <class V>
    void Fields(V& v) {
        v("_lineRenderer", _lineRenderer);
        v("_lineSegments", _lineSegments);
    }

private:
    engine::Ptr<engine::LineRenderer> _lineRenderer;
    int _lineSegments = 10;
};

}  // namespace Gorvane::Unit::Characters::Spell
