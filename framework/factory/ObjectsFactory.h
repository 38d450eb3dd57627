#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Resources.h"
#include "foundation/utils/resourcehelper/ResourceFactory.h"
#include "foundation/utils/singletons/SingletonObject.h"
#include "framework/database/FxDatabase.h"
#include "framework/database/GameParamsDatabase.h"
#include "framework/database/SoundsDatabase.h"
#include "framework/factory/DatabaseType.h"
#include "framework/factory/IFactory.h"

namespace HyperFramework::Factory {

// The framework's door to the resource store: templates and tuning assets by resources path, and the
// three databases, each loaded once and kept while it lives.
class ObjectsFactory : public Tolvic::Utils::Singletons::SingletonObject<ObjectsFactory>, public IFactory {
public:
    // Empty, with an error line naming the path, when no template is there.
    engine::Ptr<engine::GameObject> GetObjectFromResources(const std::string& path,
                                                           bool getInstance) override;

    template <class T>
    engine::Ptr<T> GetGraphicObjectFromResources(const std::string& path) {
        auto product = Tolvic::Utils::ResourceHelper::ResourceFactory::Instance().LoadResource<T>(
            path, Tolvic::Utils::ResourceHelper::ResourceType::Texture2D);
        return product ? product->MilledResource() : engine::Ptr<T>();
    }

    // The tuning asset at `path`; empty when there is none or it is not a T.
    template <class T>
    engine::Ptr<T> GetSOFromResource(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }

    // The database of that kind (a SoundsDatabase, FxDatabase or GameParamsDatabase), loaded on first
    // use; empty when its asset is missing.
    virtual engine::Ptr<engine::Object> GetDatabase(DatabaseType type);

private:
    engine::Ptr<Database::SoundsDatabase> _soundDatabase;
    engine::Ptr<Database::FxDatabase> _fxDatabase;
    engine::Ptr<Database::GameParamsDatabase> _gameParamsDatabase;
};

}  // namespace HyperFramework::Factory
