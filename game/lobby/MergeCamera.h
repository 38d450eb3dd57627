#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Camera;
}

namespace Gorvane::Merge {

// The lobby's main camera, for parts that need its transform (the preview's aiming tentacle looks at
// it). The last one made is the instance.
class MergeCamera : public engine::Behaviour {
public:
    static engine::Ptr<MergeCamera> Instance() { return s_instance; }

    void Awake() override { s_instance = engine::Ptr<MergeCamera>(this); }
    void OnDestroy() override {
        if (s_instance.get() == this) s_instance = nullptr;
    }

private:
    static inline engine::Ptr<MergeCamera> s_instance;
};

// The lobby's hint camera, which the tutorial canvases draw with; the lobby screens switch it off
// while they are up.
class MergeHintCamera : public engine::Behaviour {
public:
    static engine::Ptr<MergeHintCamera> Instance() { return _instance; }

    void Awake() override { _instance = engine::Ptr<MergeHintCamera>(this); }
    void OnDestroy() override {
        if (_instance.get() == this) _instance = nullptr;
    }

    void EnableCamera(bool value) const;
    engine::Ptr<engine::Camera> HintCamera() const { return _hintCamera; }

    template <class V>
    void Fields(V& v) {
        v("_hintCamera", _hintCamera);
    }

private:
    static inline engine::Ptr<MergeHintCamera> _instance;
    engine::Ptr<engine::Camera> _hintCamera;
};

}  // namespace Gorvane::Merge
