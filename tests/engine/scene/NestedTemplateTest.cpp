/*
 * Checks templates placed inside other data files: how their overrides apply, where references
 * between the outer file and the copies end up, and which placements are refused. The good cases
 * read Nested/Platoon, whose children Left and Right are both copies of Probe/Squad, Right with
 * changed values. The bad cases load files with faulty placements and match the logged text, while
 * the rest of the tree must still load.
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

class NestedTemplateTest : public SceneTest {};

// A template placed inside another file is a copy of its tree with the keys beside it applied.
TEST_F(NestedTemplateTest, PlacedTemplatesAreCopiesWithTheirOverrides) {
    auto platoon = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(platoon);
    EXPECT_EQ(Errors(), 0) << Lines();
    auto left = platoon->transform().Find("Left");
    auto right = platoon->transform().Find("Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->localPosition(), Vector3(-5, 0, 0));
    EXPECT_FALSE(right->gameObject().activeSelf());

    auto leftProbe = left->gameObject().GetComponent<Probe>();
    auto rightProbe = right->gameObject().GetComponent<Probe>();
    // Left and Right come from the same template, so 9 beside 4 shows that an override reaches one
    // copy and not its sibling.
    EXPECT_EQ(leftProbe->count, 9) << "the template's own value";
    EXPECT_EQ(rightProbe->count, 4) << "overridden";
    // References inside each copy point into that copy, not into the template.
    EXPECT_EQ(leftProbe->target, Ptr<GameObject>(left->Find("Unit1")->gameObject()));
    EXPECT_EQ(rightProbe->target, Ptr<GameObject>(right->Find("Unit1")->gameObject()));
    // An override may point anywhere in the outer file, and the outer file into a copy.
    EXPECT_EQ(right->Find("Unit1")->gameObject().GetComponent<Probe>()->target, Ptr<GameObject>(left->gameObject()));
    // Here the reference runs inwards: the outer root's probe names a component inside the Left
    // copy.
    EXPECT_EQ(platoon->GetComponent<Probe>()->other, left->Find("Unit2")->gameObject().GetComponent<Probe>());
    EXPECT_TRUE(right->Find("Flag")) << "extra children join the copy";
    // Had the override been written into the shared prototype, this would read 4.
    EXPECT_EQ(Resources::Load<GameObject>("Probe/Squad")->GetComponent<Probe>()->count, 9)
        << "the placed template is untouched";
    EXPECT_TRUE(Calls().empty()) << "nothing of a template wakes";
}

TEST_F(NestedTemplateTest, InstantiatingTheOuterTemplateCopiesTheNestedOnes) {
    auto clone = engine::Instantiate(Resources::Load<GameObject>("Nested/Platoon"));
    ASSERT_TRUE(clone);
    auto left = clone->transform().Find("Left");
    ASSERT_TRUE(left);
    // The references are remapped a second time: they pointed into the Left of the outer prototype
    // and must now point into the Left of this clone.
    EXPECT_EQ(left->gameObject().GetComponent<Probe>()->target, Ptr<GameObject>(left->Find("Unit1")->gameObject()));
    EXPECT_EQ(clone->GetComponent<Probe>()->other, left->Find("Unit2")->gameObject().GetComponent<Probe>());
}

TEST_F(NestedTemplateTest, ATemplateInsideItselfIsRefused) {
    auto self = Resources::Load<GameObject>("bad/SelfNested");
    ASSERT_TRUE(self) << "the rest of the file loads";
    EXPECT_NE(Lines().find("holds a copy of itself"), std::string::npos) << Lines();
}

TEST_F(NestedTemplateTest, BadPlacementsAreReportedAndSkipped) {
    auto root = Resources::Load<GameObject>("bad/BadOverride");
    ASSERT_TRUE(root);
    const std::string lines = Lines();
    EXPECT_NE(lines.find("Nowhere:scenetest::Probe: override of a component the template does not hold"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("template 'Tuning/Fast' does not resolve to a template"), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"overrides\" needs a \"template\""), std::string::npos) << lines;
    // Three bad placements give exactly three errors, so none is reported twice or causes a
    // follow-on error.
    EXPECT_EQ(Errors(), 3) << lines;
    // No override renames this child, so it is found as Bullet, without the (Clone) suffix that
    // Instantiate adds.
    EXPECT_TRUE(root->transform().Find("Bullet")) << "a placed template keeps its name";
}

}  // namespace
}  // namespace scenetest
