// Laid-out UI read from data takes the anchored positions the data gives, against its parent's
// rectangle once the tree is attached: a scene's canvas, a template placed in a file, a template
// copied at run time.
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class DataPositionTest : public UiTest {
protected:
    std::filesystem::path DataDir() const override { return FixturesDir() / "ui"; }
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::LoadScene(0);
        Step();
        canvas = GameObject::Find("Canvas");
        ASSERT_TRUE(canvas);
    }
    // Where the pivot of the element at `path` under the canvas is on the screen.
    Vector2 ScreenAt(std::string_view path) const {
        const auto t = canvas->transform().Find(path);
        if (!t) return {-1, -1};
        const Vector3 p = t->position();
        return {p.x, p.y};
    }
    Ptr<GameObject> canvas;
};

TEST_F(DataPositionTest, ElementsOfASceneSitWhereTheirAnchorsAndDataPutThem) {
    EXPECT_EQ(_log.Problems(), 0);
    struct Case {
        const char* path;
        Vector2 expected;
    };
    const Case cases[] = {
        {"Bottom", {540, 220}},           // anchored to the bottom edge of the fitted screen
        {"TopRight", {1070, 1900}},       // to the top right corner, its own pivot there
        {"Stretched", {540, 960}},        // filling the screen
        {"Stretched/Inner", {540, 50}},   // against a parent that is only as large as the fit made it
        {"ByTransform", {640, 760}},      // no anchored position in the data: its transform's place
        {"Hidden", {30, 40}},             // inactive, yet placed for when it shows
        {"Placed", {540, 1620}},          // a placed template, its override winning over its own value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Vector2 at = ScreenAt(c.path);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    }
    // The root canvas covers the screen whatever its rectangle's data says.
    const auto root = canvas->GetComponent<RectTransform>();
    EXPECT_EQ(canvas->transform().position(), Vector3(540, 960, 0));
    EXPECT_EQ(root->rect().size(), Vector2(1080, 1920));
}

TEST_F(DataPositionTest, ATapReachesTheElementWhereItShowsAndNotTheScreenMiddle) {
    // Elements that once all sat at the middle of the screen, one over the other.
    const auto bottom = canvas->transform().Find("Bottom");
    EXPECT_EQ(ui().Raycast({540, 220}), bottom->gameObject().GetComponent<Graphic>().get());
    EXPECT_EQ(ui().Raycast({1030, 1860}),
              canvas->transform().Find("TopRight")->gameObject().GetComponent<Graphic>().get());
    EXPECT_EQ(ui().Raycast(Center()), nullptr);
}

TEST_F(DataPositionTest, CopiesTakeTheTemplatesPositionUnlessPlacedOrGivenOne) {
    const auto badge = Resources::Load<GameObject>("Ui/Badge");
    ASSERT_TRUE(badge);
    const Ptr<Transform> parent(&canvas->transform());

    const auto fresh = Instantiate(badge, parent);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->transform().position(), Vector3(540, 1820, 0)) << "the template's anchored position";

    const auto given = Instantiate(badge, Vector3(100, 100, 0), kIdentity, parent);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->transform().position(), Vector3(100, 100, 0)) << "an asked-for position wins";

    // A copy of an element already placed and moved since is placed where the original is.
    const auto placed = canvas->transform().Find("Placed");
    placed->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({25, -500});
    const auto copy = Instantiate(Ptr<GameObject>(&placed->gameObject()), parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition(), Vector2(25, -500));
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine::testing
