/*
 * Hands the values the scene was started with to the lobby: the difficulty to the start button,
 * the sound switch to the audio manager and the unlock prices to two grids. The difficulty is
 * dealt with first, so it still arrives when the remote configuration is absent and InitModule
 * returns early.
 */
#include "game/lobby/MergeLobbyController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/TessikGameConfig.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/modules/SceneStartParameters.h"
#include "game/level/audio/AudioManager.h"
#include "game/lobby/GridsManager.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/MergeGrid.h"

namespace Gorvane {

namespace {
using HyperFramework::Modules::SceneStartParameters;

// A missing manager or grid is passed over without a warning.
void SetUnlockCost(const engine::Ptr<Merge::GridsManager>& grids, Merge::GridType type, int cost) {
    if (const auto grid = grids ? grids->GetGrid(type) : nullptr) grid->SetUnlockGridCost(cost);
}
}  // namespace

void MergeLobbyController::InitModule(const std::vector<std::any>& parameters) {
    const auto* difficulty =
        SceneStartParameters::Get<DifficultyLevelType>(parameters, SceneStartParameters::Difficulty);
    // The same parameter is read a second time as a plain int, since it may arrive in either form;
    // the enum is preferred when both reads succeed.
    const auto* number = SceneStartParameters::Get<int>(parameters, SceneStartParameters::Difficulty);
    if (_startButton && (difficulty || number))
        _startButton->SetDifficulty(difficulty ? *difficulty : static_cast<DifficultyLevelType>(*number));
    else if (!difficulty && !number)
        engine::Debug::LogWarning("{0}: the scene start has no difficulty", gameObject().name());

    const auto* config =
        SceneStartParameters::Get<TessikGameConfig>(parameters, SceneStartParameters::RemoteConfig);
    if (!config) {
        engine::Debug::LogWarning("{0}: the scene start has no remote configuration", gameObject().name());
        return;
    }
    if (const auto audio = AudioManager::Instance())
        audio->SetEnableAudio(config->use_sound);
    else
        engine::Debug::LogWarning("{0}: no audio manager to take the sound switch", gameObject().name());
    // Monster gets no price here, as its state manager creates it already open.
    SetUnlockCost(_gridsManager, Merge::GridType::Plants, config->plants_grid_tokens_count);
    SetUnlockCost(_gridsManager, Merge::GridType::Necromancy, config->undead_grid_tokens_count);
}

}  // namespace Gorvane
