// The sequencer's half that meets the scenes: the scene start handed to every module, the module's
// end report, the debug hooks and the pause and connectivity hooks.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DebugPanel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/DispatchedType.h"
#include "foundation/EComponent.h"
#include "foundation/eventsystem/streams/GameStream.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "framework/hyperutils/Utilities.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/SequencerLinks.h"
#include "framework/phaser/components/AStopper.h"
#include "framework/phaser/modules/EndModuleType.h"
#include "framework/playerdata/ProfManager.h"

namespace HyperFramework::Phaser {

namespace {

using Stream = Tolvic::EventSystem::Streams::GameStream<DispatchedType>;
using ModuleSlot = Tolvic::Reference::Ref<engine::Ptr<EComponent>>;
using Modules::EndModuleType;

// Seconds before the first level runs; scenes loaded once _flag_firstEnter is cleared get 0.
constexpr float kFirstStartDelay = 1.0f;
constexpr float kConnectionTimeout = 5.0f;
constexpr int kOptionsSortingOrder = 200;

PlayerData::ProfManager& Profile() {
    return PlayerData::ProfManager::Instance();
}

}  // namespace

void PhaserObj::OnEnable() {
    // OnDisable removes these listeners by building equal delegates, so object, method and
    // signature must match there; a change on one side alone leaves the listener attached.
    engine::SceneManager::sceneLoaded().AddListener(
        engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>(this, &PhaserObj::OnSceneLoaded));
    engine::SceneManager::sceneUnloaded().AddListener(
        engine::Delegate<void(engine::Scene)>(this, &PhaserObj::OnSceneUnloaded));
}

void PhaserObj::OnDisable() {
    engine::SceneManager::sceneLoaded().RemoveListener(
        engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>(this, &PhaserObj::OnSceneLoaded));
    engine::SceneManager::sceneUnloaded().RemoveListener(
        engine::Delegate<void(engine::Scene)>(this, &PhaserObj::OnSceneUnloaded));
}

void PhaserObj::OnSceneUnloaded(engine::Scene /*scene*/) {}

// Sends the scene's module one pack laid out as [slot, level parameters..., delay]. With
// _currParams of {"Goal", 3} on the first entry it is [slot, "Goal", 3, 1.0f]. The slot must stay
// at index 0, because ASceneModule::OnStreamEvent looks for it there and takes everything after it
// as parameters.
void PhaserObj::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
    // The slot keeps the module that wrote itself last; writing connects this sequencer to it.
    auto stored = std::make_shared<engine::Ptr<EComponent>>();
    // Both closures share ownership of the stored pointer, so the slot still works when it is read
    // or written after this function has returned.
    const ModuleSlot slot([stored] { return *stored; },
                          [self = engine::Ptr<PhaserObj>(this), stored](engine::Ptr<EComponent> module) {
                              *stored = module;
                              // The value is stored before this test, so writing null empties the
                              // slot without connecting anything.
                              if (self == nullptr || module == nullptr) return;
                              module->AddEventListener(Tolvic::Observer::ChangedEventHandler(
                                  self.get(), &PhaserObj::EventModuleHandler));
                          });
    const float delay = _flag_firstEnter ? kFirstStartDelay : 0.0f;
    Tolvic::Observer::Pack pack{slot};
    // The parameters are copied, not moved, since _currParams is still needed by the log line
    // below.
    pack.Parameters.insert(pack.Parameters.end(), _currParams.begin(), _currParams.end());
    pack.Parameters.emplace_back(delay);
    engine::Debug::Log("PHASER: scene {0} loaded; scene start with {1} level parameters, start in {2} s",
                       scene.name(), _currParams.size(), delay);
    Stream::DispatchEvent(DispatchedType::Global_OnSceneStart, std::move(pack));
    OnNewPhase();
    // The first-entry flag is cleared when the wait ends, not when the scene loads, so another
    // scene loaded within that first second also gets the one-second delay. The state is read at
    // the same late moment, so OnLevelLoaded goes to whichever state is current by then.
    StartCoroutine(HyperUtils::Utilities::SecondsMethod(delay, [this] {
        IBase_phaser* state = _currState;
        _flag_firstEnter = false;
        if (state) state->OnLevelLoaded();
        FadeOut();
        engine::Debug::Log("PHASER: the level runs");
    }));
}

// Receives what the connected module dispatches: its goal text during the scene start, later its
// end. Events keyed by another enum type, or by a kind without a case here, are ignored.
void PhaserObj::EventModuleHandler(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e) {
    const auto* kind = std::any_cast<DispatchedType>(&e.EnumType());
    if (!kind) return;
    switch (*kind) {
        case DispatchedType::PostData:
            if (const auto* text = e.DataAs<std::string>()) {
                if (_currState) _currState->OnMechTarget(*text);
            } else {
                engine::Debug::LogWarning("PHASER: a module posted a goal that is not a text; ignored");
            }
            break;
        case DispatchedType::Process_End_Start:
            _flag_phaseForceClosed = true;
            // The counter is written from a coroutine, not inside the module's own dispatch.
            StartCoroutine(HyperUtils::Utilities::FramedMethod([this] { _ref_MechCounter.SetValue(0); }));
            break;
        case DispatchedType::Process_End_Finish:
            OnModuleEnd(sender, e);
            break;
        default:
            break;
    }
}

// Disconnects the module before reading its report, so even an end without a valid end type leaves
// it unconnected. The type is expected at index 0 of the pack, with an optional extra for a win at
// index 1, as the EndScene overloads build it.
void PhaserObj::OnModuleEnd(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e) {
    if (sender != nullptr)
        sender->RemoveEventListener(
            Tolvic::Observer::ChangedEventHandler(this, &PhaserObj::EventModuleHandler));
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    const auto* endType = pack ? pack->Get<EndModuleType>(0) : nullptr;
    if (!endType) {
        engine::Debug::LogError("PHASER: a scene ended without an end type; nothing follows");
        return;
    }
    engine::Debug::Log("PHASER: the scene module ended its scene ({0})", static_cast<int>(*endType));
    switch (*endType) {
        case EndModuleType::Pass:
            LaunchNextPhase();
            break;
        case EndModuleType::Lose:
            if (_currState) _currState->OnLose();
            break;
        case EndModuleType::Win: {
            if (!_currState) break;
            // The forms are told apart by what sits at index 1: [Win] is a plain win, [Win,
            // stopper] passes the stopper on, [Win, Pack] passes the data, and something like
            // [Win, 7] is logged and played as plain. Index 1 is asked for before the size is
            // checked, so Get has to answer null for a missing entry.
            const auto* stopper = pack->Get<engine::Ptr<Components::AStopper>>(1);
            if (stopper && *stopper != nullptr)
                _currState->OnWin(*stopper);
            else if (pack->size() < 2)
                _currState->OnWin();
            else if (const auto* data = pack->Get<Tolvic::Observer::Pack>(1))
                _currState->OnWin(*data);
            else {
                engine::Debug::LogError(
                    "PHASER: a win came with data that is not a pack; played as a plain win");
                _currState->OnWin();
            }
            break;
        }
        case EndModuleType::Restart:
            RestartPhase();
            break;
        // From index 4 this goes to 3 and gives the counter -1; from index 0 the clamp replays 0
        // and leaves the counter alone. The step is run directly from sub-index 0, whereas the
        // debug jump and DeleteSavedData set -1 and go through LaunchNextPhase.
        case EndModuleType::LoadPrevLevel:
            _subScenarioIndex = 0;
            _currIndex -= 1;
            if (_currIndex < 0)
                _currIndex = 0;
            else
                _ref_MechCounter.SetValue(-1);
            RunCurrentStep();
            break;
        case EndModuleType::DeleteSaves:
            // Unlike DeleteSavedData, which restarts the list in place, this end type quits the
            // application after the profile is killed.
            Profile().KillSavedData();
            engine::Application::Quit();
            break;
        default:
            break;
    }
}

// --- debug hooks -------------------------------------------------------------------------------------

void PhaserObj::OnNewPhase() {
    // The offered number is a position in the pool, not a level row: a pool of 12 entries allows 0
    // to 11. The group is added again on each scene load so that its start value follows
    // _currIndex.
    const int last = static_cast<int>(_poolIndexPhaseScenario.size()) - 1;
    Links::AddNumericGroup("Unique levels", "Indexes (max: " + std::to_string(last) + ")", _currIndex, 0,
                           last, "LOAD", [self = engine::Ptr<PhaserObj>(this)](int v) {
                               if (self == nullptr) return;
                               self->_subScenarioIndex = -1;
                               self->_currIndex = v;
                               self->LaunchNextPhase();
                           });
}

void PhaserObj::InitDebuggerSwitcher() {
    auto& panel = engine::DebugPanel::Instance();
    if (!panel.enabled()) return;
    _randomizerOn = false;  // a developer's level order is never shuffled
    // Whatever _levels holds at this point is the list that DeleteSavedData returns to.
    _levels_backUp = _levels;

    engine::Ptr<engine::Transform> parent = _blackCoverImage != nullptr
                                                ? _blackCoverImage->transform().parent()
                                                : engine::Ptr<engine::Transform>();
    // The panel is made before the button that opens it, because ShowOptionsPanel only works on a
    // controller that has already been registered and otherwise does nothing.
    Links::CreateOptionsPanel(_customOptionTemplate, parent, _canvas);

    panel.AddOptionContainer({engine::DebugOption::Action("CUSTOM OPTIONS", "Default", 0, [canvas = _canvas] {
        engine::DebugPanel::Instance().HidePanel();
        if (canvas != nullptr) canvas->SetSortingOrder(kOptionsSortingOrder);
        Links::ShowOptionsPanel();
    })});
    Links::AddButtonsGroup("SAVED DATA", {{"DELETE", [self = engine::Ptr<PhaserObj>(this)] {
                                               if (self != nullptr) self->DeleteSavedData();
                                           }}});
}

void PhaserObj::DeleteSavedData() {
    engine::Debug::Log("PHASER: saved data deleted; the level list starts again");
    // The stored data goes first and the level list is rebuilt after it, so the rebuild starts
    // from the fresh profile. The two indexes are set last, so nothing the rebuild leaves in them
    // reaches LaunchNextPhase.
    Profile().KillSavedData();
    Profile().DataGameProgress.CheckSavedNullability();
    engine::PlayerPrefs::DeleteAll();
    // Without the debug package no copy was taken: the list as it stands is restarted.
    if (!_levels_backUp.empty()) _levels = _levels_backUp;
    _flag_phaserClearedFromOneTimePlay = false;
    PopulatePhaser();
    RefillPool();
    _subScenarioIndex = -1;
    _currIndex = 0;
    LaunchNextPhase();
}

// --- connectivity ------------------------------------------------------------------------------------

engine::Routine PhaserObj::CheckConnection(std::function<void()> onConnection) {
    Links::ConnectionChecking(_noInternetScreen);
    engine::Debug::Log("PHASER: checking the connection to {0}", _connectionCheckHost);
    // Shared with the callback below, so an answer that comes after this coroutine is gone still
    // has a valid place to be written.
    auto answer = std::make_shared<int>(-1);  // -1 waiting, 0 failed, 1 reached
    engine::Connectivity::Check([answer](bool ok) { *answer = ok ? 1 : 0; }, kConnectionTimeout);
    // Polls once per frame, so the game keeps running until the callback replaces -1.
    while (*answer < 0)
        co_await engine::NextFrame();
    if (*answer == 1) {
        // The pause reason is lifted and the screen told before the callback runs, so the callback
        // no longer finds this block set.
        Blocks(BlockType::InetConnError, false);
        Links::ConnectionResult(_noInternetScreen, true);
        if (onConnection) onConnection();
    } else {
        Blocks(BlockType::InetConnError, true);
        // On failure the callback is kept, not called; it replaces one kept from an earlier failed
        // check.
        _onConnection = std::move(onConnection);
        Links::ConnectionResult(_noInternetScreen, false);
    }
}

}  // namespace HyperFramework::Phaser
