/*
 * Holds compile-time green and red tints, each with a pastel variant whose dimmed channels stay
 * closer to 1.
 */
#pragma once
#include "engine/core/Math.h"

namespace Quarn::Utils {

// Inspector tints; channels above 1 brighten.
struct GUIColors {
    static constexpr engine::Color GREEN_COLOR{0.7f, 1.2f, 0.7f, 1.0f};
    static constexpr engine::Color RED_COLOR{1.3f, 0.75f, 0.7f, 1.0f};
    static constexpr engine::Color PASTEL_GREEN_COLOR{0.9f, 1.2f, 0.9f, 1.0f};
    static constexpr engine::Color PASTEL_RED_COLOR{1.2f, 0.9f, 0.9f, 1.0f};
};

}  // namespace Quarn::Utils
