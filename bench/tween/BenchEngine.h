#pragma once
// A quiet engine for benchmarks, with a fixed 60 Hz clock.
#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace bench {

inline std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetEcho(false);
    engine::EngineConfig cfg;
    cfg.dataDir = GORVANE_DATA_DIR;
    cfg.persistentDir = std::filesystem::temp_directory_path() / "gorvane-bench";
    auto e = std::make_unique<engine::Engine>(cfg);
    e->Step(1.0f / 60.0f);
    return e;
}

}  // namespace bench
