#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "framework/ResourcePaths.h"
#include "framework/phaser/MechType.h"

namespace HyperFramework {

// The framework's fixed settings.
class Settings {
public:
    // Scene name per mechanic; the sequencer loads scenes by build index, the name is for the log.
    static const std::map<MechType, std::string>& SceneMechName();
    static bool GizmoShow(const engine::Vector3& position, const std::string& text);

    static constexpr float ScreenAspect = 1080;

    static constexpr const char* RESOURCEPATH_DATABASE_SOUNDS = ResourcePaths::kSoundsDatabase;
    static constexpr const char* RESOURCEPATH_DATABASE_FX = ResourcePaths::kFxDatabase;
    static constexpr const char* RESOURCEPATH_DATABASE_GAMEPARAMS = ResourcePaths::kGameParamsDatabase;
    static constexpr const char* RESOURCEPATH_DATABASE_ENTITYPARAMS = "SO/EntityDatabase";
    static constexpr const char* RESOURCEPATH_DATABASE_SKINS = "SO/SkinsDatabase";
    static constexpr const char* RESOURCEPATH_DATABASE_SKINSAVAILABILITY = "SO/SkinsAvailabilityDatabase";
    static constexpr const char* RESOURCEPATH_UNIQUEHEROES = "SO/EG_UH_Config";
};

}  // namespace HyperFramework
