/*
 * Reads resource files into template trees or assets, keeps one object per path and records which
 * file asked for which. Get answers from _entries when it can and otherwise goes through LoadFile,
 * which keeps the files being read as a stack in _reading. Paths asked for during a read collect
 * in the top Reading and become uses/usedBy links once that read is over. Release follows those
 * links to drop templates that no other file or caller holds. _paths is the reverse map, from
 * handle to path, and has to change together with _entries.
 */
#include "engine/scene/ResourceCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Resources.h"

namespace engine {

using json = nlohmann::json;

// ReadFile registers assets by hand, so they are unregistered here, while _assets still owns them:
// members are destroyed only after this body has run.
ResourceCache::~ResourceCache() {
    if (World* w = World::Current())
        for (auto& a : _assets)
            w->UnregisterObject(*a);
}

ResourceCache& ResourceCache::Current() {
    World* w = World::Current();
    assert(w && "resources need a running engine");
    return w->GetSystem<ResourceCache>();
}

// Only template roots and assets are recorded in _paths, so a child inside a template tree gives
// an empty string.
std::string ResourceCache::PathOf(const Object& o) const {
    auto it = _paths.find(o.handle());
    return it == _paths.end() ? std::string{} : it->second;
}

bool ResourceCache::Holds(std::string_view path) const {
    auto it = _entries.find(std::string(path));
    // An entry can outlive its object when the prototype is destroyed from outside, so the handle
    // has to resolve as well.
    return it != _entries.end() && !it->second.failed && World::Current()->Resolve(it->second.handle);
}

// Counts entries without resolving their handles, so a template destroyed from outside still
// counts until a Get or Release meets it.
std::size_t ResourceCache::HeldCount() const {
    std::size_t n = 0;
    for (const auto& [path, e] : _entries)
        if (!e.failed) ++n;
    return n;
}

bool ResourceCache::Release(std::string_view pathView) {
    const std::string path(pathView);
    auto it = _entries.find(path);
    // A path that failed stays failed: its warning is given once.
    if (it == _entries.end() || it->second.failed) return false;
    // Refused while the file is being read: its tree is still being built.
    if (IsBeingRead(path)) return false;
    // Null when the prototype is already gone: the entry is still forgotten below, but the result
    // is false because nothing was released.
    Object* o = World::Current()->Resolve(it->second.handle);
    auto* root = dynamic_cast<GameObject*>(o);
    if (o && !root) return false;
    std::vector<std::string> orphans;
    // Forgotten before the destroy, which takes effect at the end of the frame: a Get in between
    // reads the file again instead of returning the dying tree.
    Forget(path, orphans);
    if (root) Destroy(root);
    ReleaseOrphans(std::move(orphans));
    return root != nullptr;
}

void ResourceCache::Forget(const std::string& path, std::vector<std::string>& orphans) {
    auto it = _entries.find(path);
    if (it == _entries.end()) return;
    // Moved out first, because both link sets are still needed after the entry is erased.
    Entry entry = std::move(it->second);
    _paths.erase(entry.handle);
    _entries.erase(it);
    for (const std::string& user : entry.usedBy)
        if (auto u = _entries.find(user); u != _entries.end()) u->second.uses.erase(path);
    for (const std::string& used : entry.uses) {
        auto u = _entries.find(used);
        if (u == _entries.end()) continue;
        u->second.usedBy.erase(path);
        // If A and C both use B, forgetting A leaves C in B's usedBy and B stays. Forgetting C as
        // well empties the set, and B is handed back unless it is direct.
        if (u->second.usedBy.empty() && !u->second.direct) orphans.push_back(used);
    }
}

void ResourceCache::ReleaseOrphans(std::vector<std::string> orphans) {
    // A level's rooms and enemy kinds were read for it alone; keeping them would let a long run hold
    // every kind it ever met. A worklist, not recursion: chains of files naming files can be long.
    World& w = *World::Current();
    while (!orphans.empty()) {
        const std::string path = std::move(orphans.back());
        orphans.pop_back();
        auto it = _entries.find(path);
        // The list only names candidates, so each one is checked against its current state before
        // it is dropped.
        if (it == _entries.end() || it->second.failed || it->second.direct || !it->second.usedBy.empty() ||
            IsBeingRead(path))
            continue;
        Object* o = w.Resolve(it->second.handle);
        auto* root = dynamic_cast<GameObject*>(o);
        if (o && !root) continue;  // an asset: objects keep raw references to it
        // Appends to the list being drained: with A using B and B using C, releasing A queues B,
        // and forgetting B queues C.
        Forget(path, orphans);
        if (root) Destroy(root);
    }
}

void ResourceCache::DropStale(const std::string& path) {
    std::vector<std::string> orphans;
    Forget(path, orphans);
    ReleaseOrphans(std::move(orphans));
}

bool ResourceCache::IsBeingRead(const std::string& path) const {
    return std::any_of(_reading.begin(), _reading.end(), [&](const Reading& r) { return r.path == path; });
}

void ResourceCache::NoteUse(const std::string& path) {
    auto it = _entries.find(path);
    if (it == _entries.end() || it->second.failed) return;
    // With no file being read, the request came from code or a scene, and the direct mark keeps
    // ReleaseOrphans from dropping the entry.
    if (_reading.empty()) {
        it->second.direct = true;
        return;
    }
    Reading& reader = _reading.back();
    if (reader.path != path) reader.uses.insert(path);  // a template may name itself
}

Object* ResourceCache::Get(std::string_view pathView, bool warnMissing) {
    std::string path(pathView);
    if (auto it = _entries.find(path); it != _entries.end()) {
        if (it->second.failed) return nullptr;
        if (Object* o = World::Current()->Resolve(it->second.handle)) {
            NoteUse(path);
            return o;
        }
        DropStale(path);  // the template was destroyed: read it again
    }
    // Reached only when the path has no entry. A template gets its entry after its tree is built,
    // so a request for itself during the build is refused here, while one made during reference
    // resolution finds the entry above. No failure is recorded, so the outer read can still
    // succeed.
    if (IsBeingRead(path)) {
        Debug::LogError("resources/{}.json: the template holds a copy of itself", path);
        return nullptr;
    }
    // Each template placed in another adds a level, so a longer chain could never fit anyway; refusing
    // it here keeps a chain of files from recursing without end.
    if (_reading.size() >= static_cast<std::size_t>(kMaxObjectDepth)) {
        Debug::LogError("resources/{}.json: templates placed inside each other more than {} deep", path,
                        kMaxObjectDepth);
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(Resources::FileOf(path))) {
        if (warnMissing) Debug::LogWarning("Resources.Load: nothing at resources path '{}'", path);
        // Recorded whatever warnMissing says: later calls return nullptr without looking at the
        // disk, even if the file has appeared since.
        _entries[path] = Entry{{}, true};
        return nullptr;
    }
    return LoadFile(path);
}

Object* ResourceCache::LoadFile(const std::string& path) {
    _reading.push_back(Reading{path, {}});
    Object* o = ReadFile(path);
    // Read from back() only now: nested loads push and pop on the same vector, which may move its
    // elements, but they leave this file on top again.
    std::unordered_set<std::string> uses = std::move(_reading.back().uses);
    _reading.pop_back();

    auto it = _entries.find(path);
    if (o && it != _entries.end() && !it->second.failed)
        for (const std::string& used : uses) {
            // A used file may have failed or been forgotten in the meantime; only live entries are
            // linked, and in both directions, so Forget can start from either end.
            auto u = _entries.find(used);
            if (u == _entries.end() || u->second.failed) continue;
            u->second.usedBy.insert(path);
            it->second.uses.insert(used);
        }
    // Must follow the pop, so the use is credited to the file that asked. If A places B, the stack
    // is [A, B] during B's read and [A] here, so B joins A's uses; when A ends, the stack is empty
    // and A becomes direct.
    NoteUse(path);
    return o;
}

Object* ResourceCache::ReadFile(const std::string& path) {
    LoadContext ctx(fmt::format("resources/{}.json", path));
    json doc;
    if (!ReadJsonFile(Resources::FileOf(path), ctx, doc)) {
        _entries[path] = Entry{{}, true};
        return nullptr;
    }
    if (!doc.is_object()) {
        ctx.Error({}, "the file must hold one JSON object (a template or an asset)");
        _entries[path] = Entry{{}, true};
        return nullptr;
    }
    // For "SO/GameParamsDatabase" this is "GameParamsDatabase". The path carries no extension, so
    // filename() is right where stem() would cut a name at its last dot.
    const std::string stem = std::filesystem::path(path).filename().string();
    Object* result = nullptr;
    if (doc.contains("type")) {
        // An asset: {"type": name, "fields": {...}}
        const json& type = doc["type"];
        const TypeInfo* info = type.is_string() ? ComponentRegistry::Find(type.get<std::string>()) : nullptr;
        if (!info || info->isComponent) {
            ctx.Error(stem, type.is_string() ? fmt::format("unknown asset type '{}'", type.get<std::string>())
                                             : std::string("\"type\" must be a text"));
            _entries[path] = Entry{{}, true};
            return nullptr;
        }
        // Unknown keys are reported but do not stop the load.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "type" && it.key() != "fields")
                ctx.Error(stem, fmt::format("unknown asset key '{}'", it.key()));
        std::unique_ptr<Object> asset = info->create();
        asset->SetName(stem);
        World::Current()->RegisterObject(*asset);
        // Taken before the move into _assets, which leaves the local pointer null.
        result = asset.get();
        _entries[path] = Entry{asset->handle(), false};  // before the fields: assets may refer to each other
        _paths[asset->handle()] = path;
        _assets.push_back(std::move(asset));
        if (auto f = doc.find("fields"); f != doc.end()) {
            if (!f->is_object()) {
                ctx.Error(stem, "\"fields\" must be an object");
            } else if (info->load) {
                FieldReader reader(ctx, *f, stem);
                info->load(*result, reader);
                reader.Finish();
            } else if (!f->empty()) {
                ctx.Error(stem, fmt::format("'{}' has no fields", info->name));
            }
        }
    } else {
        // Named in place: a copy of the document would recurse as deep as the file nests.
        if (!doc.contains("name")) doc["name"] = stem;
        GameObject* root = BuildObject(ctx, doc, nullptr, "");
        ctx.AddRoot(*root);
        result = root;
        _entries[path] = Entry{root->handle(), false};  // before references: a template may name itself
        _paths[root->handle()] = path;
    }
    // This file is still on top of _reading, so a path asked for while references resolve also
    // counts as one of its uses.
    ctx.ResolveReferences();
    return result;
}

}  // namespace engine
