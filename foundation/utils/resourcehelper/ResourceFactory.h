#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/utils/resourcehelper/ResourceType.h"
#include "foundation/utils/resourcehelper/abstractclasses/AResource.h"
#include "foundation/utils/resourcehelper/products/TemplateResource.h"
#include "foundation/utils/resourcehelper/products/Texture2dResource.h"
#include "foundation/utils/singletons/SingletonObject.h"

namespace Tolvic::Utils::ResourceHelper {

// Makes resource products by kind.
class ResourceFactory : public Singletons::SingletonObject<ResourceFactory> {
public:
    // A new product of that kind for T (Template: a template's root or a component on it; Texture2D: a
    // texture asset). XML documents are not read here, and any other kind is an error; both log a
    // line and give nothing.
    template <class T>
    std::unique_ptr<AbstractClasses::AResource<engine::Ptr<T>>> LoadResource(const std::string& path,
                                                                             ResourceType type) {
        switch (type) {
            case ResourceType::Template:
                return std::make_unique<Products::TemplateResource<T>>(path);
            case ResourceType::Texture2D:
                return std::make_unique<Products::Texture2dResource<T>>(path);
            case ResourceType::Xml:
                break;
        }
        ReportUnknownKind(path, type);
        return nullptr;
    }

private:
    static void ReportUnknownKind(const std::string& path, ResourceType type);
};

}  // namespace Tolvic::Utils::ResourceHelper
