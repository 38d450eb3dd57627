#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/DenseList.h"
#include "engine/core/Math.h"

namespace engine {

// Base of the 2D colliders: shapes in the x-y plane of their transform, overlapped by Physics2D
// for trigger enter and exit only.
class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    const Vector2& offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { _offset = offset; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    bool _isTrigger = false;
    Vector2 _offset{0, 0};

private:
    friend DenseSlot& DenseSlotOf(Collider2D& c, DefaultDenseTag) { return c._slot; }
    DenseSlot _slot;  // its place among the 2D world's colliders
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("offset", _offset);
        v("radius", _radius);
    }

private:
    float _radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("offset", _offset);
        v("size", _size);
    }

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
