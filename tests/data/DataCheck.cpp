/*
 * Walks the engine's data folder and gathers problems as text lines from two sources: warnings and
 * errors caught by a log listener, and findings the function adds itself. Scenes come first, then
 * the match between scene files and the build list, then fixed resource paths, each resource, and
 * the remaining JSON. A problem found in one step does not stop the later ones. The listener has
 * to be attached before the first load and detached before returning, because load failures reach
 * the result through it.
 */
#include "tests/data/DataCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/ResourcePaths.h"

namespace datacheck {

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened yields an empty string rather than an error, so the failure shows
// up in the caller's parse. Binary mode keeps the bytes as they are on disk.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::vector<std::string> CheckAllData() {
    std::vector<std::string> problems;
    // The listener holds a reference to the local list, and plain log messages are left out of it.
    engine::Delegate<void(const engine::LogEntry&)> listener([&](const engine::LogEntry& e) {
        if (e.type != engine::LogType::Log) problems.push_back(e.condition);
    });
    engine::Debug::logMessageReceived().AddListener(listener);

    const fs::path data = engine::Engine::Current().config().dataDir;
    std::vector<std::string> listed;
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
        for (const auto& root : engine::ReadSceneUnwoken(i))
            if (root)
                for (auto& p : engine::ValidateTree(*root))
                    problems.push_back("scene " + std::to_string(i) + ": " + p);
    }
    // The build list names scenes by path; every scene file must be one of them.
    {
        // If the build list cannot be read, the list stays empty and each scene file below is
        // reported as unlisted. The parse error is dropped here, but the last sweep parses
        // build.json again and reports it. Normalizing turns "./scenes/A.json" into
        // "scenes/A.json", the form the files are compared in.
        nlohmann::json doc;
        std::string error;
        if (engine::ParseJsonText(ReadText(data / "build.json"), doc, error) && doc.is_object() &&
            doc.contains("scenes") && doc["scenes"].is_array())
            for (const auto& s : doc["scenes"])
                if (s.is_string())
                    listed.push_back(fs::path(s.get<std::string>()).lexically_normal().generic_string());
    }
    std::error_code ec;
    // With an error code, a missing scenes folder gives false instead of throwing.
    if (fs::is_directory(data / "scenes", ec)) {
        for (const auto& f : fs::recursive_directory_iterator(data / "scenes")) {
            if (!f.is_regular_file()) continue;
            const std::string rel = fs::relative(f.path(), data).generic_string();
            if (std::find(listed.begin(), listed.end(), rel) == listed.end())
                problems.push_back(rel + ": scene file not in build.json");
        }
    }
    // What the code loads by a fixed name must be there, or the game would fail at run time instead.
    for (const char* path : HyperFramework::ResourcePaths::kAll)
        if (!engine::Resources::Exists(path))
            problems.push_back(fmt::format("resources path '{}' named by the code has no file", path));
    for (const std::string& path : engine::Resources::AllPaths()) {
        engine::Ptr<engine::Object> o = engine::Resources::Load(path);
        if (!o) continue;  // already reported
        std::vector<std::string> found;
        // Prefabs are validated as a whole tree, other assets as a single object.
        if (auto* go = dynamic_cast<engine::GameObject*>(o.get()))
            found = engine::ValidateTree(*go);
        else
            found = engine::ValidateAsset(*o);
        for (auto& p : found)
            problems.push_back("resources/" + path + ": " + p);
    }
    // Anything else in JSON must at least parse (remote configuration, layouts).
    for (const auto& f : fs::recursive_directory_iterator(data, ec)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        const std::string rel = fs::relative(f.path(), data).generic_string();
        // A find at position 0 is a prefix test. The slash matters: a file such as
        // "scenes_extra.json" is still parsed here.
        if (rel.rfind("scenes/", 0) == 0 || rel.rfind("resources/", 0) == 0) continue;
        nlohmann::json doc;
        std::string error;
        if (!engine::ParseJsonText(ReadText(f.path()), doc, error))
            problems.push_back(rel + ": malformed JSON at " + error);
    }
    // Left attached, the listener would write into a list that no longer exists once this function
    // returns.
    engine::Debug::logMessageReceived().RemoveListener(listener);
    return problems;
}

}  // namespace datacheck
