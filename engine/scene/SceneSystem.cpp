/*
 * Loads, activates and unloads the scenes listed in build.json. A load has two halves: Parse reads
 * the file and builds its objects outside every scene; Activate unloads the old scenes for a
 * Single load, adds a record, attaches and wakes the objects and raises the events. A synchronous
 * load runs both at once, or from _syncQueue at the end of the frame if one is being stepped.
 * Asynchronous loads and unloads wait in _queue, where FrameEnd advances only the front one per
 * frame.
 */
#include "engine/scene/SceneSystem.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/LoadContext.h"

namespace engine {

using json = nlohmann::json;

namespace {
// Records hold pointers to their texts, so these two need static storage.
const std::string kKeptScene = "DontDestroyOnLoad";
const std::string kNoText;
}  // namespace

SceneSystem::SceneSystem() {
    World& w = *World::Current();
    Add({kDontDestroyOnLoad, -1, &kKeptScene, &kNoText, true});
    // The engine starts in an untitled scene; objects made before any load live there.
    Add({w.activeScene(), -1, &kNoText, &kNoText, true});
    // Handles start at 3, or just past the active scene's: an active handle of 5 makes the next
    // one 6, while 1 leaves it at 3.
    _nextHandle = std::max(_nextHandle, w.activeScene() + 1);
}

SceneSystem& SceneSystem::Current() {
    World* w = World::Current();
    assert(w && "scenes need a running engine");
    return w->GetSystem<SceneSystem>();
}

SceneSystem::Record& SceneSystem::Add(Record r) {
    // Unloaded scenes are remembered for a while only: the game loads scenes for as long as it runs.
    std::size_t unloaded = 0;
    for (const Record& x : _records)
        unloaded += x.loaded ? 0 : 1;
    // Trims before adding: with 8 unloaded records the oldest goes and 7 stay; loaded ones are
    // skipped. An erase invalidates pointers from Find, so don't hold one across Add.
    for (auto it = _records.begin(); unloaded >= kUnloadedKept && it != _records.end();) {
        if (!it->loaded) {
            it = _records.erase(it);
            --unloaded;
        } else {
            ++it;
        }
    }
    _records.push_back(r);
    return _records.back();
}

const std::vector<SceneSystem::BuildEntry>& SceneSystem::buildList() {
    if (_buildRead) return _build;
    // Set before the read, so a failed read is not tried again and _build never changes once
    // records point into it.
    _buildRead = true;
    LoadContext ctx("build.json");
    json doc;
    if (!ReadJsonFile(Engine::Current().config().dataDir / "build.json", ctx, doc)) return _build;
    const json* scenes = doc.is_object() && doc.contains("scenes") ? &doc["scenes"] : nullptr;
    if (!scenes || !scenes->is_array()) {
        ctx.Error({}, "expected {\"scenes\": [\"scenes/<Name>.json\", ...]}");
        return _build;
    }
    for (const json& s : *scenes) {
        if (!s.is_string()) {
            ctx.Error("scenes", "a scene entry must be a path text");
            _build.push_back({"", ""});  // keeps the later indexes where they are
            continue;
        }
        const std::string path = s.get<std::string>();
        // "scenes/Menu.json" gets the name "Menu".
        _build.push_back({path, std::filesystem::path(path).stem().string()});
    }
    return _build;
}

const SceneSystem::Record* SceneSystem::Find(SceneHandle h) const {
    for (const Record& r : _records)
        if (r.handle == h) return &r;
    return nullptr;
}

std::vector<SceneHandle> SceneSystem::Loaded() const {
    std::vector<SceneHandle> out;
    for (const Record& r : _records)
        if (r.loaded && r.handle != kDontDestroyOnLoad) out.push_back(r.handle);
    return out;
}

SceneHandle SceneSystem::active() const {
    return World::Current()->activeScene();
}

bool SceneSystem::SetActive(SceneHandle h) {
    const Record* r = Find(h);
    if (!r || !r->loaded || h == kDontDestroyOnLoad) return false;
    const SceneHandle before = active();
    // Setting the scene that is already active succeeds without raising activeSceneChanged.
    if (before == h) return true;
    World::Current()->SetActiveScene(h);
    activeSceneChanged.Invoke(Scene(before), Scene(h));
    return true;
}

int SceneSystem::BuildIndexOf(std::string_view name) {
    const auto& list = buildList();
    // The first match wins: of two entries with the same file name, the later one is found only by
    // its path.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].name.empty() && (list[i].name == name || list[i].path == name))
            return static_cast<int>(i);
    return -1;
}

bool SceneSystem::ValidIndex(int buildIndex, const char* who) {
    const auto& list = buildList();
    if (buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) && !list[buildIndex].path.empty())
        return true;
    Debug::LogError("{}: no scene with build index {} in build.json ({} scenes)", who, buildIndex,
                    list.size());
    return false;
}

void SceneSystem::LoadNow(int buildIndex, LoadSceneMode mode) {
    if (!ValidIndex(buildIndex, "SceneManager.LoadScene")) return;
    Op op;
    op.sync = true;
    op.buildIndex = buildIndex;
    op.mode = mode;
    op.op = std::make_shared<AsyncOperation>();
    if (Engine::Current().stepping()) {
        // Inside a frame: at its end, as the frame's objects expect to finish it.
        _syncQueue.push_back(std::move(op));
        return;
    }
    Parse(op);
    Activate(op);
}

AsyncOperationPtr SceneSystem::Load(int buildIndex, LoadSceneMode mode, bool sync) {
    if (sync) {
        // A synchronous load returns null even when it succeeds, so null alone does not mean
        // failure.
        LoadNow(buildIndex, mode);
        return nullptr;
    }
    if (!ValidIndex(buildIndex, "SceneManager.LoadSceneAsync")) return nullptr;
    Op op;
    op.buildIndex = buildIndex;
    op.mode = mode;
    op.op = std::make_shared<AsyncOperation>();
    AsyncOperationPtr result = op.op;
    _queue.push_back(std::move(op));
    return result;
}

AsyncOperationPtr SceneSystem::Unload(SceneHandle h) {
    const Record* r = Find(h);
    if (!r || !r->loaded || h == kDontDestroyOnLoad) {
        Debug::LogWarning("SceneManager.UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    if (Loaded().size() <= 1) {
        Debug::LogWarning("SceneManager.UnloadSceneAsync: can't unload the last loaded scene '{}'", *r->name);
        return nullptr;
    }
    Op op;
    op.unload = true;
    op.handle = h;
    op.op = std::make_shared<AsyncOperation>();
    AsyncOperationPtr result = op.op;
    _queue.push_back(std::move(op));
    return result;
}

std::vector<ObjectHandle> SceneSystem::ReadUnwoken(int buildIndex) {
    if (!ValidIndex(buildIndex, "ReadSceneUnwoken")) return {};
    Op op;
    op.buildIndex = buildIndex;
    // Parse writes its progress through op.op, so it can't be null even though nobody waits on it
    // here.
    op.op = std::make_shared<AsyncOperation>();
    Parse(op);
    return op.roots;
}

void SceneSystem::Parse(Op& op) {
    const BuildEntry entry = buildList()[static_cast<std::size_t>(op.buildIndex)];
    // The handle is taken before the file is read: a file that can't be read or has no object list
    // still activates, as an empty scene.
    op.handle = _nextHandle++;
    op.parsed = true;
    op.op->_progress = 0.9f;
    LoadContext ctx(entry.path);
    json doc;
    if (!ReadJsonFile(Engine::Current().config().dataDir / entry.path, ctx, doc)) return;  // loads empty
    if (!doc.is_object()) {
        ctx.Error({}, "a scene file must hold {\"objects\": [...]}");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "name")
            ctx.Error({}, fmt::format("unknown scene key '{}'", it.key()));
    auto objects = doc.find("objects");
    if (objects == doc.end()) return;
    if (!objects->is_array()) {
        ctx.Error({}, "\"objects\" must be a list");
        return;
    }
    for (const json& o : *objects) {
        if (GameObject* root = BuildObject(ctx, o, nullptr, "")) {
            ctx.AddRoot(*root);
            // Handles, not pointers: activation may come many frames later, and Activate skips the
            // objects that no longer resolve by then.
            op.roots.push_back(root->handle());
        }
    }
    ctx.ResolveReferences();
}

void SceneSystem::Activate(Op& op) {
    World& w = *World::Current();
    // Must run before Add below, or the new scene would be in Loaded() and be unloaded with the
    // rest.
    if (op.mode == LoadSceneMode::Single)
        for (SceneHandle h : Loaded())
            DoUnload(h);
    const BuildEntry& entry = buildList()[static_cast<std::size_t>(op.buildIndex)];
    Add({op.handle, op.buildIndex, &entry.name, &entry.path, true});
    std::vector<GameObject*> roots;
    for (ObjectHandle h : op.roots) {
        if (auto* go = static_cast<GameObject*>(w.Resolve(h))) {
            w.AttachBuiltTree(*go, nullptr, op.handle);
            roots.push_back(go);
        }
    }
    const Record* activeRecord = Find(active());
    // An additive load leaves the active scene alone unless that one is no longer loaded. Waking
    // comes after this, so woken objects find all the roots attached and the active scene settled.
    if (op.mode == LoadSceneMode::Single || !activeRecord || !activeRecord->loaded) SetActive(op.handle);
    w.ActivateBuiltTrees(roots);
    AsyncOperationPtr keep = op.op;
    const SceneHandle handle = op.handle;
    const LoadSceneMode mode = op.mode;
    keep->_progress = 1;
    // Done is set before the events, so their handlers already see a finished operation.
    keep->_isDone = true;
    sceneLoaded.Invoke(Scene(handle), mode);
    keep->completed.Invoke(*keep);
}

void SceneSystem::DoUnload(SceneHandle h) {
    for (Record& r : _records) {
        if (r.handle != h || !r.loaded) continue;
        // Cleared before anything is destroyed, so Loaded() no longer lists h and a nested unload
        // of it does nothing.
        r.loaded = false;
        World& w = *World::Current();
        w.DestroyScene(h);
        if (active() == h) {
            const std::vector<SceneHandle> rest = Loaded();
            // The longest-loaded remaining scene takes over. When a Single load unloads the last
            // one, none remains and the old handle stays active until Activate sets the new scene.
            if (!rest.empty()) SetActive(rest.front());
        }
        sceneUnloaded.Invoke(Scene(h));
        return;
    }
}

void SceneSystem::FrameEnd() {
    if (Engine::Current().hasQuit()) return;
    // Loads asked for during this frame's Finish handlers wait for the next frame.
    for (std::size_t n = _syncQueue.size(); n > 0 && !_syncQueue.empty(); --n) {
        Op op = std::move(_syncQueue.front());
        _syncQueue.pop_front();
        Parse(op);
        Activate(op);
    }
    if (_queue.empty()) return;
    Op& front = _queue.front();
    if (front.unload) {
        Op op = std::move(front);
        _queue.pop_front();
        const Record* r = Find(op.handle);
        // Checked again because things may have changed since Unload: with two scenes loaded,
        // unloads of both are accepted, the first leaves one scene and the second is refused here.
        // A refused operation still completes, so its waiters are not left hanging.
        if (r && r->loaded && Loaded().size() > 1)
            DoUnload(op.handle);
        else if (r && r->loaded)
            Debug::LogWarning("SceneManager.UnloadSceneAsync: can't unload the last loaded scene '{}'",
                              *r->name);
        op.op->_progress = 1;
        op.op->_isDone = true;
        op.op->completed.Invoke(*op.op);
        return;
    }
    if (!front.parsed) {
        Parse(front);  // activation no earlier than the next frame
        return;
    }
    // A load held back here stays at the front and blocks everything queued behind it, unloads
    // too; synchronous loads have their own queue and still run.
    if (!front.op->allowSceneActivation()) return;
    Op op = std::move(front);
    _queue.pop_front();
    Activate(op);
}

}  // namespace engine
