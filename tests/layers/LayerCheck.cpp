/*
 * Compares the build graph's declared dependencies with the includes found in the sources and
 * returns a sentence for each fault. ReadGraph turns the graph's text into a map from unit to
 * dependencies, and UnitOf maps a path to the unit that owns it. Check then makes three passes:
 * over the declared edges, over the includes of each source, and over engine dependencies that no
 * include uses. The last pass depends on the `used` table that the second one fills. An empty
 * result means no fault was found.
 */
#include "tests/layers/LayerCheck.h"

#include <regex>
#include <sstream>

namespace layers {

namespace {

// Lower numbers are lower layers; a unit may depend on its own layer's units only where listed below.
int LayerOf(const std::string& unit) {
    // A search backwards from position 0 is a prefix test, so engine/ui is in layer 0, but a bare
    // "engine" isn't a unit and falls through to -1.
    if (unit.rfind("engine/", 0) == 0) return 0;
    if (unit == "foundation" || unit == "toolkit") return 1;
    if (unit == "framework" || unit == "game") return 2;
    if (unit == "app") return 3;
    return -1;
}

bool MayDependAcrossLayers(const std::string& from, const std::string& to) {
    const int a = LayerOf(from), b = LayerOf(to);
    // An unknown unit on either side is refused, so a misspelt name in the graph comes out as a
    // fault.
    if (a < 0 || b < 0) return false;
    if (a > b) return true;
    if (a < b) return false;
    // Same layer: engine folders as their graph says; framework and game are one library.
    if (a == 0) return true;
    // Two different units of the same layer are refused otherwise: foundation may not use toolkit,
    // nor toolkit foundation.
    return (from == "framework" && to == "game") || (from == "game" && to == "framework");
}

// Headers that are the engine's own business.
bool EngineInternal(const std::string& header) {
    return header == "engine/core/World.h" || header == "engine/scene/SceneSystem.h" ||
           header == "engine/scene/LoadContext.h";
}

std::vector<std::string> Includes(const std::string& text) {
    // Takes quoted includes and leaves those in angle brackets alone. The anchor lets only blanks
    // stand before the #, so a line that begins with // doesn't match. The raw string needs its
    // own delimiter because the pattern contains )" itself.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, kInclude)) out.push_back(m[1]);
    }
    return out;
}

}  // namespace

Graph ReadGraph(const std::string& text) {
    Graph g;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // The entry is made even when nothing follows the colon, so a unit without dependencies is
        // still known to the graph. "game: framework engine/ui" gives game two dependencies; a
        // second line for the same unit adds to its set.
        auto& deps = g[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        std::string dep;
        while (rest >> dep)
            deps.insert(dep);
    }
    return g;
}

// Engine folders are units of their own, the other libraries are one unit each:
// engine/ui/Graphic.h gives engine/ui and game/ui/Scaler.h gives game. A file directly under
// engine, a bare name without a slash and paths of other folders give an empty string, which
// callers read as no unit.
std::string UnitOf(const std::string& path) {
    const auto slash = path.find('/');
    const std::string top = path.substr(0, slash);
    if (top == "engine") {
        const auto next = slash == std::string::npos ? std::string::npos : path.find('/', slash + 1);
        return next == std::string::npos ? std::string() : path.substr(0, next);
    }
    if (top == "foundation" || top == "toolkit" || top == "framework" || top == "game" || top == "app")
        return slash == std::string::npos ? std::string() : top;
    return {};
}

std::set<std::string> Reachable(const Graph& graph, const std::string& unit) {
    std::set<std::string> seen{unit};
    std::vector<std::string> todo{unit};
    while (!todo.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const std::string u = todo.back();
        todo.pop_back();
        auto it = graph.find(u);
        if (it == graph.end()) continue;
        for (const std::string& d : it->second)
            if (seen.insert(d).second) todo.push_back(d);
    }
    return seen;
}

std::vector<std::string> Check(const Graph& graph, const std::vector<Source>& sources) {
    std::vector<std::string> faults;
    for (const auto& [unit, deps] : graph)
        for (const std::string& d : deps)
            if (!MayDependAcrossLayers(unit, d))
                faults.push_back(unit + " declares a dependency on " + d + ", which is not below it");

    std::map<std::string, std::set<std::string>> used;  // unit -> units its sources include
    for (const Source& s : sources) {
        const std::string unit = UnitOf(s.path);
        if (unit.empty()) continue;
        if (!graph.count(unit)) {
            faults.push_back(s.path + ": its folder " + unit + " is no unit of the build graph");
            continue;
        }
        // Dependencies count through others: if game declares framework and framework declares
        // engine/ui, game may include engine/ui headers.
        const std::set<std::string> allowed = Reachable(graph, unit);
        for (const std::string& header : Includes(s.text)) {
            const std::string target = UnitOf(header);
            const std::string top = header.substr(0, header.find('/'));
            // A header of no unit, such as one from a library, passes; only the folders for tests,
            // benchmarks and fuzzing are refused to the game's sources.
            if (target.empty()) {
                if (top == "tests" || top == "bench" || top == "fuzz")
                    faults.push_back(s.path + " includes " + header + ", which is not part of the game");
                continue;
            }
            // Noted before the checks, so an include that is refused still counts as a use in the
            // last pass.
            used[unit].insert(target);
            if (!allowed.count(target))
                faults.push_back(s.path + " includes " + header + ", but " + unit + " does not depend on " +
                                 target);
            if (EngineInternal(header) && LayerOf(unit) != 0)
                faults.push_back(s.path + " includes " + header + ", which is internal to the engine");
            // A header under a detail folder may be included from its own unit only, even where
            // the dependency is allowed.
            if (header.find("/detail/") != std::string::npos && target != unit)
                faults.push_back(s.path + " includes " + header + ", which is internal to " + target);
        }
    }
    for (const auto& [unit, deps] : graph) {
        if (LayerOf(unit) != 0) continue;  // the layers above link the engine as a whole
        // Only a direct include justifies a declared dependency. For a unit without sources the
        // lookup makes an empty set, so all its dependencies are reported.
        for (const std::string& d : deps)
            if (!used[unit].count(d))
                faults.push_back(unit + " declares a dependency on " + d + " and includes none of its headers");
    }
    return faults;
}

}  // namespace layers
