#pragma once
#include "engine/core/Behaviour.h"

// Drag-to-rotate preview: a horizontal drag over the model's collider turns it about the vertical
// axis, half a degree per pixel, from where it stood at the press; released, it turns back to rest.
class PlayerRotater : public engine::Behaviour {
public:
    static constexpr float kDegreesPerPixel = -0.5f;
    static constexpr float kReturnDuration = 1.0f;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    template <class V>
    void Fields(V& v) {
        v("_ignore", _ignore);
    }

private:
    bool _ignore = false;
    float _pressX = 0;
    float _pressYaw = 0;
};
