/*
 * Gives static access to the current world's ResourceCache and maps resources paths to files on
 * disk. Calls that need the cache return an empty result, false or zero when there is no world, so
 * they can be made without a running engine. Exists, FileOf and AllPaths look only at the file
 * system and never touch the cache.
 */
#include "engine/scene/Resources.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ResourceCache.h"

namespace engine {

Ptr<Object> Resources::Load(std::string_view path) {
    // Checked first because ResourceCache::Current asserts that a world exists.
    if (!World::Current()) return {};
    return Ptr<Object>(ResourceCache::Current().Get(path, true));
}

bool Resources::Unload(std::string_view path) {
    // Scene objects release their templates from OnDestroy, also while the engine shuts down.
    World* w = World::Current();
    if (!w || w->insideTeardown()) return false;
    ResourceCache* cache = w->FindSystem<ResourceCache>();
    return cache && cache->Release(path);
}

bool Resources::IsLoaded(std::string_view path) {
    World* w = World::Current();
    ResourceCache* cache = w ? w->FindSystem<ResourceCache>() : nullptr;
    return cache && cache->Holds(path);
}

std::size_t Resources::LoadedCount() {
    World* w = World::Current();
    ResourceCache* cache = w ? w->FindSystem<ResourceCache>() : nullptr;
    return cache ? cache->HeldCount() : 0;
}

// Asks the disk, not the cache, so it can be true for a path whose load has failed.
bool Resources::Exists(std::string_view path) {
    return std::filesystem::is_regular_file(FileOf(path));
}

std::string Resources::PathOf(const Object& o) {
    if (!World::Current()) return {};
    return ResourceCache::Current().PathOf(o);
}

std::filesystem::path Resources::FileOf(std::string_view path) {
    // Without an engine the result is relative, so it is looked up from the working directory.
    const std::filesystem::path data =
        Engine::Exists() ? Engine::Current().config().dataDir : std::filesystem::path{};
    return data / "resources" / fmt::format("{}.json", path);
}

std::vector<std::string> Resources::AllPaths() {
    std::vector<std::string> out;
    // Dropping the file name leaves the resources directory, so its location is defined in FileOf
    // alone.
    const std::filesystem::path root = FileOf("").parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return out;
    // The error_code forms end the walk on an error instead of throwing, and the paths found so
    // far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root);
        rel.replace_extension();
        // "SO/A.json" becomes "SO/A", with forward slashes on every platform, which is the form
        // Load takes.
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::ReportTypeMismatch(std::string_view path, const Object& found, const std::type_info& wanted) {
    const TypeInfo* want = ComponentRegistry::Find(std::type_index(wanted));
    std::string_view have = ComponentRegistry::NameOf(found);
    if (dynamic_cast<const GameObject*>(&found)) have = "template";
    // An unregistered wanted type falls back to the compiler's own type name, which may be
    // mangled.
    Debug::LogError("Resources.Load: '{}' holds a {}, not a {}", path, have.empty() ? "different type" : have,
                    want ? want->name : std::string(wanted.name()));
}

}  // namespace engine
