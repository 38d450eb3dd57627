#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/scene/Resources.h"

namespace Tolvic::Utils::ResourceHelper::AbstractClasses {

// A resource loaded by resources path when the product is made.
template <class TU>
class AResource {
public:
    virtual ~AResource() = default;

    const TU& MilledResource() const { return _milledResource; }
    const std::string& path() const { return _path; }

protected:
    explicit AResource(std::string path) : _path(std::move(path)) {}

    // Empty when the path holds nothing or something that is not an X.
    template <class X>
    engine::Ptr<X> Load() const {
        return engine::Resources::Load<X>(_path);
    }

    std::string _path;
    TU _milledResource{};
};

}  // namespace Tolvic::Utils::ResourceHelper::AbstractClasses
