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
    // template was released (assets stay: objects keep raw references to them). The templates it placed
    // or named go with it when only files released here held them.
    bool Release(std::string_view path);
    bool Holds(std::string_view path) const;
    // Paths of the templates and assets held now (for memory checks).
    std::size_t HeldCount() const;

private:
    Object* LoadFile(const std::string& path);
    Object* ReadFile(const std::string& path);
    // Notes that the file being read (if any) needs `path`, or that code asked for it.
    void NoteUse(const std::string& path);
    bool IsBeingRead(const std::string& path) const;
    // Forgets one entry and hands back the paths it used, which may have lost their last holder.
    void Forget(const std::string& path, std::vector<std::string>& orphans);
    // An entry whose prototype has been destroyed from outside: dropped, and what only it held too.
    void DropStale(const std::string& path);
    void ReleaseOrphans(std::vector<std::string> orphans);

    struct Entry {
        Entry() = default;
        Entry(ObjectHandle h, bool f) : handle(h), failed(f) {}
        ObjectHandle handle;
        bool failed = false;
        // Asked for by code or a scene (not only by other files): kept until released by name.
        bool direct = false;
        std::unordered_set<std::string> uses;    // files this one placed or named while it was read
        std::unordered_set<std::string> usedBy;  // cached files that placed or named this one
    };
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<ObjectHandle, std::string> _paths;
    std::vector<std::unique_ptr<Object>> _assets;
    // The files being read, innermost last (a template inside itself is refused), each with what it
    // has asked for so far (its entry is made late).
    struct Reading {
        std::string path;
        std::unordered_set<std::string> uses;
    };
    std::vector<Reading> _reading;
};

}  // namespace engine
