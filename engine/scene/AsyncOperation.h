#pragma once
#include <memory>

#include "engine/core/Event.h"

namespace engine {

// A scene load or unload in progress. The scene manager advances it at the end of frames: a load
// reaches progress 0.9 once its file is read and waits there while allowSceneActivation is false;
// activation sets progress 1 and isDone, then raises completed.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }

    // Raised once, when the operation is done. Listeners added after that are not called.
    Event<AsyncOperation&> completed;

private:
    friend class SceneSystem;
    float _progress = 0;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    int _priority = 0;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
