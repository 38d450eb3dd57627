/*
 * Checks the path between JSON and component fields in both directions, along with the limits put
 * on values. Files are read through Resources, or straight through a LoadContext and FieldReader
 * when a test needs its own JSON or error count. FieldWriter turns fields back into JSON, and both
 * directions go through the component's own Fields method. ValidateTree then looks for values that
 * the data format could not name.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/DataCheck.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::Ptr;
using engine::Resources;

class ReflectTest : public SceneTest {};

TEST_F(ReflectTest, LoadsEveryFieldKind) {
    auto root = Resources::Load<engine::GameObject>("Probe/AllKinds");
    ASSERT_TRUE(root) << Lines();
    EXPECT_EQ(_log.Problems(), 0) << Lines();
    auto p = root->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -42);
    EXPECT_EQ(p->small, 200);
    // 9000000000 is above 2^32 = 4294967296, so a read through a 32-bit integer would show here.
    EXPECT_EQ(p->big, 9000000000LL);
    EXPECT_FLOAT_EQ(p->ratio, 0.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.125);
    EXPECT_EQ(p->text, "hello");
    EXPECT_EQ(p->difficulty, Difficulty::Boss);
    EXPECT_EQ(p->v2, engine::Vector2(1, 2));
    EXPECT_EQ(p->v3, engine::Vector3(1, 2, 3));
    EXPECT_EQ(p->v4, engine::Vector4(1, 2, 3, 4));
    // Turning a vector compares what the rotation does; comparing components would also tell apart
    // q and -q, which are the same rotation.
    const engine::Vector3 fwd = p->rotation * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(fwd.x, 1, 1e-5);  // Euler [0, 90, 0] turns forward to +x
    EXPECT_NEAR(p->color.r, 1, 1e-6);
    // 128 of 255 is about 0.50196; the tolerance of 1e-6 is tight enough to tell it from a plain
    // 0.5.
    EXPECT_NEAR(p->color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->bits, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_EQ(p->rows[0].link, "Levels/LVL_1");
    EXPECT_EQ(p->rows[0].difficulty, Difficulty::Hard);

    auto child = root->transform().Find("Child");
    ASSERT_TRUE(child);
    EXPECT_EQ(p->target, Ptr<engine::GameObject>(child->gameObject()));
    EXPECT_EQ(p->rows[0].target, p->target);
    EXPECT_EQ(p->other, child->gameObject().GetComponent<Probe>());
    EXPECT_EQ(p->where, child);
    // The two probes name each other, so whichever is read first refers to one whose fields are
    // still unread.
    EXPECT_EQ(child->gameObject().GetComponent<Probe>()->other, p);

    auto bullet = Resources::Load<engine::GameObject>("Probe/Bullet");
    ASSERT_TRUE(bullet);
    EXPECT_EQ(p->prefab, bullet);
    EXPECT_EQ(p->prefabProbe, bullet->GetComponent<Probe>());
    EXPECT_EQ(bullet->GetComponent<Probe>()->prefab, bullet) << "a template may name itself";
    auto fast = Resources::Load<Tuning>("Tuning/Fast");
    EXPECT_EQ(p->tuning, fast);
    ASSERT_EQ(p->list.size(), 3u);
    EXPECT_EQ(p->list[0], root);
    // A null entry keeps its slot, so the entry after it stays at index 2.
    EXPECT_TRUE(p->list[1] == nullptr);
    EXPECT_EQ(p->list[2], bullet);
}

TEST_F(ReflectTest, WritesBackWhatItRead) {
    auto root = Resources::Load<engine::GameObject>("Probe/AllKinds");
    ASSERT_TRUE(root);
    nlohmann::json out;
    // The writer is given the root so that it can write objects of that tree as @ paths from it;
    // templates and assets elsewhere are written as their resource path.
    engine::FieldWriter writer(out, root.get());
    root->GetComponent<Probe>()->Fields(writer);
    EXPECT_EQ(out["_difficulty"], "Boss");
    // A component reference adds the class after a colon, while the object reference below stops
    // at the path.
    EXPECT_EQ(out["_other"], "@Root/Child:scenetest::Probe");
    EXPECT_EQ(out["_target"], "@Root/Child");
    EXPECT_EQ(out["_prefab"], "Probe/Bullet");
    EXPECT_EQ(out["_tuning"], "Tuning/Fast");
    EXPECT_EQ(out["_rows"][0]["DifficultyType"], "Hard");
    EXPECT_EQ(out["_list"][1], nullptr);
    EXPECT_EQ(out["_bits"], nlohmann::json::array({true, false, true}));

    // Reading the written fields into a fresh component gives the same values.
    engine::LoadContext ctx("roundtrip");
    // The written JSON refers to @Root/Child, so this tree has to be known to the context,
    // although the component being filled sits on an object outside it.
    ctx.AddRoot(*root);
    auto copy = engine::GameObject::Create("Copy")->AddComponent<Probe>();
    engine::FieldReader reader(ctx, out, "Copy");
    copy->Fields(reader);
    reader.Finish();
    // Resolving follows the reading and comes before both the error count and the second write, so
    // both see the final references.
    ctx.ResolveReferences();
    EXPECT_EQ(ctx.errors(), 0) << Lines();
    nlohmann::json second;
    // Uses the same root as the first writer; the references then come out against the same tree
    // and the two JSON values can be compared.
    engine::FieldWriter writer2(second, root.get());
    copy->Fields(writer2);
    EXPECT_EQ(out, second);
}

TEST_F(ReflectTest, AssetsLoadWithTheirReferencesEvenInACycle) {
    auto fast = Resources::Load<Tuning>("Tuning/Fast");
    ASSERT_TRUE(fast);
    EXPECT_FLOAT_EQ(fast->speed, 3.5f);
    EXPECT_EQ(fast->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(fast->next);
    EXPECT_FLOAT_EQ(fast->next->speed, 0.5f);
    // Fast names a second asset that names Fast again. The handle must be the Fast already loaded,
    // not another reading of the file.
    EXPECT_EQ(fast->next->next, fast);
    EXPECT_EQ(fast->name(), "Fast");
    EXPECT_EQ(_log.Problems(), 0) << Lines();
}

// Numbers too large for their field are an error and leave the default, not an undefined conversion.
TEST_F(ReflectTest, NumbersBeyondTheFieldsRangeAreRefused) {
    // One number in each of the six fields is out of range. A float ends near 3.4e38, so 1e300 and
    // -1e39 do not fit, though a double holds both. In the list, 2.0 is accepted as the integer 2,
    // and 3e30 is refused but leaves a 0 in its slot, giving 1, 2, 0.
    const nlohmann::json fields = {{"_ratio", 1e300},
                                   {"_count", 1e300},
                                   {"_big", -1e300},
                                   {"_v3", {1e300, 0, 0}},
                                   {"_color", {0, 0, 0, -1e39}},
                                   {"_numbers", {1, 2.0, 3e30}}};
    engine::LoadContext ctx("resources/Probe/Huge.json");
    Probe p;
    // A value other than zero shows that a refused number leaves the field as it was instead of
    // clearing it.
    p.ratio = 0.25f;
    engine::FieldReader reader(ctx, fields, "Root:scenetest::Probe");
    p.Fields(reader);
    reader.Finish();
    EXPECT_EQ(ctx.errors(), 6) << Lines();
    EXPECT_EQ(p.ratio, 0.25f);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.big, 0);
    EXPECT_EQ(p.v3, engine::Vector3(0, 0, 0));
    EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 0}));
}

TEST_F(ReflectTest, ValidatorFindsValuesWithoutNames) {
    auto root = Resources::Load<engine::GameObject>("Probe/AllKinds");
    ASSERT_TRUE(root);
    EXPECT_TRUE(engine::ValidateTree(*root).empty());
    // The casts give the enum values 5 and 6, which have no name to be written as. The checks
    // below rely on the order of the report: the component's own field first, then the one inside
    // the row.
    root->GetComponent<Probe>()->difficulty = static_cast<Difficulty>(5);
    root->GetComponent<Probe>()->rows[0].difficulty = static_cast<Difficulty>(6);
    const auto problems = engine::ValidateTree(*root);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Root:scenetest::Probe._difficulty"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("_rows[0].DifficultyType"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace scenetest
