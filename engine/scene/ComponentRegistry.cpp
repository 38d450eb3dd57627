/*
 * Keeps one process-wide table of registered classes and answers look-ups by type name or by C++
 * type. Add stores each TypeInfo once and indexes it twice; the Find overloads, NameOf and All
 * hand out pointers or views into that storage, and nothing is ever removed. Registration
 * functions such as RegisterSceneTypes have to run before a loader asks for their types.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cassert>
#include <unordered_map>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// The registry is process-wide: types are facts of the program, not of one engine.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Add(TypeInfo info) {
    Registry& r = TheRegistry();
    if (auto it = r.byName.find(info.name); it != r.byName.end()) {
        assert(it->second->type == info.type && "two classes registered under one type name");
        return;
    }
    // Each TypeInfo gets its own heap block, so the pointers in both maps, and those callers hold,
    // stay valid when the vector grows.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    const TypeInfo* raw = owned.get();
    r.types.push_back(std::move(owned));
    r.byName.emplace(raw->name, raw);
    r.byType.emplace(raw->type, raw);  // a class under two names keeps its first
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
    const Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const Object& o) {
    // typeid on a reference to a polymorphic object gives its dynamic class, not Object.
    const TypeInfo* info = Find(std::type_index(typeid(o)));
    return info ? std::string_view(info->name) : std::string_view{};
}

std::vector<const TypeInfo*> ComponentRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& t : TheRegistry().types)
        out.push_back(t.get());
    return out;
}

void RegisterSceneTypes() {
    RegisterComponent<Transform>("Transform");
}

}  // namespace engine
