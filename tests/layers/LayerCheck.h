#pragma once
// Which folder of the source tree may include which: the layers (app > framework and game > toolkit
// and foundation > engine) and, inside the engine, the folders' dependency graph as CMake declares it.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

// A unit is a folder that builds as one piece: "engine/core", ..., "foundation", "toolkit",
// "framework", "game", "app". Its dependencies are the units it declares it links, directly.
using Graph = std::map<std::string, std::set<std::string>>;

struct Source {
    std::string path;  // from the repository root, "engine/physics/Physics.cpp"
    std::string text;
};

// Reads the graph CMake writes at configure time: one line per unit, "unit: dep dep ...".
Graph ReadGraph(const std::string& text);

// The unit a repository path belongs to, or "" for none of ours ("tests/...", a library's header).
std::string UnitOf(const std::string& path);

// The units a unit may include: itself, its declared dependencies and theirs.
std::set<std::string> Reachable(const Graph& graph, const std::string& unit);

// One line per fault, naming the file and what it includes or declares:
//  - a source includes a header of a unit its own unit does not depend on;
//  - a unit declares an engine folder as a dependency and none of its sources includes it;
//  - a unit's declared graph crosses the layers (a lower layer depends on a higher one, or toolkit and
//    foundation on each other);
//  - a header internal to the engine is included outside it, or a folder's detail/ header outside
//    that folder.
std::vector<std::string> Check(const Graph& graph, const std::vector<Source>& sources);

}  // namespace layers
