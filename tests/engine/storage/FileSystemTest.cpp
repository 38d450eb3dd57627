#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathTest, CombineJoinsWithOneSeparator) {
    struct Case {
        const char *a, *b, *want;
    };
    const Case cases[] = {{"/data", "Save", "/data/Save"},
                          {"/data/", "Save", "/data/Save"},
                          {"", "gameProgress", "gameProgress"},
                          {"/data/Save", "", "/data/Save"},
                          {"/data", "/abs", "/abs"},
                          {"rel", "a/b", "rel/a/b"}};
    for (const auto& c : cases)
        EXPECT_EQ(Path::Combine(c.a, c.b), c.want) << c.a << " + " << c.b;
}

class FileSystemTest : public ::testing::Test {
protected:
    testing::TempDir _dir;
    fs::path At(const char* name) const { return _dir.path() / name; }
};

TEST_F(FileSystemTest, WriteReadLengthDeleteRoundTrip) {
    const fs::path p = At("Save/gameProgress");
    EXPECT_FALSE(File::Exists(p));
    EXPECT_EQ(File::Length(p), -1);
    EXPECT_FALSE(File::ReadAllBytes(p).has_value());

    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0};
    ASSERT_TRUE(File::WriteAllBytes(p, bytes));  // creates the missing folder
    EXPECT_TRUE(Directory::Exists(At("Save")));
    EXPECT_TRUE(File::Exists(p));
    EXPECT_EQ(File::Length(p), 5);
    EXPECT_EQ(File::ReadAllBytes(p).value(), bytes);

    ASSERT_TRUE(File::WriteAllText(p, ""));
    EXPECT_EQ(File::Length(p), 0);
    EXPECT_EQ(File::ReadAllText(p).value(), "");

    EXPECT_TRUE(File::Delete(p));
    EXPECT_FALSE(File::Exists(p));
    EXPECT_TRUE(File::Delete(p));  // already gone
}

TEST_F(FileSystemTest, ReplacementLeavesNoTemporaryBehind) {
    const fs::path p = At("settings.json");
    ASSERT_TRUE(File::WriteAllText(p, "old"));
    ASSERT_TRUE(File::WriteAllText(p, "new content"));
    EXPECT_EQ(File::ReadAllText(p).value(), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(_dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const fs::path p = At("settings.json");
    ASSERT_TRUE(File::WriteAllText(p, "old"));
    // A folder where the temporary file would go makes the write fail before the rename.
    fs::create_directories(At("settings.json.tmp/x"));
    EXPECT_FALSE(File::WriteAllText(p, "new"));
    EXPECT_EQ(File::ReadAllText(p).value(), "old");
    EXPECT_NE(File::lastError().find("settings.json.tmp"), std::string::npos);
}

// A folder where a file is expected (a damaged data folder) is a failed read, not a huge allocation.
TEST_F(FileSystemTest, ReadingAFolderFailsAndSaysWhy) {
    ASSERT_TRUE(Directory::CreateDirectory(At("Save/gameProgress")));
    EXPECT_FALSE(File::ReadAllText(At("Save/gameProgress")).has_value());
    EXPECT_FALSE(File::ReadAllBytes(At("Save/gameProgress")).has_value());
    EXPECT_NE(File::lastError().find("gameProgress"), std::string::npos);
}

TEST_F(FileSystemTest, WriteUnderAFileFails) {
    ASSERT_TRUE(File::WriteAllText(At("blocker"), "x"));
    EXPECT_FALSE(Directory::CreateDirectory(At("blocker/sub")));
    EXPECT_FALSE(File::WriteAllText(At("blocker/sub/file"), "x"));
    EXPECT_FALSE(File::AppendLine(At("blocker/log.jsonl"), "x"));
}

TEST_F(FileSystemTest, AppendLineAddsWholeLines) {
    const fs::path p = At("analytics.jsonl");
    ASSERT_TRUE(File::AppendLine(p, "{\"a\":1}"));
    ASSERT_TRUE(File::AppendLine(p, "{\"b\":2}"));
    EXPECT_EQ(File::ReadAllText(p).value(), "{\"a\":1}\n{\"b\":2}\n");
}

TEST_F(FileSystemTest, KeepCorruptMovesTheFileAsideReplacingAnOlderCopy) {
    const fs::path p = At("settings.json");
    ASSERT_TRUE(File::WriteAllText(p, "first"));
    ASSERT_TRUE(File::KeepCorrupt(p));
    ASSERT_TRUE(File::WriteAllText(p, "second"));
    ASSERT_TRUE(File::KeepCorrupt(p));
    EXPECT_FALSE(File::Exists(p));
    EXPECT_EQ(File::ReadAllText(At("settings.json.corrupt")).value(), "second");
}

}  // namespace
}  // namespace engine
