/*
 * Checks two kinds of singleton: one that lives as a component on a game object and one that is a
 * plain C++ object. Registry and Counter are minimal subclasses, and Registry counts how often its
 * set-up gets past registration. The component tests cover creation on demand, duplicates and
 * replacement after destruction; they call Step where a destruction has to take effect before the
 * result is read.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "tests/support/EngineTest.h"
#include "toolkit/singleton/SingletonClass.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace singletontest {

class Registry : public Quarn::Singleton::SingletonSceneObject<Registry> {
public:
    void Awake() override {
        // RegisterInstance returns false for a component that is not the instance, so a duplicate
        // leaves here with setUps still 0.
        if (!RegisterInstance()) return;
        ++setUps;
    }
    int setUps = 0;
};

class Counter : public Quarn::Singleton::SingletonClass<Counter> {
public:
    int value = 0;
};

namespace {

class SingletonTest : public engine::testing::EngineTest {};

TEST_F(SingletonTest, InstanceMakesOneNamedObjectOnce) {
    EXPECT_FALSE(Registry::HasInstance());
    auto first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Registry");
    EXPECT_TRUE(_log.Contains("Singleton with Registry created."));
    EXPECT_EQ(first->gameObject().scene(), engine::kDontDestroyOnLoad);
    _log.Clear();
    EXPECT_EQ(Registry::Instance().get(), first.get());
    // The log was cleared after creation, so an empty log shows that the second call only looked
    // the instance up.
    EXPECT_EQ(_log.entries().size(), 0u);
    EXPECT_EQ(first->setUps, 1);
}

TEST_F(SingletonTest, DuplicateDestroysItsWholeObjectAndSkipsItsSetUp) {
    auto first = Registry::Instance();
    auto other = engine::GameObject::Create("Copy");
    auto sibling = other->AddComponent<Registry>();
    EXPECT_TRUE(_log.Contains(
        "Singleton singletontest::Registry already exist. This gameobject Copy will destroyed."));
    // Awake has already run inside AddComponent, so this can be checked before the step that
    // removes the object.
    EXPECT_EQ(sibling->setUps, 0);
    Step();
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(Registry::Instance().get(), first.get());
}

TEST_F(SingletonTest, SecondComponentOnTheSameObjectStaysButIsNotTheInstance) {
    auto first = Registry::Instance();
    auto second = first->gameObject().AddComponent<Registry>();
    Step();
    // Here the duplicate shares its object with the instance, so destroying the whole object would
    // take the instance with it; the extra component is left in place instead.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Registry::Instance().get(), first.get());
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedOnDemand) {
    auto first = Registry::Instance();
    engine::Destroy(&first->gameObject());
    Step();
    EXPECT_FALSE(Registry::HasInstance());
    auto fresh = Registry::Instance();
    EXPECT_NE(fresh, nullptr);
    // Handles are compared rather than addresses, since a new object may be given the memory of
    // the destroyed one.
    EXPECT_NE(fresh.handle(), first.handle());
}

TEST_F(SingletonTest, PlainSingletonWarnsOnASecondConstruction) {
    Counter& c = Counter::Instance();
    c.value = 7;
    {
        Counter extra;
        EXPECT_TRUE(_log.Contains("Can't create singletontest::Counter, because he alreade existed."));
    }
    // The extra object is gone by now; neither its construction nor its destruction may move the
    // instance or reset its value of 7.
    EXPECT_EQ(&Counter::Instance(), &c);
    EXPECT_EQ(Counter::Instance().value, 7);
}

}  // namespace
}  // namespace singletontest
