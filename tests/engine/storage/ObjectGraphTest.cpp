/*
 * Writes values held in std::any to bytes with ObjectGraph::Serialize, reads them back with
 * Deserialize and checks that both type and value came through. The fixture registers the
 * enumerations, containers and record once for the suite, because an unregistered type is refused
 * on writing. RoundTrip carries the success cases. The failure cases use hand-built CBOR documents
 * or shortened buffers and look at the returned flag, the error text or the output. In those
 * documents a value is a pair of kind tag and payload, such as ["i32", 1].
 */
#include "engine/storage/ObjectGraph.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/ObjectGraph.h"

namespace engine {
namespace {

enum class Bucket { GameContent = 0, AvailableEggs = 4, PlayerBodyParts = 8, MergeParts = 9 };
enum class Family { Bone = 0, Eye = 3, Wing = 7 };
// The one-byte underlying type gives the range cases a narrow target: 300 and -300 fit an int but
// not -128 to 127, and a plain cast would turn them into 44 and -44.
enum class Grid : std::int8_t { Plants = 0, Undead = 1 };
enum class Panel { All = -1, Joystick = 0, Popup = 2 };

using Levels = std::map<Family, int>;
using Cells = std::map<Grid, std::map<int, Levels>>;

// The initial values are part of the contract under test: a field absent from the input keeps the
// value given here, so a record without "IndexOfCurrectMechanicPlayed" reads back with 0 in it.
struct Profile {
    bool TutorialPassed = false;
    int MechanicPassCount = 1;
    bool ScenarioRandomizer = false;
    int IndexOfCurrectMechanicPlayed = 0;
    std::map<Bucket, std::any> SavedData;

    // The strings are the keys of the stored record, so renaming one makes data written earlier
    // fall back to that field's default. Members are passed as lvalues, which lets a visitor
    // assign to them as well as read them.
    template <class V>
    void Fields(V& v) {
        v("TutorialPassed", TutorialPassed);
        v("MechanicPassCount", MechanicPassCount);
        v("ScenarioRandomizer", ScenarioRandomizer);
        v("IndexOfCurrectMechanicPlayed", IndexOfCurrectMechanicPlayed);
        v("SavedData", SavedData);
    }
};

class ObjectGraphTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the tests share the
    // registrations and none of them may depend on a type being absent from this list.
    static void SetUpTestSuite() {
        RegisterGraphEnum<Bucket>("Bucket");
        RegisterGraphEnum<Family>("Family");
        RegisterGraphEnum<Grid>("Grid");
        RegisterGraphEnum<Panel>("Panel");
        RegisterGraphMap<Panel, int>();
        RegisterGraphMap<Family, int>();
        RegisterGraphMap<Grid, std::map<int, Levels>>();
        RegisterGraphMap<Bucket, std::any>();
        RegisterGraphList<int>();
        RegisterGraphRecord<Profile>("Profile");
        RegisterGraphRecord<Profile>("Profile");  // again: harmless
    }

    // Uses EXPECT because ASSERT needs a function returning void. If either step fails, the result
    // stays empty and the caller's any_cast to a concrete type throws std::bad_any_cast, which
    // also fails the test.
    static std::any RoundTrip(const std::any& in) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(ObjectGraph::Serialize(in, bytes, &error)) << error;
        std::any out;
        EXPECT_TRUE(ObjectGraph::Deserialize(bytes, out, &error)) << error;
        return out;
    }

    // The scalars set here differ from the defaults of Profile (12 against 1, true against false,
    // 5 against 0), so a field lost on the way can't pass for one that was read. The lists cover
    // an empty one, plain ints and maps nested up to three deep.
    static Profile SampleProfile() {
        Profile p;
        p.MechanicPassCount = 12;
        p.ScenarioRandomizer = true;
        p.IndexOfCurrectMechanicPlayed = 5;
        p.SavedData[Bucket::GameContent] = AnyList{};
        p.SavedData[Bucket::AvailableEggs] = AnyList{std::any(3), std::any(7)};
        p.SavedData[Bucket::PlayerBodyParts] =
            AnyList{std::any(Levels{{Family::Eye, 2}}), std::any(Levels{{Family::Wing, 0}})};
        p.SavedData[Bucket::MergeParts] =
            AnyList{std::any(Cells{{Grid::Plants, {{4, {{Family::Bone, 1}}}}}}),
                    std::any(Cells{{Grid::Undead, {{0, {{Family::Eye, 3}}}, {11, {{Family::Wing, 5}}}}}})};
        return p;
    }
};

// any_cast demands the exact type, so each line checks the kind along with the value: a float that
// came back as a double would throw.
TEST_F(ObjectGraphTest, ScalarsKeepTheirKind) {
    EXPECT_EQ(std::any_cast<bool>(RoundTrip(true)), true);
    EXPECT_EQ(std::any_cast<int>(RoundTrip(-7)), -7);
    // 1 << 40 is 1099511627776, far beyond 32 bits, so a path that narrowed the number to int
    // would lose it.
    EXPECT_EQ(std::any_cast<std::int64_t>(RoundTrip(std::int64_t{1} << 40)), std::int64_t{1} << 40);
    EXPECT_EQ(std::any_cast<float>(RoundTrip(0.1f)), 0.1f);
    EXPECT_EQ(std::any_cast<double>(RoundTrip(0.1)), 0.1);
    EXPECT_EQ(std::any_cast<std::string>(RoundTrip(std::string("text"))), "text");
    EXPECT_EQ(std::any_cast<Family>(RoundTrip(Family::Wing)), Family::Wing);
    EXPECT_FALSE(RoundTrip(std::any()).has_value());
    // An int and an enumeration of the same value stay apart.
    EXPECT_EQ(RoundTrip(std::any(3)).type(), typeid(int));
    EXPECT_EQ(RoundTrip(std::any(Family::Eye)).type(), typeid(Family));
}

TEST_F(ObjectGraphTest, NestedProfileGraphRoundTrips) {
    const Profile in = SampleProfile();
    const Profile out = std::any_cast<Profile>(RoundTrip(in));
    EXPECT_EQ(out.MechanicPassCount, 12);
    EXPECT_TRUE(out.ScenarioRandomizer);
    EXPECT_EQ(out.IndexOfCurrectMechanicPlayed, 5);
    // Stops the test here when buckets are missing, before the at() calls below would throw.
    ASSERT_EQ(out.SavedData.size(), 4u);
    EXPECT_TRUE(std::any_cast<const AnyList&>(out.SavedData.at(Bucket::GameContent)).empty());
    const auto& eggs = std::any_cast<const AnyList&>(out.SavedData.at(Bucket::AvailableEggs));
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(eggs[1]), 7);
    const auto& body = std::any_cast<const AnyList&>(out.SavedData.at(Bucket::PlayerBodyParts));
    EXPECT_EQ(std::any_cast<const Levels&>(body[0]), (Levels{{Family::Eye, 2}}));
    const auto& merge = std::any_cast<const AnyList&>(out.SavedData.at(Bucket::MergeParts));
    ASSERT_EQ(merge.size(), 2u);
    EXPECT_EQ(std::any_cast<const Cells&>(merge[1]),
              (Cells{{Grid::Undead, {{0, {{Family::Eye, 3}}}, {11, {{Family::Wing, 5}}}}}}));
}

// The key order has to compare type as well as value. The int 1 and the 64-bit 1 are equal as
// numbers, and so are Family::Bone and Grid::Plants (both 0), yet all five entries must survive.
TEST_F(ObjectGraphTest, BoxedMapsKeepKeyKindsApart) {
    AnyMap in;
    in[std::any(1)] = std::string("int one");
    in[std::any(std::int64_t{1})] = std::string("long one");
    in[std::any(Family::Bone)] = std::string("bone");
    in[std::any(Grid::Plants)] = std::string("plants");
    in[std::any(std::string("k"))] = AnyMap{{std::any(2), std::any(2.5f)}};
    ASSERT_EQ(in.size(), 5u);
    const auto out = std::any_cast<AnyMap>(RoundTrip(in));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(std::any_cast<std::string>(out.at(std::any(Family::Bone))), "bone");
    EXPECT_EQ(std::any_cast<std::string>(out.at(std::any(std::int64_t{1}))), "long one");
    const auto& inner = std::any_cast<const AnyMap&>(out.at(std::any(std::string("k"))));
    EXPECT_EQ(std::any_cast<float>(inner.at(std::any(2))), 2.5f);
}

TEST_F(ObjectGraphTest, MissingRecordFieldsKeepDefaults) {
    // A record written before a field existed: drop the field from a written graph.
    nlohmann::json doc = {{"format", "gorvane.graph"},
                          {"version", 1},
                          {"root", {"Profile", {{"MechanicPassCount", 4}, {"Unknown", 1}}}}};
    const auto bytes = nlohmann::json::to_cbor(doc);
    std::any out;
    ASSERT_TRUE(ObjectGraph::Deserialize(bytes, out));
    const auto& p = std::any_cast<const Profile&>(out);
    EXPECT_EQ(p.MechanicPassCount, 4);
    EXPECT_EQ(p.IndexOfCurrectMechanicPlayed, 0);
    EXPECT_TRUE(p.SavedData.empty());
}

TEST_F(ObjectGraphTest, RootOfTheWrongKindIsAnError) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ObjectGraph::Serialize(AnyList{std::any(1)}, bytes));
    std::string error;
    EXPECT_FALSE(ObjectGraph::DeserializeAs<Profile>(bytes, &error));
    EXPECT_NE(error.find("not the expected type"), std::string::npos);
    // Reuses the buffer of the list above: Serialize must replace its contents, since leftover
    // bytes would spoil the second read.
    ASSERT_TRUE(ObjectGraph::Serialize(SampleProfile(), bytes));
    const auto p = ObjectGraph::DeserializeAs<Profile>(bytes, &error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->MechanicPassCount, 12);
}

// The unregistered value sits second in a list, so the check must reach nested elements and fail
// the whole write. A map is refused too when its own key and value combination isn't registered.
TEST_F(ObjectGraphTest, UnregisteredTypesAreAWriteError) {
    struct Unknown {};
    std::vector<std::uint8_t> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(ObjectGraph::Serialize(AnyList{std::any(1), std::any(Unknown{})}, bytes, &error));
    EXPECT_NE(error.find("unregistered"), std::string::npos);
    EXPECT_FALSE(ObjectGraph::Serialize(std::any(std::map<int, std::string>{}), bytes, &error));
}

TEST_F(ObjectGraphTest, DamagedOrWrongShapedInputIsAnErrorAndLeavesTheOutputAlone) {
    // Wraps a root in a valid format and version, so that a case built with it can fail on the
    // root alone.
    auto cbor = [](const nlohmann::json& root) {
        return nlohmann::json::to_cbor(
            nlohmann::json{{"format", "gorvane.graph"}, {"version", 1}, {"root", root}});
    };
    // Each pass puts the previous value into a one-element list, giving 200 levels around a single
    // int. The reader has to refuse such depth with an error.
    nlohmann::json deep = {"i32", 1};
    for (int i = 0; i < 200; ++i)
        deep = nlohmann::json{"list<any>", nlohmann::json::array({deep})};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The number cases sit outside their target: 5000000000 is above 2147483647, 1e300 is above
    // the float maximum of about 3.4e38, and 18446744073709551615 has all 64 bits set, so a cast
    // to a signed type would give -1.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", {0xff, 0x00, 0x13, 0x37}},
        {"plain json text", {'{', '}'}},
        {"other format",
         nlohmann::json::to_cbor(nlohmann::json{{"format", "x"}, {"version", 1}, {"root", 1}})},
        {"future version", nlohmann::json::to_cbor(nlohmann::json{
                               {"format", "gorvane.graph"}, {"version", 2}, {"root", {"i32", 1}}})},
        {"untagged root", cbor(5)},
        {"unknown kind", cbor({"System.Diagnostics.Process", {}})},
        {"payload of the wrong kind", cbor({"i32", "five"})},
        {"int out of range", cbor({"i32", 5000000000})},
        {"enum out of range", cbor({"Grid", 300})},
        {"enum below its range", cbor({"Grid", -300})},
        {"float out of range", cbor({"f32", 1e300})},
        {"unsigned that would wrap to -1", cbor({"i32", 18446744073709551615ull})},
        {"record field of the wrong kind", cbor({"Profile", {{"MechanicPassCount", "x"}}})},
        {"record that is a list", cbor({"Profile", {1, 2}})},
        {"map entry not a pair", cbor({"map<Family,i32>", {{0, 1, 2}}})},
        {"repeated key", cbor({"map<Family,i32>", {{0, 1}, {0, 2}}})},
        {"float key in a boxed map", cbor({"map<any,any>", {{{"f32", 1.5}, {"i32", 1}}}})},
        {"null with payload", cbor({"null", 3})},
        {"too deep", cbor(deep)},
    };
    for (const auto& c : cases) {
        // Starts with a recognizable value, so a reader that clears or half fills the output
        // before finding the error is caught.
        std::any out = std::string("untouched");
        std::string error;
        EXPECT_FALSE(ObjectGraph::Deserialize(c.bytes, out, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(std::any_cast<std::string>(out), "untouched") << c.name;
    }
}

// A negative member (an "All = -1" kind of value) must read back, as a key and as a value; it was
// once taken for an out-of-range number and the whole record refused.
TEST_F(ObjectGraphTest, NegativeEnumerationMembersRoundTrip) {
    EXPECT_EQ(std::any_cast<Panel>(RoundTrip(Panel::All)), Panel::All);
    const std::map<Panel, int> counts{{Panel::All, 3}, {Panel::Popup, 1}};
    using Counts = std::map<Panel, int>;
    EXPECT_EQ(std::any_cast<Counts>(RoundTrip(counts)), counts);
    AnyMap boxed;
    boxed[std::any(Panel::All)] = std::any(std::string("every panel"));
    // Keeps the result in a named variable because m below refers to the map inside it; a
    // reference into a temporary would dangle.
    const std::any back = RoundTrip(boxed);
    const auto& m = std::any_cast<const AnyMap&>(back);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(std::any_cast<Panel>(m.begin()->first), Panel::All);
}

TEST_F(ObjectGraphTest, EveryTruncationOfARecordFailsCleanly) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ObjectGraph::Serialize(SampleProfile(), bytes));
    // Tries each proper prefix, from zero bytes to one short of the full size. CBOR declares what
    // a container holds, so a cut leaves something unfinished, and the reader must not hand back
    // the part it already has.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::any out;
        EXPECT_FALSE(ObjectGraph::Deserialize(std::span(bytes.data(), n), out)) << "length " << n;
        EXPECT_FALSE(out.has_value());
    }
}

}  // namespace
}  // namespace engine
