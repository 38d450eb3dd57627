/*
 * Answers a Scene's queries by looking up its record in SceneSystem on every call, since a Scene
 * stores only its handle. Without a record the answers are false, -1, an empty text or no roots.
 */
#include "engine/scene/Scene.h"

#include "engine/core/World.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

namespace {
const SceneSystem::Record* RecordOf(SceneHandle h) {
    if (h == kNoScene || !World::Current()) return nullptr;
    return SceneSystem::Current().Find(h);
}
// name() and path() return references, so their fallback must outlive the call.
const std::string kEmpty;
}  // namespace

// Needs only a record; isLoaded() also needs that record's loaded flag.
bool Scene::IsValid() const {
    return RecordOf(_handle) != nullptr;
}
bool Scene::isLoaded() const {
    const auto* r = RecordOf(_handle);
    return r && r->loaded;
}
int Scene::buildIndex() const {
    const auto* r = RecordOf(_handle);
    return r ? r->buildIndex : -1;
}
const std::string& Scene::name() const {
    const auto* r = RecordOf(_handle);
    return r ? *r->name : kEmpty;
}
const std::string& Scene::path() const {
    const auto* r = RecordOf(_handle);
    return r ? *r->path : kEmpty;
}
int Scene::rootCount() const {
    return isLoaded() ? static_cast<int>(World::Current()->RootObjects(_handle).size()) : 0;
}
std::vector<Ptr<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ptr<GameObject>> out;
    if (!isLoaded()) return out;
    for (GameObject* go : World::Current()->RootObjects(_handle))
        out.emplace_back(go);
    return out;
}

}  // namespace engine
