#include "engine/storage/PlayerPrefs.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::EngineTest {
protected:
    fs::path SettingsFile() const { return _persistent.path() / "settings.json"; }
    nlohmann::json OnDisk() const {
        auto text = File::ReadAllText(SettingsFile());
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    // A new engine over the same persistent folder, as the next run of the game.
    void Restart(fs::path persistent = {}) {
        _engine.reset();
        EngineConfig cfg;
        cfg.dataDir = DataDir();
        cfg.persistentDir = persistent.empty() ? _persistent.path() : persistent;
        _engine = std::make_unique<Engine>(cfg);
    }
};

TEST_F(PlayerPrefsTest, ValuesByKindWithDefaults) {
    PlayerPrefs::SetInt("DNACount", 42);
    PlayerPrefs::SetFloat("HealthValue", 12.5f);
    PlayerPrefs::SetString("GridState", "[1,2]");
    EXPECT_EQ(PlayerPrefs::GetInt("DNACount"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("HealthValue"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("GridState"), "[1,2]");
    // Missing keys and keys of another kind give the caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("HealthValue", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DNACount", 3.0f), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("DNACount", "none"), "none");
    // Setting another kind replaces the value.
    PlayerPrefs::SetFloat("DNACount", 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("DNACount", -1), -1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DNACount"), 1.0f);
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    Step();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Step();
    EXPECT_EQ(OnDisk(), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, WrittenAtTheEndOfTheFrameThatChangedThem) {
    PlayerPrefs::SetInt("PlayerKeys", 3);
    EXPECT_FALSE(File::Exists(SettingsFile()));
    Step();
    EXPECT_EQ(OnDisk(), nlohmann::json({{"PlayerKeys", 3}}));

    // A frame without changes writes nothing; setting an equal value is no change.
    File::Delete(SettingsFile());
    PlayerPrefs::SetInt("PlayerKeys", 3);
    Step();
    EXPECT_FALSE(File::Exists(SettingsFile()));

    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("s", "text");
    Step();
    const auto disk = OnDisk();
    EXPECT_EQ(disk["PlayerKeys"], 3);
    EXPECT_EQ(static_cast<float>(disk["f"].get<double>()), 0.1f);
    EXPECT_EQ(disk["s"], "text");
}

TEST_F(PlayerPrefsTest, KeptAcrossRunsWithExactValues) {
    PlayerPrefs::SetInt("big", 2147483647);
    PlayerPrefs::SetInt("neg", -5);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetFloat("tiny", 1e-7f);
    PlayerPrefs::SetString("unicode", "Сохранение \"quoted\"");
    Step();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("big"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("neg"), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1), 2.0f);  // stays a float, not an int
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-7f);
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "Сохранение \"quoted\"");
}

// Values at their kinds' limits and texts JSON must escape come back exactly from the next run.
TEST_F(PlayerPrefsTest, LimitsAndEscapesComeBackExactly) {
    const float floats[] = {std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            -0.0f,
                            0.1f,
                            100.0f,
                            1e20f};
    const std::string texts[] = {"",
                                 "tab\there",
                                 "line\nbreak\r",
                                 "back\\slash",
                                 std::string("nul\0in", 6),
                                 "\x01\x1f\x7f",
                                 "{\"json\": [1]}",
                                 "\xF0\x9F\x90\x99 \xE2\x82\xAC"};
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i)
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), texts[i]);
    PlayerPrefs::SetInt("key \"with\" quotes\n", 3);
    Step();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "f" + std::to_string(i);
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << key << " stays a float";
        const float back = PlayerPrefs::GetFloat(key, 12345);
        EXPECT_EQ(back, floats[i]) << key;
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << key;
    }
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "missing"), texts[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("key \"with\" quotes\n"), 3);
    EXPECT_EQ(_log.Problems(), 0);
}

// A text that is no UTF-8 (a name cut in the middle of a letter) used to stop the save with an
// exception out of the frame; now its bad bytes are stored replaced and every other value is kept.
TEST_F(PlayerPrefsTest, ATextThatIsNoUtf8IsStoredReplacedAndSpoilsNothing) {
    PlayerPrefs::SetInt("coins", 40);
    PlayerPrefs::SetString("name", "Jo\xC3");                     // cut after a lead byte
    PlayerPrefs::SetString("odd", "\xFF\xC0\x80\xED\xA0\x80ok");  // no UTF-8, an overlong, a surrogate
    PlayerPrefs::SetInt("\xFEkey", 9);
    EXPECT_NO_THROW(Step());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Jo\xEF\xBF\xBD");
    const std::string odd = PlayerPrefs::GetString("odd");
    EXPECT_NE(odd.find("ok"), std::string::npos);
    EXPECT_EQ(odd.find('\xFF'), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("\xEF\xBF\xBDkey"), 9);
    EXPECT_EQ(_log.Problems(), 0);
    EXPECT_FALSE(File::Exists(_persistent.path() / "settings.json.corrupt"));
}

// A value JSON can't hold must not make the next run take the whole file for damaged.
TEST_F(PlayerPrefsTest, NonFiniteFloatIsNotStoredAndSpoilsNothing) {
    PlayerPrefs::SetInt("coins", 40);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    Step();
    Restart();
    _log.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_EQ(_log.Problems(), 0);
    EXPECT_FALSE(File::Exists(_persistent.path() / "settings.json.corrupt"));
}

TEST_F(PlayerPrefsTest, QuitAndSaveFlushAtOnce) {
    PlayerPrefs::SetInt("q", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(OnDisk()["q"], 1);
    PlayerPrefs::SetInt("q", 2);
    engine().Quit();
    EXPECT_EQ(OnDisk()["q"], 2);
}

TEST_F(PlayerPrefsTest, EngineTornDownWithoutQuitStillKeepsTheChange) {
    PlayerPrefs::SetInt("late", 9);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 9);
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        const char* content;
        int keptA;  // value of "a" after the load; 0 when nothing usable
    };
    const Case cases[] = {
        {"not json", "this is not json", 0},
        {"truncated", "{\"a\": 4, \"b\":", 0},
        {"array", "[1, 2, 3]", 0},
        {"wrong kinds", "{\"a\": 4, \"b\": [1], \"c\": {\"x\": 1}, \"d\": true}", 4},
        {"int out of range", "{\"a\": 4, \"huge\": 99999999999}", 4},
        {"float out of range", "{\"a\": 4, \"far\": 1e300}", 4},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        File::Delete(_persistent.path() / "settings.json.corrupt");
        ASSERT_TRUE(File::WriteAllText(SettingsFile(), c.content));
        _log.Clear();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), c.keptA);
        EXPECT_EQ(_log.Count(LogType::Warning), 1);
        EXPECT_TRUE(_log.Contains(SettingsFile().string()));
        EXPECT_EQ(File::ReadAllText(_persistent.path() / "settings.json.corrupt").value(), c.content);
        // The game goes on and writes a sound file.
        PlayerPrefs::SetInt("after", 1);
        Step();
        EXPECT_EQ(OnDisk()["after"], 1);
        EXPECT_EQ(_log.Problems(), 1);
    }
}

TEST_F(PlayerPrefsTest, UnwritableFolderIsOneErrorAndValuesStayInMemory) {
    ASSERT_TRUE(File::WriteAllText(_persistent.path() / "blocker", "x"));
    Restart(_persistent.path() / "blocker" / "data");
    _log.Clear();
    for (int i = 0; i < 3; ++i) {
        PlayerPrefs::SetInt("n", i);
        Step();
        EXPECT_EQ(PlayerPrefs::GetInt("n", -1), i);
    }
    EXPECT_EQ(_log.Count(LogType::Error), 1);
    EXPECT_EQ(_log.Problems(), 1);
}

// A failed write must not count as saved: once the folder takes writes again, the next flush (here a
// frame with no new change) still writes the value.
TEST_F(PlayerPrefsTest, FailedWriteIsRetriedWithoutAFurtherChange) {
    const fs::path tempName = _persistent.path() / "settings.json.tmp";
    ASSERT_TRUE(Directory::CreateDirectory(tempName));  // the temporary file can't be made
    _log.Clear();
    PlayerPrefs::SetInt("coins", 250);
    Step();
    EXPECT_FALSE(File::Exists(SettingsFile()));
    EXPECT_EQ(_log.Count(LogType::Error), 1);
    fs::remove(tempName);
    Step();
    EXPECT_EQ(OnDisk(), nlohmann::json({{"coins", 250}}));
    EXPECT_EQ(_log.Count(LogType::Error), 1);
}

// Load reads the file at once: a damaged one is reported and kept aside before anything asks for a value.
TEST_F(PlayerPrefsTest, LoadReportsADamagedFileAtOnce) {
    ASSERT_TRUE(File::WriteAllText(SettingsFile(), "{\"a\": 4, \"b\":"));
    Restart();
    _log.Clear();
    PlayerPrefs::Load();
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("kept as settings.json.corrupt"));
    EXPECT_FALSE(File::Occupied(SettingsFile()));
    PlayerPrefs::Load();  // once only
    EXPECT_EQ(_log.Problems(), 1);
}

// Anything but a regular file at the name is unreadable: kept aside (a link as a link, its target never
// read or written), the defaults used, and the next flush writes a sound file; a pipe never blocks.
TEST_F(PlayerPrefsTest, ALinkPipeOrHugeFileInPlaceOfTheSettingsIsKeptAside) {
    const fs::path victim = _persistent.path() / "victim.json";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* why;
    };
    const Case cases[] = {
        {"link", [&] { fs::create_symlink(victim, SettingsFile()); }, "symbolic link"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0600), 0); }, "pipe"},
        {"huge",
         [&] {
             ASSERT_TRUE(File::WriteAllText(SettingsFile(), "{\"a\": 4}"));
             fs::resize_file(SettingsFile(), 100u * 1024 * 1024);  // sparse
         },
         "limit of 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(File::WriteAllText(victim, "{\"a\": 5}"));
        for (const auto& e : fs::directory_iterator(_persistent.path()))
            if (e.path() != victim) fs::remove_all(e.path());
        Restart();
        c.plant();
        _log.Clear();
        PlayerPrefs::Load();
        EXPECT_EQ(_log.Count(LogType::Warning), 1);
        EXPECT_TRUE(_log.Contains(c.why));
        EXPECT_TRUE(File::Occupied(_persistent.path() / "settings.json.corrupt"));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 0);
        PlayerPrefs::SetInt("after", 1);
        Step();
        EXPECT_TRUE(File::Exists(SettingsFile()));
        EXPECT_EQ(OnDisk(), nlohmann::json({{"after", 1}}));
        EXPECT_EQ(File::ReadAllText(victim).value(), "{\"a\": 5}");
    }
}

// A link planted at the temporary name during a run is never written through: the write fails once, the
// values stay in memory, and the next start removes the link so saving goes on.
TEST_F(PlayerPrefsTest, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    const fs::path victim = _persistent.path() / "victim.txt";
    ASSERT_TRUE(File::WriteAllText(victim, "system file"));
    PlayerPrefs::Load();
    fs::create_symlink(victim, _persistent.path() / "settings.json.tmp");
    _log.Clear();
    for (int i = 1; i <= 3; ++i) {
        PlayerPrefs::SetInt("coins", i);
        Step();
    }
    EXPECT_EQ(_log.Count(LogType::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_FALSE(File::Occupied(SettingsFile()));
    EXPECT_EQ(File::ReadAllText(victim).value(), "system file");
    Restart();
    PlayerPrefs::SetInt("coins", 4);
    Step();
    EXPECT_EQ(OnDisk(), nlohmann::json({{"coins", 4}}));
    EXPECT_EQ(File::ReadAllText(victim).value(), "system file");
    EXPECT_FALSE(File::Occupied(_persistent.path() / "settings.json.tmp"));
}

}  // namespace
}  // namespace engine
