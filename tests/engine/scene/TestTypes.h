/*
 * Each data type here lists its members in a Fields template, which hands a visitor a name and a
 * reference, so one list serves any code that walks the fields. Probe also writes its lifecycle
 * hooks to the shared Calls() log, where tests compare their order, and Seeker records what it
 * could find while waking.
 */
#pragma once
// Small components and assets for the scene tests, covering every field kind.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Reflect.h"

namespace scenetest {

// Boss jumps to 7, so a value is not the same as a position: Boss is fourth in the list but has
// the value 7.
ENGINE_ENUM(Difficulty, int, Easy = 0, Normal = 1, Hard = 2, Boss = 7)

class Tuning final : public engine::Object {
public:
    float speed = 1;
    std::vector<std::string> names;
    engine::Ptr<Tuning> next;
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("names", names);
        v("next", next);
    }
};

struct Row {
    std::string link;
    Difficulty difficulty = Difficulty::Easy;
    engine::Ptr<engine::GameObject> target;
    template <class V>
    void Fields(V& v) {
        // The visitor sees LevelLink, not link, so the member can be renamed without changing the
        // field's name.
        v("LevelLink", link);
        v("DifficultyType", difficulty);
        v("target", target);
    }
};

// Appends "<object>.<hook>" to a log every test can read.
std::vector<std::string>& Calls();

class Probe : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Difficulty difficulty = Difficulty::Easy;
    engine::Vector2 v2{0, 0};
    engine::Vector3 v3{0, 0, 0};
    engine::Vector4 v4{0, 0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Color color{0, 0, 0, 0};
    std::vector<int> numbers;
    // std::vector<bool> packs its elements and can not hand out a bool&, so a visitor has to treat
    // it apart from other vectors.
    std::vector<bool> bits;
    std::vector<Row> rows;
    engine::Ptr<engine::GameObject> target;
    engine::Ptr<Probe> other;
    engine::Ptr<engine::Transform> where;
    engine::Ptr<engine::GameObject> prefab;
    engine::Ptr<Probe> prefabProbe;
    engine::Ptr<Tuning> tuning;
    std::vector<engine::Ptr<engine::GameObject>> list;
    int notAField = 0;  // not declared: clones start from the default

    template <class V>
    void Fields(V& v) {
        v("_flag", flag);
        v("_count", count);
        v("_small", small);
        v("_big", big);
        v("_ratio", ratio);
        v("_precise", precise);
        v("_text", text);
        v("_difficulty", difficulty);
        v("_v2", v2);
        v("_v3", v3);
        v("_v4", v4);
        v("_rotation", rotation);
        v("_color", color);
        v("_numbers", numbers);
        v("_bits", bits);
        v("_rows", rows);
        v("_target", target);
        v("_other", other);
        v("_where", where);
        v("_prefab", prefab);
        v("_prefabProbe", prefabProbe);
        v("_tuning", tuning);
        v("_list", list);
    }

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    // Only the first Update is logged, so a test can run many frames without filling the log.
    void Update() override {
        if (!updated) Log("Update");
        updated = true;
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

    // What the object could see while it woke.
    bool sawPartnerActive = false;
    bool updated = false;

private:
    // Needs an owning object, whose name is read at the time of the call: a Probe on A1 logs
    // "A1.Awake".
    void Log(const char* hook) { Calls().push_back(gameObject().name() + "." + hook); }
};

// Looks for "Partner" during Awake: every object of a loaded tree is active before the first Awake.
class Seeker : public engine::Behaviour {
public:
    // Stays false if Awake never runs, so true proves both that it woke and that Partner was
    // found.
    bool found = false;
    void Awake() override { found = engine::GameObject::Find("Partner") != nullptr; }
};

void RegisterTestTypes();

}  // namespace scenetest
