/*
 * Checks that an enumeration declared with ENGINE_ENUM is read from JSON by name or by number, but
 * written as its number.
 */
#include <gtest/gtest.h>

#include "engine/scene/Reflect.h"
#include "engine/storage/JsonUtility.h"

namespace engine {
namespace {

ENGINE_ENUM(PhaseKind, int, OneTimePlay = 0, Reusable = 1)

struct Row {
    PhaseKind kind = PhaseKind::OneTimePlay;
    template <class V>
    void Fields(V& v) {
        v("kind", kind);
    }
};

TEST(JsonUtilityEnumNameTest, NamedEnumerationsReadByNameOrNumber) {
    EXPECT_EQ(JsonUtility::FromJson<Row>(R"({"kind": "Reusable"})")->kind, PhaseKind::Reusable);
    EXPECT_EQ(JsonUtility::FromJson<Row>(R"({"kind": 1})")->kind, PhaseKind::Reusable);
    std::string error;
    Row r;
    // A name outside the enumeration fails the read, and the error quotes the text that did not
    // match.
    EXPECT_FALSE(JsonUtility::TryFromJsonOverwrite(R"({"kind": "Sometimes"})", r, error));
    EXPECT_NE(error.find("Sometimes"), std::string::npos);
    EXPECT_EQ(JsonUtility::ToJson(Row{PhaseKind::Reusable}), R"({"kind":1})");
}

}  // namespace
}  // namespace engine
