/*
 * Checks what Instantiate gives back for a template, a live object and a single component. The
 * cases load a template through Resources, copy it, then compare fields, references and hierarchy
 * of the copy with the source. Calls() holds the recorded lifecycle messages, and Step() runs the
 * frame in which starts, updates and destroys take place, so the order of Step() and
 * Calls().clear() decides what a comparison sees. Error cases count through Errors() and search
 * the text of Lines(). Expected values such as a count of 9 come from the probe data files and
 * have to change with them.
 */
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Resources;
using engine::Vector3;

class InstantiateTest : public SceneTest {};

TEST_F(InstantiateTest, TemplatesArePrototypesOutsideEveryScene) {
    auto squad = Resources::Load<GameObject>("Probe/Squad");
    ASSERT_TRUE(squad);
    // Comparing the two handles is what proves the cache: a second parse would build another
    // object with equal contents.
    EXPECT_EQ(Resources::Load<GameObject>("Probe/Squad"), squad) << "parsed once, cached";
    EXPECT_TRUE(squad->isPrototype());
    EXPECT_FALSE(squad->activeInHierarchy());
    EXPECT_TRUE(Calls().empty()) << "nothing of a template wakes";
    EXPECT_TRUE(engine::FindObjectsOfType<Probe>(true).empty());
    EXPECT_FALSE(GameObject::Find("Squad"));
    EXPECT_EQ(Resources::PathOf(*squad), "Probe/Squad");
}

TEST_F(InstantiateTest, CloneCopiesFieldsAndRemapsReferencesIntoTheCopy) {
    auto squad = Resources::Load<GameObject>("Probe/Squad");
    auto clone = engine::Instantiate(squad);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name(), "Squad(Clone)");
    EXPECT_FALSE(clone->isPrototype());
    auto p = clone->GetComponent<Probe>();
    auto unit1 = clone->transform().Find("Unit1");
    auto unit2 = clone->transform().Find("Unit2");
    ASSERT_TRUE(unit1 && unit2);
    EXPECT_EQ(p->count, 9);
    // Unit1 is looked up under the clone, so a target still aimed at the template's own Unit1
    // would fail here although the name is the same.
    EXPECT_EQ(p->target, Ptr<GameObject>(unit1->gameObject()));
    EXPECT_EQ(p->other, unit2->gameObject().GetComponent<Probe>());
    EXPECT_EQ(unit1->gameObject().GetComponent<Probe>()->other, p) << "a reference to the copied root";
    EXPECT_EQ(p->tuning, Resources::Load<Tuning>("Tuning/Fast")) << "references outside stay";
    EXPECT_EQ(unit1->localPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(unit1->gameObject().GetComponent<Probe>()->enabled());
    EXPECT_FALSE(unit2->gameObject().activeSelf());
    // The template is untouched.
    EXPECT_EQ(squad->GetComponent<Probe>()->target,
              Ptr<GameObject>(squad->transform().Find("Unit1")->gameObject()));
}

TEST_F(InstantiateTest, CloneWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    // The root's probe gets Awake and OnEnable inside Instantiate, before any Step(). Unit1's
    // object is active but its probe is disabled, so it gets Awake without OnEnable. Unit2 is
    // inactive and gets neither.
    auto clone = engine::Instantiate(Resources::Load<GameObject>("Probe/Squad"));
    // Unit1's probe is disabled and Unit2 inactive: both wake later, if ever.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Squad(Clone).Awake", "Squad(Clone).OnEnable", "Unit1.Awake"}));
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Squad(Clone).Start", "Squad(Clone).Update"}));
    Calls().clear();
    engine::Destroy(clone);
    Step();
    // The end mirrors the wake: Unit1 was not enabled, so it has no OnDisable, and Unit2 did not
    // wake, so it is missing altogether.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Squad(Clone).OnDisable", "Squad(Clone).OnDestroy",
                                                 "Unit1.OnDestroy"}));
    EXPECT_TRUE(clone == nullptr);
    EXPECT_TRUE(Resources::Load<GameObject>("Probe/Squad")) << "the template outlives its copies";
}

TEST_F(InstantiateTest, ParentPositionAndRotation) {
    auto holder = GameObject::Create("Holder");
    // A parent away from the origin makes local and world positions differ, which tells the two
    // overloads below apart.
    holder->transform().SetPosition({10, 0, 0});
    auto bullet = Resources::Load<GameObject>("Probe/Bullet");

    // With no position given, the copy keeps its local placement under the parent, so it lands on
    // the holder at x = 10.
    auto local = engine::Instantiate(bullet, Ptr<engine::Transform>(holder->transform()));
    EXPECT_EQ(local->transform().parent(), Ptr<engine::Transform>(holder->transform()));
    EXPECT_EQ(local->transform().position(), Vector3(10, 0, 0));

    auto placed = engine::Instantiate(bullet, Vector3{1, 2, 3}, engine::Quaternion(1, 0, 0, 0),
                                      Ptr<engine::Transform>(holder->transform()));
    // The position argument is in world space: under a holder at x = 10, world x = 1 becomes local
    // x = 1 - 10 = -9.
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed->transform().localPosition(), Vector3(-9, 2, 3));
    EXPECT_EQ(placed->scene(), holder->scene());
    EXPECT_EQ(holder->transform().childCount(), 2);
}

TEST_F(InstantiateTest, LiveObjectsAndComponentsCloneToo) {
    auto live = engine::Instantiate(Resources::Load<GameObject>("Probe/Squad"));
    // The template holds 9, so finding 77 in the second copy shows that it was read from the live
    // object and not from the template behind it.
    live->GetComponent<Probe>()->count = 77;
    live->GetComponent<Probe>()->notAField = 5;
    auto unit2Probe = live->transform().Find("Unit2")->gameObject().GetComponent<Probe>();
    // Copying a component copies the object it sits on and returns the matching component of that
    // copy, hence the name Unit2(Clone).
    auto copyProbe = engine::Instantiate(unit2Probe);
    ASSERT_TRUE(copyProbe);
    EXPECT_EQ(copyProbe->gameObject().name(), "Unit2(Clone)");
    EXPECT_TRUE(copyProbe != unit2Probe);

    auto again = engine::Instantiate(live);
    EXPECT_EQ(again->GetComponent<Probe>()->count, 77);
    EXPECT_EQ(again->GetComponent<Probe>()->notAField, 0) << "only declared fields are copied";
    EXPECT_EQ(again->name(), "Squad(Clone)(Clone)");
}

TEST_F(InstantiateTest, NullOriginalIsAnErrorAndNothing) {
    // The object form and the component form are both tried, and one error from each makes the two
    // counted below.
    EXPECT_FALSE(engine::Instantiate(Ptr<GameObject>()));
    EXPECT_FALSE(engine::Instantiate(Ptr<Probe>()));
    EXPECT_EQ(Errors(), 2);
}

TEST_F(InstantiateTest, UnregisteredComponentsAreLeftOutWithAnError) {
    struct Loose : engine::Behaviour {};
    auto go = GameObject::Create("Loose");
    go->AddComponent<Loose>();
    go->AddComponent<Probe>();
    auto copy = engine::Instantiate(go);
    EXPECT_TRUE(copy->GetComponent<Probe>());
    EXPECT_FALSE(copy->GetComponent<Loose>());
    EXPECT_EQ(Errors(), 1);
    EXPECT_NE(Lines().find("'Loose'"), std::string::npos) << Lines();
    // One occurrence would give find and rfind the same index; different indices mean the word is
    // there at least twice.
    EXPECT_NE(Lines().find("Loose"), Lines().rfind("Loose")) << "names the object and the class: " << Lines();
}

TEST_F(InstantiateTest, AnUnregisteredComponentAskedForGivesNothingNotTheOriginal) {
    struct Loose : engine::Behaviour {};
    auto go = GameObject::Create("Loose");
    auto loose = go->AddComponent<Loose>();
    go->AddComponent<Probe>();
    // The Probe beside Loose works as a tracer: a tree that was copied and then left behind would
    // raise this count by one.
    const auto before = engine::FindObjectsOfType<Probe>(true).size();
    auto copy = engine::Instantiate(loose);
    EXPECT_FALSE(copy) << "never the original handed back as its copy";
    EXPECT_EQ(engine::FindObjectsOfType<Probe>(true).size(), before) << "no orphan tree is left behind";
    EXPECT_EQ(Errors(), 1) << Lines();
    EXPECT_NE(Lines().find("'Loose'"), std::string::npos) << Lines();
    EXPECT_TRUE(loose) << "the original is untouched";
}

}  // namespace
}  // namespace scenetest
