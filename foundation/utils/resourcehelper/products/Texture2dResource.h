#pragma once
#include "foundation/utils/resourcehelper/abstractclasses/AResource.h"

namespace Tolvic::Utils::ResourceHelper::Products {

// A texture asset of type T; empty when the path holds none.
template <class T>
class Texture2dResource : public AbstractClasses::AResource<engine::Ptr<T>> {
public:
    explicit Texture2dResource(std::string path)
        : AbstractClasses::AResource<engine::Ptr<T>>(std::move(path)) {
        this->_milledResource = this->template Load<T>();
    }
};

}  // namespace Tolvic::Utils::ResourceHelper::Products
