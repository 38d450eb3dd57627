/*
 * Drives the game from level to level: it waits for the remote configuration, builds one scenario
 * per level row, and launches them through a pool of row indexes. LaunchNextPhase advances the
 * pool, saves the position and runs the step, which loads the scene and yields the parameters kept
 * in _currParams. The first pass runs in list order; when it ends, one-time rows are removed and
 * later passes use a reordered pool. The player's position and counters live in the profile, while
 * _currIndex is a slot in the pool, so the two differ once the pool is reordered.
 */
#include "framework/phaser/PhaserObj.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Tessik.h"
#include "engine/routine/Routine.h"
#include "engine/storage/JsonUtility.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NamedTweener.h"
#include "engine/ui/Graphic.h"
#include "framework/Settings.h"
#include "framework/hyperutils/Utilities.h"
#include "framework/phaser/LevelTable.h"
#include "framework/phaser/SequencerLinks.h"
#include "framework/phaser/components/remote/Levels.h"
#include "framework/phaser/states/LoadingScreen.h"
#include "framework/phaser/states/LoseMode.h"
#include "framework/phaser/states/NormalMode.h"
#include "framework/phaser/states/WinMode.h"
#include "framework/playerdata/ProfManager.h"

namespace HyperFramework::Phaser {

namespace {

constexpr float kReadyCheckSeconds = 1.0f;
constexpr float kCoverFadeSpeed = 1.2f;  // alpha per second
constexpr const char* kCoverTween = "ph_in";

PlayerData::ProfManager& Profile() {
    return PlayerData::ProfManager::Instance();
}
// Returns the live record, so writes take effect at once in memory but reach storage only through
// SaveProfile.
PlayerData::UserData& Data() {
    return Profile().DataGameProgress;
}

std::string DifficultyName(DifficultyLevelType type) {
    const std::string* name =
        engine::EnumInfoOf<DifficultyLevelType>()->NameOf(static_cast<std::int64_t>(type));
    // A value without a declared name is logged as its number, for example 7 as "7".
    return name ? *name : std::to_string(static_cast<int>(type));
}

}  // namespace

PhaserObj::PhaserObj()
    : _blocksDic{{BlockType::InetConnError, false}, {BlockType::Focus, false}, {BlockType::Pause, false}},
      _levels(LevelTable::Build()) {}

// Defined here, where the state classes are complete, so that the owned states can be destroyed.
PhaserObj::~PhaserObj() = default;

// --- start-up ----------------------------------------------------------------------------------------

void PhaserObj::Init() {
    // All four states must exist before the links below, which take raw pointers to them; the
    // unique_ptr members keep ownership.
    _loadingState = std::make_unique<States::LoadingScreen>(*this, _loadingScreen);
    _normalState = std::make_unique<States::NormalMode>(*this, _targetMessage);
    _loseState = std::make_unique<States::LoseMode>(*this, _loseScreen);
    _winState = std::make_unique<States::WinMode>(*this, _winScreen);

    // Loading leads to normal play, normal play to win or lose, and both of these back to normal
    // play.
    _loadingState->SetAvailableStates({_normalState.get()});
    _normalState->SetAvailableStates({_winState.get(), _loseState.get()});
    _winState->SetAvailableStates({_normalState.get()});
    _loseState->SetAvailableStates({_normalState.get()});

    _currState = _loadingState.get();
    _currState->Enable();
    engine::Debug::Log("PHASER: waiting for the remote configuration");
    StartCoroutine(WaitForRemoteConfig());
}

engine::Routine PhaserObj::WaitForRemoteConfig() {
    // Readiness is tested before the first wait, so a configuration that is already there is
    // applied without a delay.
    while (!Tessik::isRemoteConfigReady())
        co_await engine::WaitForSeconds(kReadyCheckSeconds);
    Init(Tessik::gameConfig());
}

void PhaserObj::Init(const TessikGameConfig& remoteData) {
    _remoteData = remoteData;
    // The order matters: the row selection must come before PopulatePhaser, which builds the
    // scenarios from _levels, and the saved index can be checked only once their number is known.
    ApplyLevelsIndex(_remoteData.levels_index);
    PopulatePhaser();
    InitDebuggerSwitcher();

    // A record without buckets keeps its counters: a missing bucket is an empty one (made below), and
    // only a missing profile starts from nothing.
    auto& data = Data();
    if (data.IndexOfCurrectMechanicPlayed < 0 || data.IndexOfCurrectMechanicPlayed >= scenarioCount()) {
        // A shorter remote level list must not cost the player the lobby, eggs and body items saved in
        // the profile: only the position in the list starts again.
        engine::Debug::LogWarning(
            "PHASER: the saved level {0} is not in the list of {1}; play starts again at the first level",
            data.IndexOfCurrectMechanicPlayed, scenarioCount());
        data.IndexOfCurrectMechanicPlayed = 0;
        SaveProfile();
    }
    Data().CheckSavedNullability();
    Links::InitEffects();

    // The setter uses only the sign of the value: zero or more adds one pass, a negative value
    // takes one back, and each change is saved.
    _ref_MechCounter = Tolvic::Reference::Ref<int>([] { return Data().MechanicPassCount; },
                                                   [this](int v) {
                                                       Data().StepPassCount(v >= 0 ? 1 : -1);
                                                       SaveProfile();
                                                   });
    _ref_Randomizer = Tolvic::Reference::Ref<bool>([] { return Data().ScenarioRandomizer; });

    _currIndex = Data().IndexOfCurrectMechanicPlayed;
    // A profile that has finished its first pass resumes without one-time rows. This must precede
    // RefillPool, because the removal changes the number of rows.
    if (Data().ScenarioRandomizer) RemoveOneTimePlayPhases();
    RefillPool();
    // LaunchNextPhase increments this first, so -1 makes it start at step 0 instead of counting a
    // level as finished.
    _subScenarioIndex = -1;
    _configured = true;
    Tessik::trackApplicationLoaded();
    engine::Debug::Log(
        "PHASER: remote configuration applied, {0} levels; the profile is at level {1} of the list, pass {2}",
        scenarioCount(), _currIndex + 1, Data().MechanicPassCount);
    LaunchNextPhase();
}

// Narrows and reorders _levels by a list of 0-based indexes from the remote configuration. Order
// and repeats are kept and indexes out of range are skipped: with the 61 built-in rows, [2, 0, 99]
// leaves LVL_3 and then LVL_1. Unreadable, empty or wholly invalid input keeps the full list, so a
// bad configuration cannot leave the game without levels.
void PhaserObj::ApplyLevelsIndex(const std::string& levelsIndex) {
    Components::Remote::Levels selection;
    std::string error;
    if (!engine::JsonUtility::TryFromJsonOverwrite(levelsIndex, selection, error)) {
        engine::Debug::LogWarning(
            "PHASER: levels_index is not a record with an Indexes array ({0}); every level row is kept",
            error);
        return;
    }
    if (selection.Indexes.empty()) return;
    if (selection.Indexes.size() > kMaxLevels) {
        engine::Debug::LogWarning("PHASER: levels_index selects {0} levels; only the first {1} are played",
                                  selection.Indexes.size(), kMaxLevels);
        // The cut comes before the range check, so invalid indexes among the first kMaxLevels use
        // up places.
        selection.Indexes.resize(kMaxLevels);
    }
    std::vector<LevelStructure> chosen;
    chosen.reserve(selection.Indexes.size());
    for (const int i : selection.Indexes)
        if (i >= 0 && i < static_cast<int>(_levels.size()))
            chosen.push_back(_levels[static_cast<std::size_t>(i)]);
    if (chosen.empty()) {
        engine::Debug::LogWarning("PHASER: levels_index selects no row of the {0}; every level row is kept",
                                  _levels.size());
        return;
    }
    _levels = std::move(chosen);
}

// --- scenarios and the pool --------------------------------------------------------------------------

void PhaserObj::PopulatePhaser() {
    _phaseScenario.clear();
    _phaseScenario.reserve(_levels.size());
    for (const LevelStructure& row : _levels) {
        // The row is captured by value, so a step stays valid when _levels is replaced or trimmed.
        // The pass count and remote data are read through this when the step runs, not when it is
        // built.
        _phaseScenario.push_back(Scenario{[this, row]() -> std::vector<std::any> {
            engine::Debug::Log("PHASER: level {0}: {1} ({2})", Data().MechanicPassCount, row.LevelLink,
                               DifficultyName(row.DifficultyType));
            FadeAndLoadScene(MechType::MainGame);
            // Receivers get these values by position and as std::any, so a change of order or type
            // here must be matched where they are read.
            return {Data().MechanicPassCount, row.LevelLink, row.DifficultyType, _remoteData,
                    row.EndGameData};
        }});
    }
}

void PhaserObj::RefillPool() {
    // Restores list order: slot i holds row i.
    _poolIndexPhaseScenario.resize(_phaseScenario.size());
    for (std::size_t i = 0; i < _poolIndexPhaseScenario.size(); ++i)
        _poolIndexPhaseScenario[i] = static_cast<int>(i);
}

// Removing rows shifts the indexes of those that stay: in the full list LVL_20 moves from index 19
// to 0. Pool entries made earlier no longer fit, so each caller refills the pool afterwards.
void PhaserObj::RemoveOneTimePlayPhases() {
    _flag_phaserClearedFromOneTimePlay = true;
    std::erase_if(_levels, [](const LevelStructure& row) { return row.PhaseType == PhaseType::OneTimePlay; });
    PopulatePhaser();
}

// Builds the pool for the next pass with startIndex, the row just played, in slot 0 and the others
// behind it, shuffled if _randomizerOn is set. Without shuffling, pool 0 1 2 3 4 and start 4 give
// 4 0 1 2 3; play then goes on from slot 1, so the same level does not come twice in a row.
void PhaserObj::RandomizeIndexes(int startIndex) {
    if (!Data().ScenarioRandomizer) {
        // Saved so that the next session also starts without the one-time rows.
        Data().ScenarioRandomizer = true;
        SaveProfile();
    }
    if (!_flag_phaserClearedFromOneTimePlay) {
        RemoveOneTimePlayPhases();
        RefillPool();
        if (_poolIndexPhaseScenario.empty()) return;  // nothing reusable; the caller reports it
        startIndex = _poolIndexPhaseScenario.back();  // the indexes changed with the removal
    }
    std::vector<int> order = _randomizerOn ? HyperUtils::Utilities::RandomizeList(_poolIndexPhaseScenario)
                                           : _poolIndexPhaseScenario;
    // Taken out first, as it is put back at the front and must not appear twice.
    if (auto it = std::find(order.begin(), order.end(), startIndex); it != order.end()) order.erase(it);
    _poolIndexPhaseScenario.clear();
    _poolIndexPhaseScenario.push_back(startIndex);
    _poolIndexPhaseScenario.insert(_poolIndexPhaseScenario.end(), order.begin(), order.end());
    _subScenarioIndex = -1;
    _currIndex = Data().IndexOfCurrectMechanicPlayed;
}

// Moves on to the next step and runs it. Each scenario has one step, so a call right after a reset
// to -1 just launches the current slot, while the following call finds the scenario finished,
// counts it and advances. At the end of a pass the loop goes round once more to fetch the scenario
// from the rebuilt pool.
void PhaserObj::LaunchNextPhase() {
    for (;;) {
        const int poolSize = static_cast<int>(_poolIndexPhaseScenario.size());
        if (poolSize == 0) {
            StayOnLoadingScreen("there is no level to launch");
            return;
        }
        if (_currIndex >= poolSize || _currIndex < 0) {
            // Clamped to the nearest end: in a pool of 42, -1 becomes 0 and 50 becomes 41.
            _currIndex = _currIndex < 0 ? 0 : poolSize - 1;
            Tessik::trackEvent(kIndexOutOfRangeEvent);
        }
        ++_subScenarioIndex;
        // This reference must not be used after RandomizeIndexes below, which may rebuild
        // _phaseScenario.
        const Scenario& scenario = _phaseScenario[static_cast<std::size_t>(
            _poolIndexPhaseScenario[static_cast<std::size_t>(_currIndex)])];
        if (_subScenarioIndex < static_cast<int>(scenario.size())) break;

        // The scenario is over: count the level, unless it was counted when it ended early.
        _subScenarioIndex = 0;
        // The flag covers a single level, so it is cleared as soon as it has prevented the second
        // count.
        if (_flag_phaseForceClosed)
            _flag_phaseForceClosed = false;
        else
            _ref_MechCounter.SetValue(0);
        Tessik::showInterstitial("levelPassed", {}, 0);
        if (poolSize < 2) break;  // a single scenario is played again

        const int p = _currIndex;
        _currIndex = p + 1;
        if (p + 1 < poolSize) {
            // The row index is stored, not the slot, and before the launch, so quitting during the
            // next level resumes at that level.
            Data().IndexOfCurrectMechanicPlayed = _poolIndexPhaseScenario[static_cast<std::size_t>(p + 1)];
            SaveProfile();
            break;
        }
        // The pass is over.
        RandomizeIndexes(_poolIndexPhaseScenario[static_cast<std::size_t>(p)]);
        if (!PassEndLeavesAScenario()) return;
        Data().IndexOfCurrectMechanicPlayed = _poolIndexPhaseScenario[static_cast<std::size_t>(_currIndex)];
        SaveProfile();
    }
    RunCurrentStep();
}

// After a pass the pool holds the reusable rows only: with one it is replayed, with none nothing can run.
bool PhaserObj::PassEndLeavesAScenario() {
    const std::size_t size = _poolIndexPhaseScenario.size();
    if (size == 0) {
        StayOnLoadingScreen("no reusable level is left after the first pass");
        return false;
    }
    // Slot 0 holds the level just finished, so the new pass begins at slot 1 unless it is the only
    // one.
    _currIndex = size == 1 ? 0 : 1;
    _subScenarioIndex = -1;
    return true;
}

// Runs the current step again without touching the position or the counters, which is why
// restarting and retrying need nothing more.
void PhaserObj::RunCurrentStep() {
    if (_poolIndexPhaseScenario.empty()) {
        StayOnLoadingScreen("there is no level to launch");
        return;
    }
    const auto& scenario = _phaseScenario[static_cast<std::size_t>(
        _poolIndexPhaseScenario[static_cast<std::size_t>(_currIndex)])];
    // The index can still be -1 before the first launch, hence the lower bound of 0.
    const Step& step = scenario[static_cast<std::size_t>(std::max(0, _subScenarioIndex))];
    _currParams = step();
}

void PhaserObj::StayOnLoadingScreen(const char* why) {
    engine::Debug::LogError("PHASER: {0}; the game stays on the loading screen", why);
    // Out of the loading state the overlay covers the finished scene; nothing is loaded behind it.
    if (_currState != _loadingState.get()) Links::ShowTransfer(kLobbyBuildIndex, false);
}

void PhaserObj::LaunchPhaseByIndex(int index) {
    // Treated as a fresh start: the level being left is not counted. The index is a slot in the
    // pool, not a row number, and LaunchNextPhase clamps it.
    _subScenarioIndex = -1;
    _currIndex = index;
    LaunchNextPhase();
}

void PhaserObj::RestartPhase() {
    RunCurrentStep();
}

void PhaserObj::TryAgain() {
    RunCurrentStep();
}

void PhaserObj::Continue(bool showAd) {
    if (!showAd) {
        LaunchNextPhase();
        return;
    }
    // The answer arrives through a callback that may outlive this object, so it holds a Ptr and
    // checks it. A player who did not watch the ad to the end replays the level instead of moving
    // on.
    Tessik::showRewarded("place", [self = engine::Ptr<PhaserObj>(this)](bool watched) {
        if (self == nullptr) return;
        if (watched)
            self->LaunchNextPhase();
        else
            self->TryAgain();
    });
}

// The mechType only picks the name for the log; the scene requested is kLobbyBuildIndex in every
// case.
void PhaserObj::FadeAndLoadScene(MechType mechType) {
    const auto& names = Settings::SceneMechName();
    const auto name = names.find(mechType);
    engine::Debug::Log("PHASER: loading the {0} scene (build index {1})",
                       name != names.end() ? name->second : std::string("?"), kLobbyBuildIndex);
    if (_blackCoverImage == nullptr) {
        Links::ShowTransfer(kLobbyBuildIndex, true);
        return;
    }
    // A ready SDK launches the first level before this object's first frame: the fade must still
    // start from the opaque black cover, not the template's colour.
    PaintCover();
    const engine::Color cover = _blackCoverImage->color();
    Links::ShowTransfer(kLobbyBuildIndex, true);
    engine::ValueTweenArgs args;
    // From an opaque cover, alpha 1 to 0 at 1.2 per second takes about 0.83 s.
    args.from = cover.a;
    args.to = 0;
    args.speed = kCoverFadeSpeed;
    args.easeType = engine::Ease::OutSine;
    args.name = kCoverTween;
    // The tween calls this on later frames, so the image is checked each time in case it has been
    // destroyed. Only alpha changes; the colour stays as captured.
    args.onUpdate = [image = _blackCoverImage, cover](float a) {
        if (image != nullptr) image->SetColor(engine::Color{cover.r, cover.g, cover.b, a});
    };
    engine::NamedTweener::Start(gameObject(), std::move(args));
}

void PhaserObj::FadeOut() {
    // The name must match the one given in FadeAndLoadScene, or the running fade would go on.
    engine::NamedTweener::Stop(gameObject(), kCoverTween);
    Links::HideTransfer();
}

void PhaserObj::SaveProfile() const {
    // With _useSaveData off, progress changes last only as long as the profile stays in memory.
    if (_useSaveData) Profile().Save();
}

// --- frame hooks -------------------------------------------------------------------------------------

void PhaserObj::PaintCover() {
    // Painting happens once only: if the fade has begun before Start runs, a second painting would
    // turn the cover opaque again in mid-fade.
    if (_coverPainted || _blackCoverImage == nullptr) return;
    _coverPainted = true;
    _blackCoverImage->SetColor(engine::Color{0, 0, 0, 1});
}

void PhaserObj::Start() {
    PaintCover();
}

void PhaserObj::Update() {
    // There is no state until Init has run, so earlier frames do nothing.
    if (_currState) _currState->OnFrameUpdate();
}

// --- pause and connectivity --------------------------------------------------------------------------

void PhaserObj::Blocks(BlockType type, bool val) {
    // Each reason to block is kept separately and time runs only when none holds. If Focus and
    // Pause are both set, clearing Focus leaves the scale at 0 until Pause is cleared too.
    // Releasing the last one sets the scale to 1, whatever it was before.
    _blocksDic[type] = val;
    const bool blocked =
        std::any_of(_blocksDic.begin(), _blocksDic.end(), [](const auto& e) { return e.second; });
    engine::Time::SetTimeScale(blocked ? 0.0f : 1.0f);
}

void PhaserObj::CheckInternetConnection(std::function<void()> onConnection) {
    // The check runs as a routine on this object, so callers should put what depends on the
    // connection into the callback, not after the call.
    StartCoroutine(CheckConnection(std::move(onConnection)));
}

}  // namespace HyperFramework::Phaser
