/*
 * Loads and unloads scenes by index and keeps loadedScenes in step with them. An accepted request
 * starts an asynchronous engine operation and a routine that polls it once a frame, then updates
 * the set and runs the callback. One load may be under way at a time; unloads are not held to that
 * limit.
 */
#include "toolkit/scenes/ScenesManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"

namespace Quarn::Scenes {

void ScenesManager::Start() {
    if (IsDoomed()) return;
    LoadScene(onStartLoadSceneIndex, engine::LoadSceneMode::Single);
}

bool ScenesManager::LoadScene(int scene, engine::LoadSceneMode mode, Callback callback) {
    if (loadRoutine.IsRunning()) {
        engine::Debug::LogWarning("Attempts to start load scene before current scene loaded.");
        return false;
    }
    // The engine logs a bad index itself; nothing is started, so later loads are not blocked.
    engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(scene, mode);
    if (!op) return false;
    // Has to be set before the routine starts, because WaitLoad records this index when it
    // finishes.
    currLoadingSceneIndex = scene;
    loadRoutine = StartCoroutine(WaitLoad(std::move(op), mode, std::move(callback)));
    return true;
}

engine::Routine ScenesManager::WaitLoad(engine::AsyncOperationPtr op, engine::LoadSceneMode mode,
                                        Callback callback) {
    while (!op->isDone())
        co_await engine::NextFrame{};
    // Cleared ahead of the callback, so the callback can itself start the next load.
    loadRoutine = {};
    // With 1 and 2 in the set, loading 3 in Single mode leaves just 3.
    if (mode == engine::LoadSceneMode::Single) loadedScenes.clear();
    loadedScenes.insert(currLoadingSceneIndex);
    if (callback) callback();
}

void ScenesManager::UnloadScene(int scene, Callback callback) {
    currUnloadingSceneIndex = scene;
    // A scene absent from the set is refused, and its callback is not called.
    if (!loadedScenes.contains(scene)) {
        engine::Debug::LogWarning("Cannot unload {0}, because scene not loaded.", scene);
        return;
    }
    engine::AsyncOperationPtr op = engine::SceneManager::UnloadSceneAsync(scene);
    if (!op) return;
    unloadRoutine = StartCoroutine(WaitUnload(std::move(op), scene, std::move(callback)));
}

engine::Routine ScenesManager::WaitUnload(engine::AsyncOperationPtr op, int scene, Callback callback) {
    while (!op->isDone())
        co_await engine::NextFrame{};
    unloadRoutine = {};
    // The index this unload was for, not the latest one asked for.
    loadedScenes.erase(scene);
    if (callback) callback();
}

}  // namespace Quarn::Scenes
