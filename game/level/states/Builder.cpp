/*
 * Turns a pack of parameters into a playable level and hands over to PlayGame with a new pack laid
 * out in that state's own order. The path is linear: instantiate the template, parent it to the
 * scene module, find the level manager, apply an environment preset, change state. A missing level
 * or manager leaves this path through SkipLevel, while missing presets, sky or difficulty manager
 * only skip their own step. The preset choice is kept between runs in two PlayerPrefs integers.
 */
#include "game/level/states/Builder.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/TessikGameConfig.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/FloatingJoystick.h"
#include "framework/factory/ObjectsFactory.h"
#include "framework/hyperutils/Utilities.h"
#include "framework/phaser/components/AStopper.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SceneCtrl.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/states/PlayGame.h"

namespace Gorvane::GameStates {

namespace {
using engine::PlayerPrefs;

// A missing key is created with 0, so the first read already leaves a stored value behind.
int ReadOrCreate(const char* key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    return PlayerPrefs::GetInt(key, 0);
}

// When the pack gives no value of type T at the index, the result is T{}, such as 0, an empty
// string or a null pointer. Callers therefore test the value they get, not the pack.
template <class T>
T Read(const Tolvic::Observer::Pack& data, std::size_t index) {
    const T* value = data.Get<T>(index);
    return value ? *value : T{};
}
}  // namespace

// The second stored integer is a latch that stops a replayed level from moving the preset again.
// With frequency 3, four presets, preset 0 and latch 0, level 3 moves the preset to 1 and sets the
// latch; playing level 3 again changes nothing; level 4 clears the latch; level 6 moves the preset
// to 2.
int Builder::ChoosePreset(int levelIndex, int frequency, int presetCount) {
    int preset = ReadOrCreate(kEnvMaterialKey);
    const int switched = ReadOrCreate(kEnvSwitchKey);
    // A frequency of 0 can't be a divisor; the level index then stands in as the remainder, so
    // only level 0 can move the preset on.
    const int remainder = frequency != 0 ? levelIndex % frequency : levelIndex;
    if (remainder == 0 && switched == 0) {
        // The last preset and a stored index outside the list both lead to 0: with four presets, 2
        // gives 3 and 3 gives 0.
        preset = preset >= 0 && preset < presetCount - 1 ? preset + 1 : 0;
        PlayerPrefs::SetInt(kEnvMaterialKey, preset);
        PlayerPrefs::SetInt(kEnvSwitchKey, 1);
    } else if (remainder != 0 && switched != 0) {
        PlayerPrefs::SetInt(kEnvSwitchKey, 0);
    }
    if (preset < 0 || preset >= presetCount) {
        // The list was shortened since the index was stored.
        engine::Debug::LogWarning(
            "SceneCtrl: the stored environment preset {} is not in the list of {}; the first is used", preset,
            presetCount);
        preset = 0;
        PlayerPrefs::SetInt(kEnvMaterialKey, preset);
    }
    return preset;
}

void Builder::Enabled(const Tolvic::Observer::Pack& data) {
    SceneCtrl& owner = StateOwner();
    const int levelIndex = Read<int>(data, kLevelIndex);
    const std::string path = Read<std::string>(data, kTemplatePath);
    const TessikGameConfig config = Read<TessikGameConfig>(data, kConfig);

    const engine::Ptr<engine::GameObject> level =
        path.empty() ? engine::Ptr<engine::GameObject>()
                     : HyperFramework::Factory::ObjectsFactory::Instance().GetObjectFromResources(path, true);
    if (!level) {
        engine::Debug::LogError("SceneCtrl: the level '{}' can not be built; it is passed", path);
        SkipLevel();
        return;
    }
    owner.SetLevelTemplate(path);
    level->transform().SetParent(engine::Ptr<engine::Transform>(&owner.transform()));
    const engine::Ptr<Level::LevelManager> manager = level->GetComponent<Level::LevelManager>();
    if (!manager) {
        engine::Debug::LogError("SceneCtrl: the level '{}' has no level manager on its root; it is passed",
                                path);
        // The level is already in the scene at this point, so it has to be destroyed before the
        // state gives up on it.
        engine::Destroy(level);
        SkipLevel();
        return;
    }

    const auto presets = Read<engine::Ptr<EnviromentMaterialsData>>(data, kPresets);
    // ChoosePreset returns 0 even for a count of 0, and its result indexes the list, so an empty
    // list must not get past this test.
    if (presets && !presets->Datas().empty()) {
        const auto& list = presets->Datas();
        const int preset =
            ChoosePreset(levelIndex, presets->FrequencyOfChangeMaterials(), static_cast<int>(list.size()));
        const EnviromentMaterialsData::Data& chosen = list[static_cast<std::size_t>(preset)];
        manager->SetEnvPresets(presets);
        manager->SetEnvMaterials(chosen);
        if (const auto sky = Read<engine::Ptr<engine::MeshRenderer>>(data, kSky))
            sky->SetSharedMaterials({chosen.Sky});
    } else {
        engine::Debug::LogWarning("SceneCtrl: no environment presets; the level keeps its own materials");
    }

    engine::Debug::Log("SceneCtrl: level {} built from '{}' with {} rooms", levelIndex, path,
                       manager->Zones().size());

    const auto difficulty = Read<engine::Ptr<DifficultySelectionManager>>(data, kDifficulty);
    if (difficulty && levelIndex >= config.start_show_difficulty_screen) difficulty->SetActivate(true);

    // The order must match PlayGame's index constants, from the hero at 0 to the config at 5. The
    // UI entry is passed on as a raw std::any, so its type needn't be known here; an empty one
    // holds its place when the pack is too short.
    GotoState<PlayGame>(Tolvic::Observer::Pack{
        Read<engine::Ptr<Unit::MainHero::PlayerHero>>(data, kHero), manager,
        Read<engine::Ptr<engine::FloatingJoystick>>(data, kJoystick),
        data.Parameters.size() > kUi ? data.Parameters[kUi] : std::any(), levelIndex, config});
}

void Builder::SkipLevel() {
    SceneCtrl& owner = StateOwner();
    const engine::Ptr<SceneCtrl> module(&owner);
    // The callback tests the pointer when the delay is over, since the module may be gone by then.
    owner.StartCoroutine(HyperUtils::Utilities::SecondsMethod(kSkipDelay, [module] {
        if (module)
            module->EndScene(HyperFramework::Modules::EndModuleType::Pass,
                             engine::Ptr<HyperFramework::Phaser::Components::AStopper>());
    }));
}

}  // namespace Gorvane::GameStates
