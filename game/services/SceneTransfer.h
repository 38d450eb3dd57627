#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::UI {
class Loading;
}

// The full-screen overlay behind which every scene change happens: it fades in, loads the scene by
// build index, and fades out half a second after the load. It lives for the whole run.
class SceneTransfer : public engine::Behaviour {
public:
    static engine::Ptr<SceneTransfer> Instance() { return s_instance; }

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    void TransferToScene(int indexScene) { Show(indexScene, true); }
    void Show(int indexScene, bool transfer);
    void Hide();
    void FastTransfer(int indexSccene);

    // A transfer's load was asked for and has not finished yet.
    bool IsTransferring() const { return _transferring; }
    int CurrentHintIndex() const { return _currentHintIndex; }

    template <class V>
    void Fields(V& v) {
        v("_blackout", _blackout);
        v("_player", _player);
        v("_loading", _loading);
        v("_loadingText", _loadingText);
        v("_hintText", _hintText);
        v("_hints", _hints);
    }

private:
    engine::Routine LoadScene(int indexScene);
    engine::Routine HideLater();
    void StartLoad(int indexScene);

    static inline engine::Ptr<SceneTransfer> s_instance;

    engine::Ptr<engine::Image> _blackout;
    engine::Ptr<engine::Image> _player;
    engine::Ptr<Gorvane::UI::Loading> _loading;
    engine::Ptr<engine::Text> _loadingText;
    engine::Ptr<engine::Text> _hintText;
    std::vector<std::string> _hints;
    int _currentHintIndex = 0;
    engine::AsyncOperationPtr _asyncOperation;
    bool _transferring = false;
};
