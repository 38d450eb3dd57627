/*
 * Plays levels by reading the game's state once per frame and passing the resulting input through
 * one shared Finger. BeforeFrame drives it all: it notices a new level manager, lets the level
 * pilot steer until the level ends, then hands over to the lobby pilot. A level's record is opened
 * at its start, gets its result at its end and is closed in the lobby, where the holdings can be
 * counted. Problems, including error lines caught by the log listener, end the run through Stop,
 * after which BeforeFrame does nothing more.
 */
#include "app/autoplay/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "app/autoplay/ResidentMemory.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectCount.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweener.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/phaser/PhaserObj.h"
#include "framework/phaser/modules/SceneStartParameters.h"
#include "game/level/ExitCondition.h"
#include "game/level/AttackWave.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"
#include "engine/core/Transform.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/Cell.h"
#include "game/lobby/GridType.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/ItemsPool.h"
#include "game/lobby/MergeGrid.h"
#include "game/lobby/MergeLobbyManager.h"
#include "game/lobby/PlayerItemCell.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"

namespace gorvane::autoplay {

namespace {
constexpr int kLobbyScene = 2;

// The level template the sequencer launched, else the level object's own name.
std::string TemplateOf(const Gorvane::Level::LevelManager& manager) {
    using HyperFramework::Modules::SceneStartParameters;
    if (const auto phaser = engine::FindObjectOfType<HyperFramework::Phaser::PhaserObj>())
        if (const auto* link =
                SceneStartParameters::Get<std::string>(phaser->currParams(), SceneStartParameters::LevelLink))
            return *link;
    std::string name = manager.gameObject().name();
    constexpr std::string_view kClone = "(Clone)";
    // "Sewer(Clone)" becomes "Sewer", so instances of one template share a name.
    if (name.ends_with(kClone)) name.resize(name.size() - kClone.size());
    return name;
}

// The enemies a room still waits for, and where they are: what a level that does not end is stuck on.
std::string WhatIsLeft(const Gorvane::Level::LevelManager& manager) {
    std::string out;
    // Only the first room not yet completed is described; the loop returns from inside it.
    for (const auto& zone : manager.Zones()) {
        if (!zone || zone->Completed()) continue;
        out += fmt::format("room '{}' ({}):", zone->name(), zone->FightStarted() ? "fighting" : "not entered");
        for (const auto& wave : zone->Waves()) {
            if (!wave) continue;
            for (const auto& enemy : wave->Enemies()) {
                if (!enemy) continue;
                const engine::Vector3 at = enemy->transform().position();
                out += fmt::format(" {} at ({:.1f}, {:.1f}, {:.1f}){}{};", enemy->gameObject().name(), at.x, at.y,
                                   at.z, enemy->gameObject().activeInHierarchy() ? "" : " inactive",
                                   enemy->IsNeutralize() ? " felled" : "");
            }
        }
        if (const auto hero = manager.PlayerHero()) {
            const engine::Vector3 at = hero->transform().position();
            out += fmt::format(" the hero at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
        }
        return out;
    }
    return "every room is cleared";
}

// The scene alone is not enough: the items pool must exist and report ready before the lobby pilot
// may look at the cells.
bool LobbyReady() {
    if (engine::SceneManager::GetActiveScene().buildIndex() != kLobbyScene) return false;
    const auto pool = Gorvane::Merge::ItemsPool::Instance();
    return pool && pool->IsReady();
}
}  // namespace

AutoplayBot::AutoplayBot(int levels, std::uint32_t seed, Policy policy)
    : _levels(levels),
      // Each part draws from its own stream, so a change in one leaves the others' choices alone.
      _pilot(seed),
      _lobby(seed ^ 0x9e3779b9u),
      _offers(seed ^ 0x7f4a7c15u, policy.reviveChance, policy.rewardChance),
      _listener(this, &AutoplayBot::OnLog) {
    // Bounds the reserve at both ends: -5 levels reserve nothing, 5000 reserve 1000. The level
    // target itself stays as given.
    _records.reserve(static_cast<std::size_t>(std::clamp(levels, 0, kRecordsReserved)));
    engine::Debug::logMessageReceived() += _listener;
    engine::Debug::Log("autoplay: {} levels, seed {}", levels, seed);
}

AutoplayBot::~AutoplayBot() {
    // The listener holds a plain pointer to this bot, so it has to leave the log's list before the
    // bot is gone.
    engine::Debug::logMessageReceived() -= _listener;
}

// Runs inside whatever code is logging, so it only notes the text; the next BeforeFrame does the
// stopping. The first error is kept, as later ones are often its consequences.
void AutoplayBot::OnLog(const engine::LogEntry& entry) {
    const bool error = entry.type == engine::LogType::Error || entry.type == engine::LogType::Assert ||
                       entry.type == engine::LogType::Exception;
    if (error && _errorLine.empty() && !_finished) _errorLine = entry.condition;
}

void AutoplayBot::Stop(std::string problem) {
    _finger.ReleaseStick();
    // Set before the LogError below, which comes back through OnLog: the bot's own message must
    // not be noted as a game error.
    _finished = true;
    _problem = std::move(problem);
    engine::Debug::LogError("autoplay: stopped after {} of {} levels: {}", _records.size(), _levels, _problem);
}

void AutoplayBot::StartLevel(const engine::Ptr<Gorvane::Level::LevelManager>& manager) {
    // A lost level replayed without a lobby in between still gets its line.
    if (_recordOpen) CloseRecord();
    _level = manager;
    _levelRunning = true;
    _levelStart = engine::Time::timeAsDouble();
    _lastProgress = engine::Time::unscaledTimeAsDouble();
    _current = LevelRecord{};
    // Numbers count starts from 1, so the first level is 1.
    _current.number = ++_started;
    _current.levelTemplate = KeptName(TemplateOf(*manager));
    _pilot.Begin(manager);
}

// Returns a view into _templateNames. Appending to a deque leaves its existing strings where they
// are, so views handed out earlier stay valid; a vector could move them on growth.
std::string_view AutoplayBot::KeptName(std::string name) {
    for (const std::string& kept : _templateNames)
        if (kept == name) return kept;
    return _templateNames.emplace_back(std::move(name));
}

// Needs a live _level, which BeforeFrame checks first. The record stays open here: coins, tokens
// and items are read later by CloseRecord.
void AutoplayBot::EndLevel() {
    _levelRunning = false;
    _recordOpen = true;
    // A level can end without being won; only an exit that was used counts as a win.
    _current.won = _level->Exit() && _level->Exit()->Used();
    _current.seconds = engine::Time::timeAsDouble() - _levelStart;
    _lastProgress = engine::Time::unscaledTimeAsDouble();
    _finger.ReleaseStick();
}

void AutoplayBot::CloseRecord() {
    _recordOpen = false;
    if (const auto economy = Gorvane::GameEconomy::Instance()) {
        _current.coins = economy->GetBalance(ResourceType::Dna);
        if (const auto tokens = economy->GridTokens())
            for (const auto grid : Gorvane::Merge::kGridTypeAll)
                _current.tokens += tokens->GetBalance(grid);
    }
    if (const auto grids = Gorvane::Merge::GridsManager::Instance())
        for (const auto& grid : grids->Grids()) {
            if (!grid) continue;
            // Adds 1 for a cell that holds an item and 0 for a missing or empty one.
            for (const auto& cell : grid->Cells())
                _current.items += cell && cell->Item();
        }
    if (const auto lobby = engine::FindObjectOfType<Gorvane::Merge::MergeLobbyManager>())
        for (const auto& slot : lobby->PlayerItems())
            if (const auto worn = slot ? slot->EquippedItem() : nullptr) {
                ++_current.worn;
                // Item levels count from 0, so each is raised by one to make a lowest-level item
                // count: worn items of level 0 and 2 add 1 + 3 = 4.
                _current.wornLevels += worn->Level() + 1;
            }
    // Worn items sit outside the grids' cells counted above, so they join the total here.
    _current.items += _current.worn;
    engine::Debug::Log("{}", _current.Line());
    // What a long run watches for leaks by.
    if (const auto kb = ResidentKilobytes())
        engine::Debug::Log("autoplay: resident memory after level {}: {} kB", _current.number, *kb);
    if (const auto split = ResidentSplitKilobytes())
        engine::Debug::Log("autoplay: resident split after level {}: {} kB anonymous, {} kB files", _current.number,
                           split->anonymous, split->files);
    if (const auto heap = HeapKilobytes()) {
        const auto physics = engine::PhysicsWorld::Find();
        engine::Debug::Log(
            "autoplay: heap after level {}: {} kB in use, {} kB arena, {} kB mapped, {} kB free, {} objects, "
            "{} physics pairs' room, {} tweens of {}, {} files cached",
            _current.number, heap->inUse, heap->arena, heap->mapped, heap->freeHeld,
            engine::LiveObjectCount(), physics ? physics->pairCapacity() : 0,
            engine::Tweener::Instance().activeCount(), engine::Tweener::Instance().poolSize(),
            engine::Resources::LoadedCount());
    }
    _records.push_back(_current);
    // Counts closed records, not started levels: with a target of 3, the run ends in the lobby
    // after the third.
    if (static_cast<int>(_records.size()) >= _levels) {
        _finished = true;
        _finger.ReleaseStick();
        engine::Debug::Log("autoplay: {} levels played", _records.size());
    }
}

// The order matters: errors first, then level start and end, then steering, offers and lobby, and
// the drag last. Each Stop returns at once, so no further input is given in that call.
void AutoplayBot::BeforeFrame() {
    if (_finished) return;
    if (!_errorLine.empty()) return Stop("the log showed an error: " + _errorLine);
    const double now = engine::Time::unscaledTimeAsDouble();

    const auto manager = Gorvane::Level::LevelManager::Instance();
    // Comparing handles starts each manager once: one whose level has ended is still held in
    // _level and does not start again.
    if (manager && manager.handle() != _level.handle()) StartLevel(manager);
    if (_levelRunning && (!_level || _level->Ended())) {
        if (!_level) return Stop("the level went away before it ended");
        EndLevel();
    }
    if (_levelRunning) {
        _pilot.Steer(_finger);
        // The level limit runs on game time, while the idle limit below runs on unscaled time and
        // so keeps counting when the game's time scale is lowered.
        if (engine::Time::timeAsDouble() - _levelStart > kLevelLimit)
            return Stop(fmt::format("level {} ({}) did not end in {} s; {}", _current.number,
                                    _current.levelTemplate, kLevelLimit, WhatIsLeft(*_level)));
    } else {
        _finger.ReleaseStick();
    }
    _offers.Act();

    if (LobbyReady()) {
        if (!_inLobby) {
            _inLobby = true;
            _lobby.Begin();
            // Only arriving counts as progress, not staying: a visit that starts no level within
            // kIdleLimit ends the run.
            _lastProgress = now;
        }
        // The lobby's own start sequence is over before the pilot's first action: holdings are settled.
        if (_recordOpen && _lobby.Settled()) {
            CloseRecord();
            // The last record may just have been closed; going on would let the lobby pilot act
            // after the run is over.
            if (_finished) return;
        }
        std::string problem;
        if (!_lobby.Act(_finger, problem)) return Stop(problem);
    } else {
        _inLobby = false;
    }
    // Comes after the pilots, so a drag begun earlier in this call puts its press into the coming
    // frame.
    _finger.StepDrag();
    if (!_levelRunning && now - _lastProgress > kIdleLimit)
        return Stop(fmt::format("nothing happened for {} s in scene '{}'", kIdleLimit,
                                engine::SceneManager::GetActiveScene().name()));
}

}  // namespace gorvane::autoplay
