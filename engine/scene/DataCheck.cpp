/*
 * Reads and checks editor data without waking it. ReadSceneUnwoken turns the handles of an unwoken
 * scene into pointers, and the two Validate functions find the registered class by dynamic type
 * and run its validate hook over the fields. ValidateTree collects the problems of a whole object
 * tree, each object before its children.
 */
#include "engine/scene/DataCheck.h"

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

std::vector<Ptr<GameObject>> ReadSceneUnwoken(int buildIndex) {
    std::vector<Ptr<GameObject>> out;
    for (ObjectHandle h : SceneSystem::Current().ReadUnwoken(buildIndex))
        out.push_back(Ptr<GameObject>::FromHandle(h));
    return out;
}

namespace {
void ValidateInto(const GameObject& go, std::vector<std::string>& out) {
    for (const auto& c : go.components()) {
        const Component& component = *c;
        const TypeInfo* info = ComponentRegistry::Find(std::type_index(typeid(component)));
        // A class that is unregistered or has no validate hook is skipped and leaves no line in
        // the result.
        if (!info || !info->validate) continue;
        FieldValidator v(fmt::format("{}:{}", ObjectPath(go), info->name));
        info->validate(*c, v);
        out.insert(out.end(), v.problems().begin(), v.problems().end());
    }
    for (const Transform* child : go.transform().children())
        ValidateInto(child->gameObject(), out);
}
}  // namespace

std::vector<std::string> ValidateTree(const GameObject& root) {
    std::vector<std::string> out;
    ValidateInto(root, out);
    return out;
}

std::vector<std::string> ValidateAsset(Object& asset) {
    const TypeInfo* info = ComponentRegistry::Find(std::type_index(typeid(asset)));
    if (!info || !info->validate) return {};
    FieldValidator v(asset.name());
    info->validate(asset, v);
    return v.problems();
}

}  // namespace engine
