#pragma once
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class World;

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
    Object();

private:
    friend class World;
    ObjectHandle _handle{};
    std::string _name;
    int _instanceId = 0;
    bool _destroyRequested = false;
};

}  // namespace engine
