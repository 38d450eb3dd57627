// Systems hear of the components of the classes they watch and of nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Wheel : public Behaviour {};
class SpareWheel final : public Wheel {};
class Seat : public Behaviour {};

// Subscribes in its constructor, so the moment GetSystem first creates it decides what it hears.
// In the second test that moment falls inside Garage's OnDestroying, while the news of the first
// wheel is still being handed out.
class Late final : public System {
public:
    Late() { World::Current()->WatchComponents<Wheel>(*this); }
    void OnDestroying(Object& o) override { heard.push_back("late " + o.name()); }
    std::vector<std::string> heard;
};

// Hears of wheels; made from inside a notification the first time a seat goes.
class Garage final : public System {
public:
    Garage() {
        World::Current()->WatchComponents<Wheel>(*this);
        World::Current()->WatchActivation(*this);
    }
    void OnDestroying(Object& o) override {
        heard.push_back("destroying " + o.name());
        // The first call creates Late; the flag stays set, so later calls merely find the system
        // that exists.
        if (makeLate) World::Current()->GetSystem<Late>();
    }
    void OnEnabledChanged(Behaviour& b, bool enabled) override {
        heard.push_back(std::string(enabled ? "enabled " : "disabled ") + b.name());
    }
    void OnActiveChanged(GameObject& go, bool active) override {
        heard.push_back(std::string(active ? "active " : "inactive ") + go.name());
    }
    std::vector<std::string> heard;
    bool makeLate = false;
};

using SystemWatchTest = testing::EngineTest;

TEST_F(SystemWatchTest, ASystemHearsOfTheClassesItWatchesAndTheirSubclassesOnly) {
    Garage& garage = engine().world().GetSystem<Garage>();
    auto car = GameObject::Create("car");
    car->AddComponent<Seat>();
    car->AddComponent<SpareWheel>();
    // Seat was added first and is enabled as well, but its entry would also read "enabled car".
    // One entry instead of two shows that only the wheel was reported, through its base class.
    EXPECT_EQ(garage.heard, (std::vector<std::string>{"enabled car"}));
    car->SetActive(false);
    car->SetActive(true);
    // Drops the news of the switching off and on, leaving the list to the destruction alone.
    garage.heard.clear();
    Destroy(car);
    Step();
    // A wheel is disabled before its object goes inactive, and destroyed last. The seat on the
    // same object adds no second "destroying car".
    EXPECT_EQ(garage.heard, (std::vector<std::string>{"disabled car", "inactive car", "destroying car"}));
}

TEST_F(SystemWatchTest, ASystemMadeWhileOthersAreToldHearsFromTheNextNewsOn) {
    Garage& garage = engine().world().GetSystem<Garage>();
    garage.makeLate = true;
    auto first = GameObject::Create("first");
    first->AddComponent<Wheel>();
    auto second = GameObject::Create("second");
    second->AddComponent<Wheel>();
    DestroyImmediate(first.get());
    Late* late = engine().world().FindSystem<Late>();
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->heard.empty()) << "made during that news";
    // Late already exists when this news starts, so it hears of this wheel.
    DestroyImmediate(second.get());
    EXPECT_EQ(late->heard, (std::vector<std::string>{"late second"}));
}

}  // namespace
}  // namespace engine
