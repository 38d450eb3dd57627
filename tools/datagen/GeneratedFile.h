#pragma once
#include <string>
#include <vector>

namespace datagen {

// One file under the data folder and the text it must hold.
struct GeneratedFile {
    std::string path;  // relative to the data folder
    std::string text;
};

// The item templates of every family and level, the item table and the drop pool.
std::vector<GeneratedFile> BodyItems();
// Folders whose every file comes from the tables: a file there that no table gives is stale.
std::vector<std::string> BodyItemsFolders();
// The hero's tentacles, the skins they wear per tentacle count and the asset listing the sets.
std::vector<GeneratedFile> Tentacles();
// Generated whole: the skins of the body items' parts and of the tentacles.
std::vector<std::string> SkinsFolders();
// Every level of the level table as a template; empty when the table cannot be read.
std::vector<GeneratedFile> Levels();
std::vector<std::string> LevelsFolders();
// The lobby's grids with their prices, merge levels and reward locks.
std::vector<GeneratedFile> LobbyGrids();

}  // namespace datagen
