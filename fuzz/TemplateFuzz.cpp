// The engine's template loader over any file content: each input is written as a template file in a
// scratch data folder and loaded by a fresh engine.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

namespace {

std::filesystem::path ScratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("gorvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "data" / "resources");
        std::filesystem::create_directories(d / "persistent");
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetEcho(false);
    const auto dir = ScratchDir();
    {
        std::ofstream out(dir / "data" / "resources" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::EngineConfig cfg;
    cfg.dataDir = dir / "data";
    cfg.persistentDir = dir / "persistent";
    engine::Engine e(cfg);
    (void)engine::Resources::Load("Fuzz");
    e.Step(1.0f / 60.0f);
    return 0;
}
