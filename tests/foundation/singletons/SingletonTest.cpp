/*
 * Pins down when each flavour of singleton comes into being. The component kinds live on scene
 * objects: Service creates its object on demand, while Observed is found only if something has
 * placed it, so their tests count instances through FindObjectsOfType. The plain kinds are
 * ordinary objects, and a counter in the constructor shows how often each was built. Those
 * counters are static, so they keep their value from one test to the next.
 */
#include "foundation/singletons/SingletonComponent.h"

#include "engine/core/GameObject.h"
#include "foundation/singletons/SingletonEComponent.h"
#include "foundation/utils/singletons/SingletonEObject.h"
#include "foundation/utils/singletons/SingletonObject.h"
#include "tests/support/EngineTest.h"

namespace Tolvic::Testing {

class Service : public SingletonComponent<Service> {};
class Observed : public SingletonEComponent<Observed> {};

struct Counted : Utils::Singletons::SingletonObject<Counted> {
    Counted() { ++made; }
    static inline int made = 0;
};

struct CountedE : Utils::Singletons::SingletonEObject<CountedE> {
    CountedE() { ++made; }
    static inline int made = 0;
};

namespace {

class SingletonTest : public engine::testing::EngineTest {};

TEST_F(SingletonTest, ComponentSingletonIsCreatedOnceUnderItsFullTypeName) {
    auto first = Service::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Tolvic::Testing::Service");
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingletonTest, ComponentSingletonIsMadeAgainAfterItsObjectIsDestroyed) {
    auto first = Service::Instance();
    // Once the step has carried out the destruction, the held pointer compares equal to null
    // although nobody reset it.
    engine::Destroy(engine::Ptr<engine::GameObject>(&first->gameObject()));
    Step();
    ASSERT_EQ(first, nullptr);
    auto second = Service::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingletonTest, ComponentSingletonPrefersOneAlreadyInTheScene) {
    auto placed = engine::GameObject::Create("placed")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), placed);
}

TEST_F(SingletonTest, ObservableComponentSingletonIsOnlyLookedUp) {
    // Asking must not create: the result is null and the scene still holds no Observed.
    EXPECT_EQ(Observed::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Observed>().size(), 0u);
    auto placed = engine::GameObject::Create("placed")->AddComponent<Observed>();
    EXPECT_EQ(Observed::Instance(), placed);
}

TEST_F(SingletonTest, PlainSingletonsAreMadeOnceAtFirstUse) {
    Counted& a = Counted::Instance();
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(&CountedE::Instance(), &CountedE::Instance());
    EXPECT_EQ(CountedE::made, 1);
}

}  // namespace
}  // namespace Tolvic::Testing
