#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Finger.h"
#include "app/autoplay/LevelPilot.h"
#include "app/autoplay/LevelRecord.h"
#include "app/autoplay/LobbyPilot.h"
#include "app/autoplay/OfferPilot.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

namespace engine {
struct LogEntry;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace gorvane::autoplay {

// A player that needs no screen: it plays a number of levels through the inputs a player has (the
// lobby's buttons and drags, the stick, the offers' buttons) and logs one line per level. It looks at
// the game to decide, never changes it. It stops when the levels are played, at the first error line
// of the log, or when the game stops getting anywhere.
class AutoplayBot {
public:
    // Game seconds a level may take, and the longest stretch with neither a level nor a lobby visit.
    static constexpr double kLevelLimit = 900;
    // Records given room at the start (a longer run grows the list past it).
    static constexpr int kRecordsReserved = 1000;
    static constexpr double kIdleLimit = 180;

    struct Policy {
        double reviveChance = 0.9;  // take the revive video on a death: a player nearly always does
        double rewardChance = 0.5;  // take the win screen's reward offer instead of its continue
    };

    AutoplayBot(int levels, std::uint32_t seed, Policy policy);
    AutoplayBot(int levels, std::uint32_t seed) : AutoplayBot(levels, seed, Policy{}) {}
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks at the game and sets the inputs of the coming frame; call before each step.
    void BeforeFrame();

    bool Finished() const { return _finished; }
    bool Failed() const { return !_problem.empty(); }
    const std::string& Problem() const { return _problem; }
    const std::vector<LevelRecord>& Records() const { return _records; }
    // Levels started so far, the one under way included.
    int LevelsStarted() const { return _started; }
    const LobbyPilot& Lobby() const { return _lobby; }
    const OfferPilot& Offers() const { return _offers; }

private:
    void OnLog(const engine::LogEntry& entry);
    void StartLevel(const engine::Ptr<Gorvane::Level::LevelManager>& manager);
    std::string_view KeptName(std::string name);
    void EndLevel();
    // The lobby after a level: the holdings go into the level's line.
    void CloseRecord();
    void Stop(std::string problem);

    int _levels;
    Finger _finger;
    LevelPilot _pilot;
    LobbyPilot _lobby;
    OfferPilot _offers;
    engine::Delegate<void(const engine::LogEntry&)> _listener;

    // Room for every record at the start, and each template's name once: a record's text taken in the
    // lobby after each level would stay among that lobby's freed blocks for the rest of the run.
    std::vector<LevelRecord> _records;
    std::deque<std::string> _templateNames;
    LevelRecord _current;
    engine::Ptr<Gorvane::Level::LevelManager> _level;
    bool _levelRunning = false;  // started and not yet ended
    bool _recordOpen = false;    // ended, its lobby not yet seen
    double _levelStart = 0;
    bool _inLobby = false;
    double _lastProgress = 0;
    int _started = 0;
    bool _finished = false;
    std::string _problem;
    std::string _errorLine;  // the first error the log showed
};

}  // namespace gorvane::autoplay
