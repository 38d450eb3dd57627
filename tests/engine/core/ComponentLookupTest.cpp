// GetComponent and its family answer by class ids: bases, derived classes, final classes, classes met
// for the first time, and objects whose component lists change under them.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeId.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Shape : public Behaviour {};
class Round : public Shape {};
class Ball final : public Round {};
class Box : public Shape {};
class Marker : public Component {};  // not a behaviour
// Another inheritance line, so that a class's answers are not another's.
class Tool : public Behaviour {};
class Hammer final : public Tool {};

using ComponentLookupTest = testing::EngineTest;

TEST_F(ComponentLookupTest, AClassIsFoundThroughEachOfItsBases) {
    auto go = GameObject::Create("thing");
    auto box = go->AddComponent<Box>();
    auto ball = go->AddComponent<Ball>();
    auto hammer = go->AddComponent<Hammer>();
    // The first component that is a T, in the object's order.
    EXPECT_EQ(go->GetComponent<Shape>(), box);
    EXPECT_EQ(go->GetComponent<Behaviour>(), box);
    EXPECT_EQ(go->GetComponent<Component>().get(), &go->transform());
    EXPECT_EQ(go->GetComponent<Round>(), ball);
    EXPECT_EQ(go->GetComponent<Ball>(), ball);
    EXPECT_EQ(go->GetComponent<Tool>(), hammer);
    EXPECT_FALSE(go->GetComponent<Marker>());
    EXPECT_EQ(go->GetComponents<Shape>().size(), 2u);
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);
    // The same answers a second time, from what was learnt the first.
    EXPECT_EQ(go->GetComponent<Round>(), ball);
    EXPECT_FALSE(go->GetComponent<Marker>());
}

TEST_F(ComponentLookupTest, AnswersHoldForEveryObjectAndAfterChanges) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto ballA = a->AddComponent<Ball>();
    auto marker = b->AddComponent<Marker>();
    auto ballB = b->AddComponent<Ball>();
    EXPECT_EQ(a->GetComponent<Shape>(), ballA);
    EXPECT_EQ(b->GetComponent<Shape>(), ballB);
    EXPECT_EQ(b->GetComponent<Marker>(), marker);
    DestroyImmediate(marker.get());
    EXPECT_FALSE(b->GetComponent<Marker>());
    EXPECT_EQ(b->GetComponent<Round>(), ballB);
    EXPECT_EQ(b->components().size(), 2u);
    EXPECT_EQ(b->GetComponents<Component>().size(), 2u);
    // Children and parents are searched by the same answers.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->GetComponentInChildren<Box>(), nullptr);
    EXPECT_EQ(b->GetComponentsInChildren<Ball>().size(), 2u);
    EXPECT_EQ(a->GetComponentInParent<Marker>(), nullptr);
    auto box = b->AddComponent<Box>();
    EXPECT_EQ(a->GetComponentInParent<Box>(), box);
}

TEST_F(ComponentLookupTest, EveryClassHasItsOwnIdAndTheIdsAreStable) {
    const TypeId ball = TypeIdOf<Ball>(), box = TypeIdOf<Box>(), transform = TypeIdOf<Transform>();
    EXPECT_NE(ball, 0u);
    EXPECT_NE(ball, box);
    EXPECT_NE(ball, transform);
    EXPECT_EQ(TypeIdOf<Ball>(), ball);
    auto go = GameObject::Create("thing");
    EXPECT_EQ(go->AddComponent<Ball>()->typeId(), ball);
    EXPECT_EQ(go->transform().typeId(), transform);
    EXPECT_TRUE(IsKind<Shape>(ball, *go->GetComponent<Ball>()));
    EXPECT_FALSE(IsKind<Box>(ball, *go->GetComponent<Ball>()));
}

}  // namespace
}  // namespace engine
