/*
 * Draws a random float between the vector's x and y components.
 */
#include "toolkit/math/Vector2Ex.h"

#include "engine/core/Random.h"

namespace Quarn::Extentions {

float Vector2Ex::RandomRange(const engine::Vector2& vector) {
    return engine::Random::Range(vector.x, vector.y);
}

}  // namespace Quarn::Extentions
