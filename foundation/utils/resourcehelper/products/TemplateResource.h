#pragma once
#include "engine/core/GameObject.h"
#include "foundation/utils/resourcehelper/abstractclasses/AResource.h"

namespace Tolvic::Utils::ResourceHelper::Products {

// A scene-object template (its root object, or a component T on it); empty when the path holds none.
template <class T = engine::GameObject>
class TemplateResource : public AbstractClasses::AResource<engine::Ptr<T>> {
public:
    explicit TemplateResource(std::string path)
        : AbstractClasses::AResource<engine::Ptr<T>>(std::move(path)) {
        this->_milledResource = this->template Load<T>();
    }
};

}  // namespace Tolvic::Utils::ResourceHelper::Products
