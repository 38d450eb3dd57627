/*
 * Checks saving, loading and deleting data files, and the conversion of JSON text to Base64 and
 * back. Values go through the engine's object graph in both cases, so a load or decode succeeds
 * only for data of that format and of the requested type. Failed loads return a default value, and
 * the log tells which failures count as errors.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"
#include "tests/support/EngineTest.h"
#include "toolkit/utils/DataUtils.h"

namespace Quarn::Utils {
namespace {

class DataUtilsTest : public engine::testing::EngineTest {};

TEST_F(DataUtilsTest, SavesAndLoadsThroughTheSerializer) {
    const engine::AnyList eggs{std::any(3), std::any(7)};
    ASSERT_TRUE(DataUtils::SaveAsFile(eggs, "eggs", ".dat"));
    const auto back = DataUtils::LoadFromFile<engine::AnyList>("eggs", ".dat");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(back[1]), 7);
    EXPECT_TRUE(DataUtils::DeleteFile("eggs", ".dat"));
    // Loading a file that no longer exists gives an empty list, and the check below shows that it
    // logs no problem.
    EXPECT_TRUE(DataUtils::LoadFromFile<engine::AnyList>("eggs", ".dat").empty());
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(DataUtilsTest, EmptyFileIsSilentButBadOrWrongDataIsOneErrorLine) {
    ASSERT_TRUE(engine::File::WriteAllBytes(DataUtils::PathOf("empty", ".bin"), std::vector<std::uint8_t>{}));
    EXPECT_EQ(DataUtils::LoadFromFile<int>("empty", ".bin"), 0);
    EXPECT_EQ(_log.Problems(), 0);

    ASSERT_TRUE(engine::File::WriteAllText(DataUtils::PathOf("junk", ".bin"), "not a graph at all"));
    EXPECT_EQ(DataUtils::LoadFromFile<int>("junk", ".bin"), 0);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(_log.Contains("LoadFromFile exeption: "));

    // A graph of another kind than asked for is refused, not reinterpreted.
    ASSERT_TRUE(DataUtils::SaveAsFile(std::string("text"), "text", ".bin"));
    EXPECT_EQ(DataUtils::LoadFromFile<int>("text", ".bin"), 0);
    // The log is not cleared between the cases, so 2 means exactly one more error than after the
    // junk file.
    EXPECT_EQ(_log.Count(engine::LogType::Error), 2);
}

TEST_F(DataUtilsTest, Base64CarriesOnlyTheBytesWritten) {
    const std::string json = R"({"a":1})";
    const auto text = DataUtils::JsonToBase64String(json);
    ASSERT_TRUE(text.has_value());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::ObjectGraph::Serialize(std::any(json), bytes));
    // Base64 writes four characters for each group of three bytes, the last group padded: 7 bytes
    // give (7 + 2) / 3 * 4 = 12. Unused buffer space encoded by mistake would make the text
    // longer.
    EXPECT_EQ(text->size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(DataUtils::Base64ToString(*text), json);
    EXPECT_FALSE(DataUtils::Base64ToString("@@@@").has_value());
    EXPECT_FALSE(DataUtils::Base64ToString("QUJD").has_value());  // valid Base64, not a record
    // Two bytes leave the group one short, so the text ends in a single padding sign.
    EXPECT_EQ(DataUtils::ToBase64(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
}

}  // namespace
}  // namespace Quarn::Utils
