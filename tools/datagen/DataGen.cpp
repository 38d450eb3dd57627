// gorvane_datagen [--check] DATA_DIR
//   writes the generated editor data under DATA_DIR, or with --check lists every generated file that
//   differs from what the tables give (and stray files in generated folders) and fails.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "tools/datagen/GeneratedFile.h"

namespace fs = std::filesystem;

namespace {

// Collects the generated files of the four producers into one list, then either writes each under
// the data folder or compares it with what is on disk. Both modes run the same loop and fill the
// same set of expected paths, so the later sweep of the generated folders can tell a stray file
// from a produced one. That set must be complete before the sweep starts, because a path missing
// from it counts as a stray. The two helpers work on raw bytes, so that what one writes the other
// reads back unchanged.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteAll(const fs::path& p, const std::string& text) {
    // Makes the missing parent folders first, since opening a stream for writing does not create
    // them. This overload throws on failure instead of making the function return false.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open leaves the stream in a failed state and the insertion then does nothing, so
    // this one test covers the open as well.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string dataDir;
    // The option may stand before or after the directory. Any other argument is taken as the
    // directory, and the last one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            dataDir = arg;
    }
    if (dataDir.empty()) {
        std::fprintf(stderr, "usage: gorvane_datagen [--check] DATA_DIR\n");
        return 2;
    }
    const fs::path root(dataDir);
    auto files = datagen::BodyItems();
    for (auto& f : datagen::Tentacles())
        files.push_back(std::move(f));
    for (auto& f : datagen::LobbyGrids())
        files.push_back(std::move(f));
    auto levels = datagen::Levels();
    // Has to come before both loops: without the level files in the expected set, the sweep below
    // would take every file in the level folders for a stray and remove it.
    if (levels.empty()) return 1;  // the table did not read: touch nothing
    for (auto& f : levels)
        files.push_back(std::move(f));
    std::set<fs::path> expected;
    int problems = 0;
    for (const auto& f : files) {
        const fs::path p = root / f.path;
        // Normalised here and again at the lookup so that spelling does not matter: with DATA_DIR
        // given as ./data, both sides become data/... before they are compared. The call works on
        // the text of the path alone, so it also serves for a file that does not exist yet.
        expected.insert(p.lexically_normal());
        if (check) {
            // The existence test is needed because a missing file reads as an empty string, which
            // would equal a generated text that is itself empty.
            if (!fs::exists(p) || ReadAll(p) != f.text) {
                std::fprintf(stderr, "stale: %s\n", f.path.c_str());
                ++problems;
            }
        } else if (!WriteAll(p, f.text)) {
            std::fprintf(stderr, "cannot write %s\n", p.string().c_str());
            // The loop goes on after a failure, so one run reports every file that could not be
            // written.
            ++problems;
        }
    }
    // Only the folders in this list are swept; a file outside them is never looked at or removed
    // here, even if no table gives it.
    auto folders = datagen::BodyItemsFolders();
    for (auto& folder : datagen::SkinsFolders())
        folders.push_back(std::move(folder));
    for (auto& folder : datagen::LevelsFolders())
        folders.push_back(std::move(folder));
    for (const auto& folder : folders) {
        const fs::path dir = root / folder;
        // The directory iterator throws on a folder that does not exist, and a folder without
        // files has no strays to find.
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || expected.count(entry.path().lexically_normal())) continue;
            if (check) {
                std::fprintf(stderr, "not generated: %s\n",
                             fs::relative(entry.path(), root).string().c_str());
                ++problems;
            } else {
                // A removal does not count as a problem, so a run that only clears out strays
                // still returns 0.
                fs::remove(entry.path());
            }
        }
    }
    // In write mode the problems are failed writes, already reported one by one, and running the
    // same command again is no answer to them, so the summary is kept for the check.
    if (problems > 0 && check)
        std::fprintf(stderr, "%d generated data file(s) out of date: run gorvane_datagen %s\n", problems,
                     dataDir.c_str());
    return problems == 0 ? 0 : 1;
}
