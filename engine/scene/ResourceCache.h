#pragma once
// Internal to the scene library: the per-engine store behind Resources.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class ResourceCache final : public System {
public:
    ~ResourceCache() override;
    static ResourceCache& Current();

    // The template root or asset at `path`, parsed on first use; nullptr when there is none.
    // `warnMissing`: a missing file is a warning line here (callers with their own message pass false).
    Object* Get(std::string_view path, bool warnMissing);
    std::string PathOf(const Object& o) const;
    // Forgets `path`; a template's prototype tree is destroyed at the end of the frame. True when a
    // template was released (assets stay: objects keep raw references to them).
    bool Release(std::string_view path);
    bool Holds(std::string_view path) const;

private:
    Object* LoadFile(const std::string& path);
    Object* ReadFile(const std::string& path);

    struct Entry {
        ObjectHandle handle;
        bool failed = false;
    };
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<ObjectHandle, std::string> _paths;
    std::vector<std::unique_ptr<Object>> _assets;
    std::unordered_set<std::string> _loading;  // files being read, to refuse a template inside itself
};

}  // namespace engine
