/*
 * Loads data files with known faults and checks what is logged and what survives. A fault gives an
 * error line naming the file, the place in it and the problem, while the sound objects and
 * components around it still load. A table of template files goes through Resources first; missing
 * paths, wrong types, scenes and the build list follow. The tests share the log kept by their
 * fixture, so the counts they check include whatever was logged earlier in the same test.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Resources;

struct BadCase {
    const char* path;
    const char* where;  // object path the error line must name
    const char* what;   // words of the error
    bool loads;         // the rest of the file still loads
};

class BadInputTest : public SceneTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInputTest, OneErrorLineNamingFileAndObjectThenTheRestLoads) {
    const BadCase& c = GetParam();
    auto root = Resources::Load<GameObject>(c.path);
    // Has to end the test on failure, as the next line reads the first log entry and there may be
    // none.
    ASSERT_EQ(_log.Problems(), 1) << Lines();
    const std::string line = _log.entries()[0].condition;
    // Paths are given without folder or extension: "bad/WrongKind" must show up in the message as
    // resources/bad/WrongKind.json.
    EXPECT_NE(line.find(std::string("resources/") + c.path + ".json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.where), std::string::npos) << line;
    EXPECT_NE(line.find(c.what), std::string::npos) << line;
    EXPECT_EQ(static_cast<bool>(root), c.loads);
    if (c.loads) {
        // In the cases that load, the fault sits in Child, so the root's Probe must come through
        // whole, with its count of 7.
        EXPECT_EQ(root->GetComponent<Probe>()->count, 7);
        auto child = root->transform().Find("Child");
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->gameObject().GetComponent<Probe>()) << "the faulty object keeps its good parts";
    }
    // Asking again neither reloads nor logs again.
    Resources::Load<GameObject>(c.path);
    // This holds for the malformed file as well, so a failed load is remembered just like a good
    // one.
    EXPECT_EQ(_log.Problems(), 1) << Lines();
}

// The place grows with the depth of the fault: "Root/Child" for the object itself, ":" and the
// type for a component of it, and ".field" on top for a reference held in that component.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    ::testing::Values(
        BadCase{"bad/UnknownComponent", "Root/Child", "unknown component type 'Nope'", true},
        BadCase{"bad/UnknownField", "Root/Child:scenetest::Probe", "unknown field '_cuont'", true},
        BadCase{"bad/UnresolvedRef", "Root/Child:scenetest::Probe._target",
                "'@Root/Nowhere' does not resolve", true},
        BadCase{"bad/MissingResource", "Root/Child:scenetest::Probe._prefab",
                "'Nowhere/Thing' does not resolve", true},
        BadCase{"bad/WrongKind", "Root/Child:scenetest::Probe", "field '_count'", true},
        BadCase{"bad/UnknownEnum", "Root/Child:scenetest::Probe", "'Impossible'", true},
        BadCase{"bad/WrongRefType", "Root/Child:scenetest::Probe._tuning", "does not fit", true},
        BadCase{"bad/UnknownObjectKey", "Root/Child", "unknown object key 'colour'", true},
        BadCase{"bad/Malformed", "", "malformed JSON", false}),
    [](const ::testing::TestParamInfo<BadCase>& p) {
        // gtest allows no slash in a test name, so the folder is cut off: "bad/WrongKind" becomes
        // "WrongKind". What remains must be unique within the table.
        std::string n = p.param.path;
        return n.substr(n.find('/') + 1);
    });

class BadResourceTest : public SceneTest {};

TEST_F(BadResourceTest, MissingPathWarnsOnceAndGivesNothing) {
    EXPECT_FALSE(Resources::Load<GameObject>("No/Such/Thing"));
    // The typed and the untyped call ask for the same path, and the one warning covers both.
    EXPECT_FALSE(Resources::Load("No/Such/Thing"));
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1) << Lines();
    EXPECT_TRUE(_log.Contains("'No/Such/Thing'"));
}

TEST_F(BadResourceTest, WrongTypeIsAnErrorAndNothing) {
    // The path holds a template, which can be had as a GameObject or as a component on it, but not
    // as an asset; the next line tries the reverse. Each mismatch logs an error and gives null.
    EXPECT_FALSE(Resources::Load<Tuning>("Probe/Bullet"));
    EXPECT_FALSE(Resources::Load<Probe>("Tuning/Fast"));
    EXPECT_EQ(Errors(), 2) << Lines();
    EXPECT_TRUE(_log.Contains("'Probe/Bullet' holds a template, not a scenetest::Tuning")) << Lines();
    // The right type still works after a wrong one.
    EXPECT_TRUE(Resources::Load<Tuning>("Tuning/Fast"));
    EXPECT_TRUE(Resources::Load<Probe>("Probe/Bullet"));
}

TEST_F(BadResourceTest, UnknownAssetTypeIsAnErrorAndNothing) {
    EXPECT_FALSE(Resources::Load("bad/UnknownAssetType"));
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(_log.Contains("resources/bad/UnknownAssetType.json: UnknownAssetType: unknown asset type"))
        << Lines();
}

class BadSceneTest : public SceneTest {};

TEST_F(BadSceneTest, SceneWithFaultsLoadsItsGoodParts) {
    // Index 2 in the build list is the scene Broken. Its two faults lie in separate objects,
    // BadType and BadRef, and both objects stay in the scene with their good values.
    engine::SceneManager::LoadScene(2);
    EXPECT_EQ(Errors(), 2) << Lines();
    EXPECT_TRUE(_log.Contains("scenes/Broken.json: BadType: unknown component type 'Nope'")) << Lines();
    EXPECT_TRUE(
        _log.Contains("scenes/Broken.json: BadRef:scenetest::Probe._target: reference '@Missing/Thing'"))
        << Lines();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Broken");
    ASSERT_TRUE(GameObject::Find("Good"));
    EXPECT_EQ(GameObject::Find("BadType")->GetComponent<Probe>()->count, 4);
    auto badRef = GameObject::Find("BadRef")->GetComponent<Probe>();
    EXPECT_EQ(badRef->count, 5);
    // A reference that can't be resolved is left null, and the count beside it is still read.
    EXPECT_TRUE(badRef->target == nullptr);
    // Frames are run as well, to show that the partly filled objects cause no further errors.
    Step(2);
    EXPECT_EQ(Errors(), 2);
}

TEST_F(BadSceneTest, MalformedSceneLoadsEmptyWithOneError) {
    // Even a file that can't be parsed switches scenes: the active one is then Malformed, loaded
    // and without roots.
    engine::SceneManager::LoadScene(3);
    EXPECT_EQ(Errors(), 1) << Lines();
    EXPECT_TRUE(_log.Contains("scenes/Malformed.json: malformed JSON")) << Lines();
    const engine::Scene s = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(s.name(), "Malformed");
    EXPECT_TRUE(s.isLoaded());
    EXPECT_EQ(s.rootCount(), 0);
}

TEST_F(BadSceneTest, MissingSceneFileAndIndexes) {
    engine::SceneManager::LoadScene(4);  // listed, but the file is absent
    EXPECT_TRUE(_log.Contains("scenes/Absent.json: can't open the file")) << Lines();
    // Emptied so that the three errors counted below belong to the three bad requests: index 99,
    // index -1 and an unknown name.
    _log.Clear();
    // A request that names no listed scene must leave the active scene as it is, unlike a listed
    // file with bad contents.
    const engine::Scene before = engine::SceneManager::GetActiveScene();
    engine::SceneManager::LoadScene(99);
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync(-1), nullptr);
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(Errors(), 3) << Lines();
    EXPECT_TRUE(_log.Contains("no scene with build index 99")) << Lines();
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
}

class NoBuildListTest : public SceneTest {
protected:
    // Points the data folder at the test's own persistent folder, which holds no build.json.
    std::filesystem::path DataDir() const override { return _persistent.path(); }
};

TEST_F(NoBuildListTest, MissingBuildListIsOneErrorAndNoScenes) {
    // The missing list is reported once; LoadScene(0) adds just the error for its index.
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 0);
    engine::SceneManager::LoadScene(0);
    EXPECT_TRUE(_log.Contains("build.json: can't open the file")) << Lines();
    EXPECT_EQ(Errors(), 2) << Lines();  // the list, then the index
}

}  // namespace
}  // namespace scenetest
