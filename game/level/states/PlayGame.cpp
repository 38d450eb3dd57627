/*
 * Wires a built level for play and then waits for its end. Entering the state unpacks the
 * parameters, subscribes to the level manager, copies configuration values to the economy and the
 * camera, and then initialises the hero and the HUD with that manager. Control comes back through
 * OnEvent_level, which unsubscribes, schedules the win or lose state and reports the result. The
 * stored manager links these steps, as the listener is both added and removed through it.
 */
#include "game/level/states/PlayGame.h"

#include "engine/core/Debug.h"
#include "engine/platform/Tessik.h"
#include "engine/platform/TessikGameConfig.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/FloatingJoystick.h"
#include "foundation/observer/ERespond.h"
#include "framework/hyperutils/Utilities.h"
#include "game/hero/PlayerHero.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneCtrl.h"
#include "game/level/cameras/LookPoint.h"
#include "game/level/states/GameLose.h"
#include "game/level/states/GameWin.h"
#include "game/services/GameEconomy.h"
#include "game/ui/hud/UIProvider.h"

namespace Gorvane::GameStates {

namespace {
template <class T>
T Read(const Tolvic::Observer::Pack& data, std::size_t index) {
    const T* value = data.Get<T>(index);
    return value ? *value : T{};
}
}  // namespace

PlayGame::~PlayGame() {
    StopListening();
}

void PlayGame::Enabled(const Tolvic::Observer::Pack& data) {
    manager = Read<engine::Ptr<Level::LevelManager>>(data, kManager);
    _levelIndex = Read<int>(data, kLevelIndex);
    const TessikGameConfig config = Read<TessikGameConfig>(data, kConfig);
    // Without a manager neither hero nor HUD is initialised. Leaving the state still works,
    // because StopListening tests the pointer.
    if (!manager) {
        engine::Debug::LogError("SceneCtrl: play started without a level manager; the level can not end");
        return;
    }
    // Subscribing comes before the hero and HUD are set up, so an end raised during that setup is
    // heard.
    manager->AddEventListener(LevelListener());

    const char* tentacles = Unit::MainHero::PlayerHero::kTentaclesCountKey;
    // Only a missing key is seeded, with 1 if the upgrade system is on and 0 if not; a count
    // already stored is kept.
    if (!engine::PlayerPrefs::HasKey(tentacles))
        engine::PlayerPrefs::SetInt(tentacles, config.upgrade_system != 0 ? 1 : 0);

    if (const auto economy = StateOwner().Economy()) {
        economy->ManualCollectCoins = config.manual_collect_coin;
        economy->HealthValueRecovery = config.health_value_recovery;
    }
    if (const auto look = LookPoint::Instance())
        look->SetOnGameDistanceValue(config.camera_distance_value);
    else
        engine::Debug::LogWarning("SceneCtrl: no look point; the camera keeps its play distance");

    if (const auto hero = Read<engine::Ptr<Unit::MainHero::PlayerHero>>(data, kHero))
        hero->Init(manager, Read<engine::Ptr<engine::FloatingJoystick>>(data, kJoystick), false);
    else
        engine::Debug::LogError("SceneCtrl: the game scene has no hero to play the level");

    if (const auto ui = Read<engine::Ptr<UI::UIProvider>>(data, kUi)) {
        ui->LevelInit(manager);
        ui->SetLevelIndex(_levelIndex, config.upgrade_system);
    } else {
        engine::Debug::LogWarning("SceneCtrl: the game scene has no HUD; the level {} is played without it",
                                  _levelIndex);
    }
}

void PlayGame::Disabled() {
    StopListening();
}

void PlayGame::OnEvent_level(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    // Unsubscribing first makes the end count once: a second end event would schedule another
    // state change and send another report.
    StopListening();
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    // The result is a bool at position 0 of the event's pack. A null pointer here means there was
    // no pack or no such bool, which is why the branch below tests the pointer before its value.
    const bool* won = pack ? pack->Get<bool>(0) : nullptr;
    if (!won) {
        engine::Debug::LogWarning("SceneCtrl: a level end without its result is taken as a loss");
    }
    SceneCtrl& owner = StateOwner();
    if (won && *won) {
        owner.StartCoroutine(
            HyperUtils::Utilities::SecondsMethod(kWinDelay, [this] { GotoState<GameWin>(); }));
        Tessik::trackLevelCompleted(_levelIndex, 0);
    } else {
        owner.StartCoroutine(
            HyperUtils::Utilities::SecondsMethod(kLoseDelay, [this] { GotoState<GameLose>(); }));
        Tessik::trackLevelFailed(_levelIndex, 0);
    }
}

// Built afresh on each call from the same object and method, so removal presents the same pair
// that was added.
Tolvic::Observer::ChangedEventHandler PlayGame::LevelListener() {
    return {this, &PlayGame::OnEvent_level};
}

// Can run several times for one level: at the end event, in Disabled and in the destructor. The
// manager pointer is kept, so Manager() still answers afterwards, and a later call just asks again
// to remove the same listener.
void PlayGame::StopListening() {
    if (manager) manager->RemoveEventListener(LevelListener());
}

}  // namespace Gorvane::GameStates
