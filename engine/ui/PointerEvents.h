#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class GameObject;

// One pointer's event: which finger, where (screen pixels), what it pressed.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 delta{0, 0};
    Ptr<GameObject> pointerPress;  // object that took the press
    Ptr<GameObject> pointerDrag;   // object being dragged
    Ptr<GameObject> hit;           // object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
    // A press handler may clear it to hear drags from the first pixel (on-screen sticks do).
    bool useDragThreshold = true;
};

// Handlers a component implements to hear pointers; the UI system calls the first one found from
// the hit object up its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
