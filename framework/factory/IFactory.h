#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

namespace HyperFramework::Factory {

class IFactory {
public:
    virtual ~IFactory() = default;
    // A template by resources path, or a new instance of it when `getInstance`.
    virtual engine::Ptr<engine::GameObject> GetObjectFromResources(const std::string& path,
                                                                   bool getInstance) = 0;
};

}  // namespace HyperFramework::Factory
