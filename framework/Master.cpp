#include "framework/Master.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Objects.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/factory/ObjectsFactory.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/playerdata/ProfManager.h"

namespace HyperFramework {

void Master::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::DontDestroyOnLoad(&gameObject());
    // Loaded before the sequencer exists, so its start-up can read the saved level at once.
    PlayerData::ProfManager::Instance().Initialize();
    // Read now rather than at the first use, so a damaged settings file is reported and kept aside at boot.
    engine::PlayerPrefs::Load();
}

void Master::Start() {
    _phaser = Factory::ObjectsFactory::Instance().GetObjectFromResources(kSequencerTemplate, true);
    if (_phaser == nullptr) {
        // Nothing would ever load a level: stop instead of idling.
        engine::Debug::LogError("Master: the level sequencer template '{0}' is missing; the game can't start",
                                kSequencerTemplate);
        engine::Application::Quit(1);
        return;
    }
    // Under this object the sequencer survives scene loads with it.
    _phaser->transform().SetParent(engine::Ptr<engine::Transform>(&transform()));
    _phaser->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    auto sequencer = _phaser->GetComponent<Phaser::PhaserObj>();
    if (sequencer == nullptr) {
        engine::Debug::LogError("Master: the template '{0}' carries no level sequencer", kSequencerTemplate);
        return;
    }
    sequencer->Init();
}

void Master::OnApplicationQuit() {
    engine::Debug::Log("Quit app");
}

}  // namespace HyperFramework
