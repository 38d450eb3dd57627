/*
 * Checks that the names and values recorded by the enum macros match the enums they declare, both
 * at namespace scope and nested in a struct.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/Reflect.h"

namespace enumtest {

// Values written, implied, negative and at the type's ends.
ENGINE_ENUM(Mixed, std::int64_t, First, Second, Tenth = 10, Eleventh, All = -1, Low = INT64_MIN, High = 1LL << 62)

struct Holder {
    ENGINE_NESTED_ENUM(Inner, std::uint8_t, A = 3, B, C = 255)
};

namespace {

struct Case {
    const char* name;
    std::int64_t value;
};

TEST(EnumDeclarationTest, NamesAndValuesComeFromTheOneDeclaration) {
    const engine::EnumInfo* info = engine::EnumInfoOf<Mixed>();
    ASSERT_TRUE(info);
    // Listed in order of declaration, not of value. A member without a value is one more than the
    // member before it, so Second is 1 and Eleventh is 11.
    const Case expected[] = {{"First", 0},      {"Second", 1},       {"Tenth", 10},          {"Eleventh", 11},
                             {"All", -1},       {"Low", INT64_MIN},  {"High", 1LL << 62}};
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(info->members.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(info->members[i].first, expected[i].name);
        EXPECT_EQ(info->members[i].second, expected[i].value) << expected[i].name;
    }
    EXPECT_EQ(static_cast<std::int64_t>(Mixed::Eleventh), 11);
}

TEST(EnumDeclarationTest, NestedDeclarationsWork) {
    const engine::EnumInfo* info = engine::EnumInfoOf<Holder::Inner>();
    ASSERT_TRUE(info);
    std::int64_t v = 0;
    ASSERT_TRUE(info->ValueOf("B", v));
    EXPECT_EQ(v, 4);
    // 255 is the top of uint8_t and must widen to 255, not to -1, for the lookup to find C.
    ASSERT_TRUE(info->NameOf(255));
    EXPECT_EQ(*info->NameOf(255), "C");
}

}  // namespace
}  // namespace enumtest
