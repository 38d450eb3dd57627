#pragma once
// Internal to the scene library: the per-engine state behind SceneManager.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneSystem final : public System {
public:
    SceneSystem();
    static SceneSystem& Current();

    // A scene loaded now or not long ago. Its name and path live in the build list (or are fixed
    // texts), so the references Scene::name() hands out outlive the record.
    struct Record {
        SceneHandle handle = kNoScene;
        int buildIndex = -1;
        const std::string* name = nullptr;
        const std::string* path = nullptr;
        bool loaded = false;
    };
    // Records of unloaded scenes kept: a Scene kept longer than that reads as an invalid scene.
    static constexpr std::size_t kUnloadedKept = 8;
    struct BuildEntry {
        std::string path, name;
    };

    const std::vector<BuildEntry>& buildList();
    const Record* Find(SceneHandle h) const;
    // Loaded scenes in load order (the kept-objects scene is not one of them).
    std::vector<SceneHandle> Loaded() const;
    SceneHandle active() const;
    bool SetActive(SceneHandle h);
    int BuildIndexOf(std::string_view name);

    void LoadNow(int buildIndex, LoadSceneMode mode);
    AsyncOperationPtr Load(int buildIndex, LoadSceneMode mode, bool sync);
    AsyncOperationPtr Unload(SceneHandle h);
    bool ValidIndex(int buildIndex, const char* who);
    // The roots of a scene file built outside every scene, never woken (data checks).
    std::vector<ObjectHandle> ReadUnwoken(int buildIndex);

    void FrameEnd() override;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

private:
    struct Op {
        bool unload = false;
        bool sync = false;
        bool parsed = false;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        SceneHandle handle = kNoScene;
        std::vector<ObjectHandle> roots;
        AsyncOperationPtr op;
    };
    void Parse(Op& op);
    void Activate(Op& op);
    void DoUnload(SceneHandle h);
    void Finish(Op& op);
    Record& Add(Record r);

    std::vector<BuildEntry> _build;
    bool _buildRead = false;
    std::deque<Record> _records;
    std::deque<Op> _queue;
    std::deque<Op> _syncQueue;
    SceneHandle _nextHandle = 3;
};

}  // namespace engine
