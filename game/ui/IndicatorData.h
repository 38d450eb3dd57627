/*
 * Holds the inputs for building a level progress bar: five slot templates and an ordered icon
 * list. Values come in through Fields, and the accessors hand out const references, so a caller
 * that keeps one needs this object to stay alive.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {
class Sprite;
}  // namespace engine

class LevelIndicator;

// The progress bar's slot templates and one icon per environment preset.
class IndicatorData : public engine::Object {
public:
    const engine::Ptr<LevelIndicator>& Completed() const { return _completed; }
    const engine::Ptr<LevelIndicator>& Current() const { return _current; }
    const engine::Ptr<LevelIndicator>& Next() const { return _next; }
    // Closes a group whose last level is not the one being played; CurrentBoss takes its place
    // when it is.
    const engine::Ptr<LevelIndicator>& Boss() const { return _boss; }
    const engine::Ptr<LevelIndicator>& CurrentBoss() const { return _currentBoss; }
    // Order matters, since the position is the stored environment preset's index.
    const std::vector<engine::Ptr<engine::Sprite>>& EnvIcons() const { return _envIcons; }

    template <class V>
    void Fields(V& v) {
        v("_completed", _completed);
        v("_current", _current);
        v("_next", _next);
        v("_boss", _boss);
        v("_currentBoss", _currentBoss);
        v("_envIcons", _envIcons);
    }

private:
    engine::Ptr<LevelIndicator> _completed;
    engine::Ptr<LevelIndicator> _current;
    engine::Ptr<LevelIndicator> _next;
    engine::Ptr<LevelIndicator> _boss;
    engine::Ptr<LevelIndicator> _currentBoss;
    std::vector<engine::Ptr<engine::Sprite>> _envIcons;
};
