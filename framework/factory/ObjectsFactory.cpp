#include "framework/factory/ObjectsFactory.h"

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"
#include "framework/Settings.h"

namespace HyperFramework::Factory {

namespace {
using Tolvic::Utils::ResourceHelper::ResourceFactory;
using Tolvic::Utils::ResourceHelper::ResourceType;

// A cached asset that was destroyed (or belongs to an engine that is gone) is loaded again.
template <class T>
engine::Ptr<engine::Object> Cached(engine::Ptr<T>& cache, const char* path) {
    if (cache == nullptr) cache = engine::Resources::Load<T>(path);
    return cache;
}
}  // namespace

engine::Ptr<engine::GameObject> ObjectsFactory::GetObjectFromResources(const std::string& path,
                                                                       bool getInstance) {
    auto product = ResourceFactory::Instance().LoadResource<engine::GameObject>(path, ResourceType::Template);
    engine::Ptr<engine::GameObject> prototype =
        product ? product->MilledResource() : engine::Ptr<engine::GameObject>();
    if (prototype == nullptr) {
        engine::Debug::LogError("ObjectsFactory: no template at '{0}'", path);
        return {};
    }
    return getInstance ? engine::Instantiate(prototype) : prototype;
}

engine::Ptr<engine::Object> ObjectsFactory::GetDatabase(DatabaseType type) {
    switch (type) {
        case DatabaseType::GameParams:
            return Cached(_gameParamsDatabase, Settings::RESOURCEPATH_DATABASE_GAMEPARAMS);
        case DatabaseType::FX:
            return Cached(_fxDatabase, Settings::RESOURCEPATH_DATABASE_FX);
        case DatabaseType::Sounds:
            return Cached(_soundDatabase, Settings::RESOURCEPATH_DATABASE_SOUNDS);
    }
    const auto value = static_cast<std::int64_t>(type);
    const std::string* name = engine::EnumInfoOf<DatabaseType>()->NameOf(value);
    engine::Debug::LogError("Please, implement {0} database in factory",
                            name ? *name : std::to_string(value));
    return {};
}

}  // namespace HyperFramework::Factory
