/*
 * Describes a run of levels as plain data: ordered rows that pair a label and a level manager with
 * a phase and a difficulty. Code outside gets const access only, while a visitor passed to Fields
 * reaches the members themselves.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/PhaseType.h"

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

// One level of a designed sequence.
class LevelData {
public:
    // PhaseType needs its leading :: in this class, because the accessor of the same name hides
    // the global enum.
    const std::string& LevelLabel() const { return levelLabel; }
    const engine::Ptr<Gorvane::Level::LevelManager>& LevelCtrl() const { return levelCtrl; }
    ::PhaseType PhaseType() const { return phaseType; }
    ::DifficultyLevelType DifficultyType() const { return difficultyType; }

    template <class V>
    void Fields(V& v) {
        // The quoted names are the data's keys; keep them when renaming a member.
        v("levelLabel", levelLabel);
        v("levelCtrl", levelCtrl);
        v("phaseType", phaseType);
        v("difficultyType", difficultyType);
    }

private:
    std::string levelLabel;
    engine::Ptr<Gorvane::Level::LevelManager> levelCtrl;
    ::PhaseType phaseType = ::PhaseType::OneTimePlay;
    ::DifficultyLevelType difficultyType = ::DifficultyLevelType::Easy;
};

// Tuning asset: a designed sequence of levels. The sequencer plays its own level rows instead.
class LevelSequenceSO : public engine::Object {
public:
    const std::vector<LevelData>& Levels() const { return levels; }

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }

private:
    std::vector<LevelData> levels;
};
