/*
 * Forwards scene queries, loads and unloads to the running engine's SceneSystem and wraps the
 * handles it returns as Scene values. Scene names are first turned into build indices, so loading
 * by name and by index end in the same system calls.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

namespace {
SceneSystem& Sys() {
    return SceneSystem::Current();
}

// `who` is the public call named in the error line. The negative index is still returned, so
// callers must test it before loading.
int IndexOfName(std::string_view name, const char* who) {
    const int index = Sys().BuildIndexOf(name);
    if (index < 0) Debug::LogError("{}: no scene named '{}' in build.json", who, name);
    return index;
}
}  // namespace

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Sys().buildList().size());
}
int SceneManager::sceneCount() {
    return static_cast<int>(Sys().Loaded().size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto loaded = Sys().Loaded();
    // With two scenes loaded, 0 and 1 are accepted; other values give an invalid Scene.
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetActiveScene() {
    return Scene(Sys().active());
}
bool SceneManager::SetActiveScene(const Scene& scene) {
    return Sys().SetActive(scene.handle());
}

// Searches loaded scenes only. If several share the build index, the first in Loaded() order is
// returned. Find is dereferenced directly, which relies on every loaded handle having a record.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneHandle h : Sys().Loaded())
        if (Sys().Find(h)->buildIndex == buildIndex) return Scene(h);
    return Scene();
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (SceneHandle h : Sys().Loaded())
        if (*Sys().Find(h)->name == name) return Scene(h);
    return Scene();
}

int SceneManager::BuildIndexOf(std::string_view name) {
    return Sys().BuildIndexOf(name);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Sys().LoadNow(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOfName(name, "SceneManager.LoadScene");
    if (index >= 0) Sys().LoadNow(index, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Sys().Load(buildIndex, mode, false);
}

// Null for an unknown name, so callers must check the operation before using it.
AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOfName(name, "SceneManager.LoadSceneAsync");
    return index < 0 ? nullptr : Sys().Load(index, mode, false);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
    const Scene s = GetSceneByBuildIndex(buildIndex);
    // Checked here so the warning can name the build index, which the handle overload does not
    // know.
    if (!s.IsValid()) {
        Debug::LogWarning("SceneManager.UnloadSceneAsync: no loaded scene with build index {}", buildIndex);
        return nullptr;
    }
    return Sys().Unload(s.handle());
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const Scene& scene) {
    return Sys().Unload(scene.handle());
}

// Returns the system's own event by reference, so listeners added through it belong to that
// system.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Sys().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return Sys().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return Sys().activeSceneChanged;
}

}  // namespace engine
