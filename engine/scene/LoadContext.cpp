/*
 * Turns JSON data into a tree of game objects that is not yet woken, reporting faults through
 * LoadContext instead of stopping at the first. ReadJsonFile parses the file, BuildObject builds
 * an object with its components and children, and references are queued with AddReference.
 * ResolveReferences has to run after the building, because a reference may name an object that
 * comes later in the file. References starting with '@' are searched among the context's roots,
 * others go to ResourceCache, and templates are copied in with CloneUnwoken.
 */
#include "engine/scene/LoadContext.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/ResourceCache.h"

namespace engine {

using json = nlohmann::json;

void LoadContext::Error(std::string_view where, std::string_view what) {
    ++_errors;
    if (where.empty())
        Debug::LogError("{}: {}", _file, what);
    else
        Debug::LogError("{}: {}: {}", _file, where, what);
}

// `slot` is kept as a bare address: the field it points to must stay where it is until
// ResolveReferences writes through it.
void LoadContext::AddReference(std::string ref, void* slot, PtrAssign assign, std::string where) {
    _pending.push_back({std::move(ref), slot, assign, std::move(where)});
}

namespace {
// Tries the object itself, then its components in order.
bool AssignFromObject(GameObject& go, PtrAssign assign, void* slot) {
    if (assign(slot, &go)) return true;
    for (const auto& c : go.components())
        if (assign(slot, c.get())) return true;
    return false;
}
}  // namespace

Object* LoadContext::ResolveInFile(std::string_view path, std::string_view where, PtrAssign assign,
                                   void* slot) {
    // The first colon ends the object path, so a type name may hold colons itself.
    // '@Boss/Arm:HyperFramework::Master' arrives here without its '@': the colon at 8 gives the
    // path 'Boss/Arm' and the type 'HyperFramework::Master', and the slash at 4 gives the root
    // 'Boss' and the child path 'Arm'. An object whose name holds a colon can't be reached this
    // way.
    const std::size_t colon = path.find(':');
    const std::string_view objectPath = path.substr(0, colon);
    const std::string_view type =
        colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    const std::size_t slash = objectPath.find('/');
    const std::string_view rootName = objectPath.substr(0, slash);
    GameObject* target = nullptr;
    for (ObjectHandle h : _roots) {
        auto* root = static_cast<GameObject*>(World::Current()->Resolve(h));
        if (root && root->name() == rootName) {
            if (slash == std::string_view::npos) {
                target = root;
            } else if (auto t = root->transform().Find(objectPath.substr(slash + 1))) {
                target = &t->gameObject();
            }
            // Roots may share a name, so a root without the asked-for child does not end the
            // search; the next one of that name is tried.
            if (target) break;
        }
    }
    if (!target) {
        Error(where, fmt::format("reference '@{}' does not resolve: no object at that path", path));
        return nullptr;
    }
    // Without a type the field decides: the object or its first component that fits. The returned
    // pointer is the object even when a component filled the slot.
    if (type.empty()) {
        if (AssignFromObject(*target, assign, slot)) return target;
        Error(where,
              fmt::format("reference '@{}' does not resolve: nothing of the field's type there", path));
        return nullptr;
    }
    for (const auto& c : target->components()) {
        if (ComponentRegistry::NameOf(*c) == type) {
            if (assign(slot, c.get())) return c.get();
            Error(where, fmt::format("reference '@{}': a {} does not fit the field's type", path, type));
            return nullptr;
        }
    }
    Error(where, fmt::format("reference '@{}' does not resolve: no {} on that object", path, type));
    return nullptr;
}

void LoadContext::ResolveReferences() {
    // Resolving may load other files, which have their own contexts.
    std::vector<Pending> pending = std::move(_pending);
    // A moved-from vector is only promised to be in some valid state; clearing makes it empty for
    // references queued from here on.
    _pending.clear();
    for (const Pending& p : pending) {
        if (p.ref[0] == '@') {
            ResolveInFile(std::string_view(p.ref).substr(1), p.where, p.assign, p.slot);
            continue;
        }
        Object* o = ResourceCache::Current().Get(p.ref, false);
        if (!o) {
            Error(p.where, fmt::format("resources path '{}' does not resolve", p.ref));
            continue;
        }
        // A resource that does not fit as it stands may be a template whose component the field
        // wants, so a game object gets a second try through AssignFromObject.
        bool ok = p.assign(p.slot, o);
        if (!ok)
            if (auto* go = dynamic_cast<GameObject*>(o)) ok = AssignFromObject(*go, p.assign, p.slot);
        if (!ok)
            Error(
                p.where,
                fmt::format("resources path '{}' holds something that does not fit the field's type", p.ref));
    }
}

bool ReadJsonFile(const std::filesystem::path& path, LoadContext& ctx, json& out) {
    std::error_code ec;
    // Checked apart because opening a folder as a stream succeeds on some platforms and would then
    // read as empty text. The error_code overload does not throw; on failure it gives false and
    // the open below reports the fault.
    if (std::filesystem::is_directory(path, ec)) {
        ctx.Error({}, "can't open the file: it is a folder");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ctx.Error({}, "can't open the file");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseJsonText(text.str(), out, error)) {
        ctx.Error({}, fmt::format("malformed JSON at {}", error));
        return false;
    }
    return true;
}

std::string ObjectPath(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parentRaw(); t; t = t->parentRaw())
        path = fmt::format("{}/{}", t->gameObject().name(), path);
    return path;
}

namespace {

void ApplyTransform(LoadContext& ctx, const json& j, Transform& t, const std::string& where) {
    if (!j.is_object()) {
        ctx.Error(where, "\"transform\" must be an object");
        return;
    }
    // The locals start from the current values, so what the reader leaves alone is written back
    // unchanged; on a copy of a template that is the template's own value.
    Vector3 position = t.localPosition(), scale = t.localScale();
    Quaternion rotation = t.localRotation();
    FieldReader reader(ctx, j, fmt::format("{}.transform", where));
    reader("position", position);
    reader("rotation", rotation);
    reader("scale", scale);
    reader.Finish();
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
}

void AddComponentFromData(LoadContext& ctx, const json& j, GameObject& go, const std::string& where) {
    if (!j.is_object()) {
        ctx.Error(where, "a component must be an object");
        return;
    }
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        ctx.Error(where, "component without a \"type\"");
        return;
    }
    const std::string type = typeIt->get<std::string>();
    const std::string here = fmt::format("{}:{}", where, type);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
            ctx.Error(here, fmt::format("unknown component key '{}'", it.key()));
    }
    const TypeInfo* info = ComponentRegistry::Find(type);
    if (!info || !info->isComponent) {
        ctx.Error(where, info ? fmt::format("'{}' is an asset type, not a component", type)
                              : fmt::format("unknown component type '{}'", type));
        return;
    }
    if (info->type == typeid(Transform)) {
        ctx.Error(here, "the transform is set with the object's \"transform\" key");
        return;
    }
    // The isComponent test above is what makes the static_cast valid. Ownership leaves `made` with
    // release() and is taken up again by `component` before anything else runs.
    std::unique_ptr<Object> made = info->create();
    auto* raw = static_cast<Component*>(made.release());
    std::unique_ptr<Component> component(raw);
    Component& c = go.AddComponentInstance(std::move(component), info->hookMask, info->typeId);
    // A component that is no Behaviour has no enabled state to set here; a valid "enabled" on it
    // is passed over without an error.
    if (auto en = j.find("enabled"); en != j.end()) {
        if (!en->is_boolean()) {
            ctx.Error(here, "\"enabled\" must be true or false");
        } else if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            b->SetEnabled(en->get<bool>());
        }
    }
    if (auto f = j.find("fields"); f != j.end()) {
        if (!f->is_object()) {
            ctx.Error(here, "\"fields\" must be an object");
        } else if (!info->load) {
            if (!f->empty()) ctx.Error(here, fmt::format("'{}' has no fields", type));
        } else {
            FieldReader reader(ctx, *f, here);
            info->load(c, reader);
            reader.Finish();
        }
    }
}

// "overrides": [{"path": "Child/Grandchild" (empty: the copy's root), "type": component type,
//                "fields": {...}}]: field values that differ from the template's.
void ApplyOverrides(LoadContext& ctx, const json& list, GameObject& root, const std::string& where) {
    if (!list.is_array()) {
        ctx.Error(where, "\"overrides\" must be a list");
        return;
    }
    for (const json& o : list) {
        const auto path = o.find("path");
        const auto type = o.find("type");
        const auto fields = o.find("fields");
        // nlohmann's find returns end() on a value that is not an object, so the look-ups can come
        // before the is_object test.
        if (!o.is_object() || type == o.end() || !type->is_string() || fields == o.end() ||
            !fields->is_object() || (path != o.end() && !path->is_string())) {
            ctx.Error(where,
                      "an override needs a \"type\" text, a \"fields\" object and an optional \"path\" text");
            continue;
        }
        const std::string sub = path == o.end() ? std::string{} : path->get<std::string>();
        const std::string typeName = type->get<std::string>();
        const std::string here = fmt::format("{}{}{}:{}", where, sub.empty() ? "" : "/", sub, typeName);
        GameObject* target = &root;
        if (!sub.empty()) {
            auto t = root.transform().Find(sub);
            target = t ? &t->gameObject() : nullptr;
        }
        Component* component = nullptr;
        if (target)
            for (const auto& c : target->components())
                if (ComponentRegistry::NameOf(*c) == typeName) {
                    component = c.get();
                    break;
                }
        const TypeInfo* info = ComponentRegistry::Find(typeName);
        if (!component || !info || !info->load) {
            ctx.Error(here, "override of a component the template does not hold");
            continue;
        }
        FieldReader reader(ctx, *fields, here);
        info->load(*component, reader);
        reader.Finish();
    }
}

// Levels of the tree under and including `root`, walked without recursion.
int TreeHeight(const GameObject& root) {
    // A lone object has height 1; with a child and a grandchild it is 3. `open` is a stack of
    // nodes still to visit, each with its level.
    int height = 0;
    std::vector<std::pair<const Transform*, int>> open{{&root.transform(), 1}};
    while (!open.empty()) {
        const auto [t, level] = open.back();
        open.pop_back();
        height = std::max(height, level);
        for (const Transform* child : t->children())
            open.emplace_back(child, level + 1);
    }
    return height;
}

// A path short enough for one log line: its first object and its last two.
std::string ShortPath(const std::string& path) {
    const std::size_t first = path.find('/');
    const std::size_t last = path.rfind('/');
    if (first == std::string::npos || last == first) return path;
    // For 'A/B/C/D' the slashes are at 1, 3 and 5, so the result is 'A/.../C/D'. In 'A/B/C' the
    // last slash but one is the first, nothing lies between, and the path is returned whole.
    const std::size_t lastButOne = path.rfind('/', last - 1);
    if (lastButOne == first) return path;
    return path.substr(0, first) + "/.../" + path.substr(lastButOne + 1);
}

GameObject* BuildAt(LoadContext& ctx, const json& j, Transform* parent, const std::string& parentPath,
                    int depth);

}  // namespace

// Finds the depth by walking up from `parent`: 1 for a root, 3 under a parent that has one
// ancestor. BuildAt then carries it down, so the walk is done once for the whole subtree.
GameObject* BuildObject(LoadContext& ctx, const json& j, Transform* parent, const std::string& parentPath) {
    int depth = 1;
    for (const Transform* t = parent; t; t = t->parentRaw())
        ++depth;
    return BuildAt(ctx, j, parent, parentPath, depth);
}

namespace {

// Builds one object and, by calling itself, its children. Null means that nothing was made: `j` is
// no object, the level is too deep, or the template would reach too deep. Lesser faults are logged
// and the object is kept; a template that does not resolve leaves a plain object with its own
// components and children.
GameObject* BuildAt(LoadContext& ctx, const json& j, Transform* parent, const std::string& parentPath,
                    int depth) {
    if (!j.is_object()) {
        ctx.Error(parentPath, "an object must be a JSON object");
        return nullptr;
    }
    if (depth > kMaxObjectDepth) {
        ctx.Error(
            ShortPath(parentPath),
            fmt::format("objects nest deeper than {} levels; the deeper ones are left out", kMaxObjectDepth));
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto n = j.find("name"); n != j.end()) {
        if (n->is_string())
            name = n->get<std::string>();
        else
            ctx.Error(parentPath, "\"name\" must be a text");
    }
    const GameObject* proto = nullptr;
    if (auto t = j.find("template"); t != j.end()) {
        if (!t->is_string()) {
            ctx.Error(parentPath, "\"template\" must be a resources path");
        } else {
            proto =
                dynamic_cast<const GameObject*>(ResourceCache::Current().Get(t->get<std::string>(), false));
            if (!proto) {
                ctx.Error(parentPath,
                          fmt::format("template '{}' does not resolve to a template", t->get<std::string>()));
            } else if (depth - 1 + TreeHeight(*proto) > kMaxObjectDepth) {
                // The template's root takes this object's own level, hence the - 1: at depth 3 a
                // template of height 4 fills levels 3 to 6, and 3 - 1 + 4 = 6. Testing before the
                // copy means an oversized tree is never partly built.
                ctx.Error(ShortPath(parentPath),
                          fmt::format("template '{}' placed here would nest objects deeper than {} levels; "
                                      "it is left out",
                                      t->get<std::string>(), kMaxObjectDepth));
                return nullptr;
            } else if (j.find("name") == j.end()) {
                name = proto->name();
            }
        }
    }
    const std::string where = parentPath.empty() ? name : fmt::format("{}/{}", parentPath, name);
    World& w = *World::Current();
    // A template placed in a file is a copy of its tree; the keys beside it change that copy.
    GameObject& go = proto ? CloneUnwoken(*proto, parent) : w.CreateGameObject(name, kNoScene);
    if (proto) {
        go.SetName(name);
    } else if (parent) {
        go.transform().SetParent(Ptr<Transform>(parent), false);
    }

    const json* components = nullptr;
    const json* children = nullptr;
    const json* overrides = nullptr;
    // Plain values are applied as they come; overrides, components and children are only
    // remembered, because they have to run in a fixed order that the key order must not decide.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "name" || key == "template") continue;
        if (key == "overrides") {
            if (proto)
                overrides = &v;
            else
                ctx.Error(where, "\"overrides\" needs a \"template\"");
            continue;
        }
        if (key == "active") {
            if (v.is_boolean())
                go.SetActive(v.get<bool>());
            else
                ctx.Error(where, "\"active\" must be true or false");
        } else if (key == "layer") {
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 32)
                go.SetLayer(v.get<int>());
            else
                ctx.Error(where, "\"layer\" must be a number from 0 to 31");
        } else if (key == "tag") {
            if (v.is_string())
                go.SetTag(v.get<std::string>());
            else
                ctx.Error(where, "\"tag\" must be a text");
        } else if (key == "transform") {
            ApplyTransform(ctx, v, go.transform(), where);
        } else if (key == "components") {
            components = &v;
        } else if (key == "children") {
            children = &v;
        } else {
            ctx.Error(where, fmt::format("unknown object key '{}'", key));
        }
    }
    // Overrides go first, while the copy holds nothing but the template's components and children,
    // so an override cannot land on one that this file adds.
    if (overrides) ApplyOverrides(ctx, *overrides, go, where);
    if (components) {
        if (!components->is_array())
            ctx.Error(where, "\"components\" must be a list");
        else
            for (const json& c : *components)
                AddComponentFromData(ctx, c, go, where);
    }
    // Children in the file join those a template brought. The loop ends at the first child lost to
    // the depth limit, since its siblings sit on the same level and would be lost the same way; a
    // child lost for another reason does not end it.
    if (children) {
        if (!children->is_array())
            ctx.Error(where, "\"children\" must be a list");
        else
            for (const json& c : *children)
                if (!BuildAt(ctx, c, &go.transform(), where, depth + 1) && depth + 1 > kMaxObjectDepth) break;
    }
    return &go;
}

}  // namespace

}  // namespace engine
