#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Lines around the size a line is written from without allocating, and a folder made on the first one.
TEST_F(FileSystemTest, AppendLineWritesLinesOfAnyLengthWhole) {
    const fs::path p = At("Later/Made/analytics.jsonl");
    std::string expected;
    for (const std::size_t length : {std::size_t{0}, std::size_t{4094}, std::size_t{4095}, std::size_t{4096},
                                     std::size_t{10000}, std::size_t{3}}) {
        const std::string line(length, static_cast<char>('a' + length % 26));
        ASSERT_TRUE(File::AppendLine(p, line)) << length << ": " << File::lastError();
        expected += line + "\n";
    }
    EXPECT_EQ(File::ReadAllText(p).value(), expected);
}

// A second unreadable file must not cost the player the first one kept aside.
TEST_F(FileSystemTest, KeepCorruptKeepsEveryCopyUnderItsOwnName) {
    const fs::path p = At("settings.json");
    const char* contents[] = {"first", "second", "third"};
    const char* names[] = {"settings.json.corrupt", "settings.json.corrupt.2", "settings.json.corrupt.3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(File::WriteAllText(p, contents[i]));
        const auto aside = File::KeepCorrupt(p);
        ASSERT_TRUE(aside) << File::lastError();
        EXPECT_EQ(*aside, At(names[i]));
        EXPECT_FALSE(File::Occupied(p));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(File::ReadAllText(At(names[i])).value(), contents[i]);
    // A folder in the file's place moves aside the same way, next to the files.
    ASSERT_TRUE(Directory::CreateDirectory(At("settings.json/inner")));
    EXPECT_EQ(File::KeepCorrupt(p).value_or(fs::path()), At("settings.json.corrupt.4"));
    EXPECT_TRUE(Directory::Exists(At("settings.json.corrupt.4/inner")));
    EXPECT_FALSE(File::KeepCorrupt(At("never-there")));
}

// What a hostile or broken data folder may hold at a player file's name.
enum class Planted { LinkToFile, DanglingLink, Pipe, Folder };

struct PlantedCase {
    const char* name;
    Planted what;
};

const PlantedCase kPlanted[] = {{"link to a file", Planted::LinkToFile},
                                {"dangling link", Planted::DanglingLink},
                                {"named pipe", Planted::Pipe},
                                {"folder", Planted::Folder}};

class HostileFileTest : public FileSystemTest {
protected:
    // The file a link points at: it must never be read through the link nor written.
    fs::path Victim() const { return At("victim.txt"); }
    void Plant(Planted what, const fs::path& at) {
        switch (what) {
            case Planted::LinkToFile:
                fs::create_symlink(Victim(), at);
                break;
            case Planted::DanglingLink:
                fs::create_symlink(At("nowhere"), at);
                break;
            case Planted::Pipe:
                ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
                break;
            case Planted::Folder:
                fs::create_directories(at / "inner");
                break;
        }
    }
    void SetUp() override { ASSERT_TRUE(File::WriteAllText(Victim(), "the victim's own text")); }
    void ExpectVictimUntouched() const {
        EXPECT_EQ(File::ReadAllText(Victim()).value_or(""), "the victim's own text");
        EXPECT_FALSE(File::Occupied(At("nowhere")));
    }
};

// Nothing but a regular file is read, and a pipe never blocks the game waiting for a writer.
TEST_F(HostileFileTest, ReadsTakeOnlyRegularFiles) {
    for (const auto& c : kPlanted) {
        SCOPED_TRACE(c.name);
        const fs::path p = At("settings.json");
        Plant(c.what, p);
        EXPECT_FALSE(File::Exists(p));
        EXPECT_TRUE(File::Occupied(p));
        EXPECT_EQ(File::Length(p), -1);
        EXPECT_FALSE(File::ReadAllText(p));
        EXPECT_NE(File::lastError().find("settings.json: it is"), std::string::npos) << File::lastError();
        EXPECT_FALSE(File::ReadAllBytes(p));
        fs::remove_all(p);
    }
}

TEST_F(HostileFileTest, AppendsGoOnlyToRegularFiles) {
    for (const auto& c : kPlanted) {
        SCOPED_TRACE(c.name);
        const fs::path p = At("analytics.jsonl");
        Plant(c.what, p);
        EXPECT_FALSE(File::AppendLine(p, "{\"event\":1}"));
        ExpectVictimUntouched();
        fs::remove_all(p);
    }
    // A pipe with a reader at its other end is refused too, and gets nothing.
    ASSERT_EQ(::mkfifo(At("analytics.jsonl").c_str(), 0600), 0);
    const int reader = ::open(At("analytics.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(File::AppendLine(At("analytics.jsonl"), "{\"event\":2}"));
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

// Whatever takes the temporary name fails the write: it is never written through, never replaced, and
// the old file stays whole.
TEST_F(HostileFileTest, WritesNeverGoThroughWhatTakesTheTemporaryName) {
    const fs::path p = At("Save/gameProgress");
    ASSERT_TRUE(File::WriteAllText(p, "old"));
    for (const auto& c : kPlanted) {
        SCOPED_TRACE(c.name);
        Plant(c.what, At("Save/gameProgress.tmp"));
        EXPECT_FALSE(File::WriteAllText(p, "new"));
        EXPECT_NE(File::lastError().find("gameProgress.tmp"), std::string::npos) << File::lastError();
        EXPECT_EQ(File::ReadAllText(p).value(), "old");
        EXPECT_TRUE(File::Occupied(At("Save/gameProgress.tmp")));
        ExpectVictimUntouched();
        fs::remove_all(At("Save/gameProgress.tmp"));
    }
    EXPECT_TRUE(File::WriteAllText(p, "new"));
}

// A link at the file's own name is replaced by the new file; its target is never written.
TEST_F(HostileFileTest, WriteReplacesALinkAtTheNameNotItsTarget) {
    const fs::path p = At("settings.json");
    Plant(Planted::LinkToFile, p);
    ASSERT_TRUE(File::WriteAllText(p, "{}"));
    EXPECT_TRUE(File::Exists(p));
    EXPECT_EQ(File::ReadAllText(p).value(), "{}");
    ExpectVictimUntouched();
}

TEST_F(HostileFileTest, LeftoverTemporaryIsRemovedButNeverAFolderNorALinksTarget) {
    const fs::path p = At("settings.json");
    EXPECT_FALSE(File::RemoveLeftoverTemporary(p));  // nothing there
    ASSERT_TRUE(File::WriteAllText(At("settings.json.tmp"), "half a fi"));
    EXPECT_TRUE(File::RemoveLeftoverTemporary(p));
    EXPECT_FALSE(File::Occupied(At("settings.json.tmp")));
    Plant(Planted::LinkToFile, At("settings.json.tmp"));
    EXPECT_TRUE(File::RemoveLeftoverTemporary(p));
    EXPECT_FALSE(File::Occupied(At("settings.json.tmp")));
    ExpectVictimUntouched();
    Plant(Planted::Folder, At("settings.json.tmp"));
    EXPECT_FALSE(File::RemoveLeftoverTemporary(p));
    EXPECT_TRUE(Directory::Exists(At("settings.json.tmp/inner")));
}

// A file past the limit is refused before anything is read; one at the limit is read whole.
TEST_F(FileSystemTest, ReadsRefuseFilesOverTheSizeLimit) {
    const fs::path p = At("settings.json");
    const auto sized = [&](std::int64_t size) {
        std::ofstream(p, std::ios::trunc).close();
        fs::resize_file(p, static_cast<std::uintmax_t>(size));  // sparse: no real disk used
    };
    sized(File::kMaxReadBytes + 1);
    EXPECT_FALSE(File::ReadAllBytes(p));
    EXPECT_NE(File::lastError().find("larger than the limit of 16 MB"), std::string::npos)
        << File::lastError();
    EXPECT_FALSE(File::ReadAllText(p));
    sized(File::kMaxReadBytes);
    const auto whole = File::ReadAllBytes(p);
    ASSERT_TRUE(whole) << File::lastError();
    EXPECT_EQ(static_cast<std::int64_t>(whole->size()), File::kMaxReadBytes);
}

}  // namespace
}  // namespace engine
