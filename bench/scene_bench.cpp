// Costs of making objects from data: Instantiate of a 50-object template and loading a 1,000-object
// scene file, each beside the plain way (building the tree by code, parsing the file's JSON).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "bench/BenchTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// BenchData, the code-built tree and the figures passed in main all use these. kSceneObjects must
// stay a multiple of 10, since the scene is written in groups of ten.
constexpr int kTemplateObjects = 50;
constexpr int kSceneObjects = 1000;

// The component carried by every object in these benchmarks. Fields hands each member to a visitor
// under its name, and those names must match the keys UnitObject writes. The type is known to the
// data as "bench::Unit", the string given to RegisterComponent, whatever namespace the class is
// in.
class Unit final : public engine::Behaviour {
public:
    int _health = 100;
    float _speed = 1;
    engine::Vector3 _offset{0, 0, 0};
    std::string _label;
    engine::Ptr<engine::GameObject> _leader;
    template <class V>
    void Fields(V& v) {
        v("_health", _health);
        v("_speed", _speed);
        v("_offset", _offset);
        v("_label", _label);
        v("_leader", _leader);
    }
};

// Describes one object with a Unit, its values derived from i: i = 8 gives position (8, 0, 1),
// _health 108 and _speed 8.5. The JSON library makes a braced list an object only if every element
// is a pair starting with a string, so the extra braces after "components" yield an array holding
// one object.
json UnitObject(const std::string& name, int i, const std::string& leader) {
    return json{{"name", name},
                {"transform", {{"position", {i, 0, i % 7}}}},
                {"components",
                 {{{"type", "bench::Unit"},
                   {"fields",
                    {{"_health", 100 + i},
                     {"_speed", 0.5 + i},
                     {"_offset", {1, 2, 3}},
                     {"_label", "unit"},
                     {"_leader", leader}}}}}}};
}

// A temporary data folder: one 50-object template (a root with 49 children) and a 1,000-object scene.
class BenchData {
public:
    BenchData() {
        // The random suffix keeps two runs at the same time from writing to, or deleting, the same
        // folder.
        std::random_device rd;
        _dir = fs::temp_directory_path() / fmt::format("gorvane-bench-{}", rd());
        // Both folders must exist before Write, as opening an ofstream doesn't create directories.
        fs::create_directories(_dir / "resources" / "Bench");
        fs::create_directories(_dir / "scenes");
        // "children" doesn't exist yet; the first push_back turns the null value into an array.
        json squad = UnitObject("Squad", 0, "@Squad");
        for (int i = 1; i < kTemplateObjects; ++i)
            squad["children"].push_back(UnitObject(fmt::format("Unit{}", i), i, "@Squad"));
        Write("resources/Bench/Squad50.json", squad);
        json scene{{"objects", json::array()}};
        // 100 groups of one root and nine children make the 1,000 objects. Leaders stay within a
        // group: U3 in Group5 refers to "@Group5".
        for (int i = 0; i < kSceneObjects / 10; ++i) {
            const std::string group = fmt::format("Group{}", i);
            json g = UnitObject(group, i, fmt::format("@{}", group));
            for (int k = 1; k < 10; ++k)
                g["children"].push_back(UnitObject(fmt::format("U{}", k), k, fmt::format("@{}", group)));
            scene["objects"].push_back(g);
        }
        Write("scenes/Big.json", scene);
        Write("scenes/Empty.json", json{{"objects", json::array()}});
        // The order matters: BM_LoadScene1000 uses index 0 for Big and 1 for Empty.
        Write("build.json", json{{"scenes", {"scenes/Big.json", "scenes/Empty.json"}}});
    }
    ~BenchData() {
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    const fs::path& dir() const { return _dir; }

private:
    void Write(const std::string& rel, const json& j) { std::ofstream(_dir / rel) << j.dump(); }
    fs::path _dir;
};

// Created on first use and removed at program exit, so all benchmarks share one folder.
BenchData& Data() {
    static BenchData d;
    return d;
}

// Data() runs while the config is filled in, so the files are on disk before the engine exists.
// Unit is registered here, before any caller loads the template or scene that names it.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetEcho(false);
    engine::EngineConfig cfg;
    cfg.dataDir = Data().dir();
    auto e = std::make_unique<engine::Engine>(cfg);
    engine::RegisterSceneTypes();
    engine::RegisterComponent<Unit>("bench::Unit");
    return e;
}

// Destroys the collected roots and runs one frame. The list is emptied first, so it holds no
// handles during that step.
void DestroyAll(engine::Engine& e, std::vector<engine::Ptr<engine::GameObject>>& made) {
    for (auto& go : made)
        engine::Destroy(go);
    made.clear();
    e.Step(1.0f / 60);
}

void BM_Instantiate50(benchmark::State& state) {
    auto e = MakeEngine();
    auto squad = engine::Resources::Load<engine::GameObject>("Bench/Squad50");
    std::vector<engine::Ptr<engine::GameObject>> made;
    // Room for a full batch, so push_back never reallocates inside the timed part.
    made.reserve(64);
    for (auto _ : state) {
        made.push_back(engine::Instantiate(squad));
        // Cleaning up once per 64 trees keeps timer pauses rare and caps the live objects at 64 *
        // 50 = 3,200.
        if (made.size() == 64) {
            state.PauseTiming();
            DestroyAll(*e, made);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate50);

// The same tree built by code, as a game without templates would.
void BM_Build50ByCode(benchmark::State& state) {
    auto e = MakeEngine();
    std::vector<engine::Ptr<engine::GameObject>> made;
    made.reserve(64);
    for (auto _ : state) {
        auto root = engine::GameObject::Create("Squad");
        auto leader = root->AddComponent<Unit>();
        leader->_leader = root;
        for (int i = 1; i < kTemplateObjects; ++i) {
            auto child = engine::GameObject::Create(fmt::format("Unit{}", i));
            child->transform().SetParent(engine::Ptr<engine::Transform>(root->transform()), false);
            // Children get the values UnitObject writes for the same i, so both ways produce
            // matching children; keep the two in step.
            child->transform().SetLocalPosition({static_cast<float>(i), 0, static_cast<float>(i % 7)});
            auto u = child->AddComponent<Unit>();
            u->_health = 100 + i;
            u->_speed = 0.5f + static_cast<float>(i);
            u->_offset = {1, 2, 3};
            u->_label = "unit";
            u->_leader = root;
        }
        made.push_back(root);
        if (made.size() == 64) {
            state.PauseTiming();
            DestroyAll(*e, made);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Build50ByCode);

void BM_LoadScene1000(benchmark::State& state) {
    auto e = MakeEngine();
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene(1);  // unloads the previous copy outside the timing
        state.ResumeTiming();
        engine::SceneManager::LoadScene(0);
    }
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMicrosecond);

void BM_ParseSceneJson(benchmark::State& state) {
    // The text is read once before the loop, so only parsing is timed, along with freeing the
    // parsed value at the end of each pass.
    std::ifstream in(Data().dir() / "scenes" / "Big.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (auto _ : state) {
        json j = json::parse(s);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_ParseSceneJson)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered benchmarks. The number after each is what one iteration
    // covers: 50 objects here, one whole scene below.
    bench::Compare("instantiate-50-per-object", "BM_Instantiate50", kTemplateObjects, "BM_Build50ByCode",
                   kTemplateObjects);
    bench::Compare("load-scene-1000", "BM_LoadScene1000", 1, "BM_ParseSceneJson", 1);
    return bench::RunAndReport(argc, argv);
}
