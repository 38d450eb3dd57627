/*
 * Logs why a load failed, just before LoadResource returns null: Xml gets its own message, and a
 * value outside the enum is printed as its number.
 */
#include "foundation/utils/resourcehelper/ResourceFactory.h"

namespace Tolvic::Utils::ResourceHelper {

void ResourceFactory::ReportUnknownKind(const std::string& path, ResourceType type) {
    if (type == ResourceType::Xml) {
        engine::Debug::LogError("ResourceFactory: '{0}' can not be loaded, no reader for the kind Xml", path);
        return;
    }
    engine::Debug::LogError("ResourceFactory: '{0}' can not be loaded, unknown resource kind {1}", path,
                            static_cast<int>(type));
}

}  // namespace Tolvic::Utils::ResourceHelper
