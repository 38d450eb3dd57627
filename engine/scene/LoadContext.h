#pragma once
// Internal to the scene library: the state of reading one data file, and the object-tree builder that
// scene and template files share.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

class LoadContext {
public:
    // `file` is how messages name the file (relative to the data folder).
    explicit LoadContext(std::string file) : _file(std::move(file)) {}

    const std::string& file() const { return _file; }
    // One error line: "<file>: <where>: <what>".
    void Error(std::string_view where, std::string_view what);
    int errors() const { return _errors; }

    void AddRoot(GameObject& root) { _roots.push_back(root.handle()); }
    void AddReference(std::string ref, void* slot, PtrAssign assign, std::string where);
    // Fills every collected reference; one that does not resolve is an error and stays empty.
    void ResolveReferences();

private:
    struct Pending {
        std::string ref;
        void* slot;
        PtrAssign assign;
        std::string where;
    };
    Object* ResolveInFile(std::string_view path, std::string_view where, PtrAssign assign, void* slot);

    std::string _file;
    int _errors = 0;
    std::vector<ObjectHandle> _roots;
    std::vector<Pending> _pending;
};

// How deep objects may nest in a data file, templates placed in it included (a root is level 1).
// Deeper trees are refused with an error: the loader, the clone and the checks all walk trees by
// recursion, and a hostile file must not be able to overflow the stack.
inline constexpr int kMaxObjectDepth = 256;

// Reads and parses a JSON file; a missing or malformed file is one error and false.
bool ReadJsonFile(const std::filesystem::path& path, LoadContext& ctx, nlohmann::json& out);

// Builds one object (and its children) from the file format:
//   {"name", "active", "layer", "tag", "transform": {"position", "rotation", "scale"},
//    "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
// A root (parent == nullptr) is built outside every scene, inactive, to be attached later.
// Bad parts are reported and skipped; the rest of the object still loads.
GameObject* BuildObject(LoadContext& ctx, const nlohmann::json& object, Transform* parent,
                        const std::string& parentPath);

// Path of an object from its file's top, as references write it ("Canvas/WinScreen").
std::string ObjectPath(const GameObject& go);

}  // namespace engine
