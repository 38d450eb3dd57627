#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class World;

namespace detail {
// What an object is to the world; set by the base classes, so the world needs no cast to tell.
enum class ObjectKind : std::uint8_t { Asset, GameObject, Component };
}  // namespace detail

// Base of everything the world tracks: game objects, components and assets.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // Positive, unique for the life of the process.
    int GetInstanceID() const { return _instanceId; }
    ObjectHandle handle() const { return _handle; }
    // False once Destroy was asked for (the object goes at the end of the frame).
    bool IsAlive() const { return !_destroyRequested; }

protected:
    Object() : Object(detail::ObjectKind::Asset) {}
    explicit Object(detail::ObjectKind kind);

private:
    friend class World;
    ObjectHandle _handle{};
    std::string _name;
    int _instanceId = 0;
    detail::ObjectKind _kind;
    bool _destroyRequested = false;
};

}  // namespace engine
