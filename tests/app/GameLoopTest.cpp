// The whole game run as the executable runs it, on editor data that tests can break.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/GameLoop.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;
using engine::testing::LogCapture;
using engine::testing::TempDir;

// A test fills _editor with data, may change _options, and then calls Run. The player's folder is
// separate from the editor's, and both are made anew for each test, so nothing one run saves
// reaches the next.
class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(std::getenv("GORVANE_TEST_ECHO") != nullptr);
        _options.dataDir = _player.path();
        _options.editorDataDir = _editor.path();
        _options.seconds = 2.0;
    }
    // The repository's editor data, to change in the copy.
    void CopyRepositoryData() {
        // Call this before breaking a file: the copy overwrites files of the same name and puts
        // back removed ones.
        fs::copy(GORVANE_TEST_DATA_DIR, _editor.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    int Run() { return RunGame(_options, _stop); }

    TempDir _editor, _player;
    Options _options;
    // The fixture leaves this at zero, so a run ends by its seconds or by an error, not by a stop
    // signal.
    volatile std::sig_atomic_t _stop = 0;
    LogCapture _log;
};

TEST_F(GameLoopTest, ABootOfTheRealDataRunsItsSecondsAndExitsZero) {
    CopyRepositoryData();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(_log.Contains("gorvane: quit"));
    EXPECT_EQ(_log.Count(engine::LogType::Exception), 0);
}

TEST_F(GameLoopTest, AnEmptyBuildListExitsOneSayingWhy) {
    // CopyRepositoryData is not called here, so this is the one file the test puts in the folder.
    std::ofstream(_editor.path() / "build.json") << R"({ "scenes": [] })";
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(_log.Contains("build.json lists no scenes, so there is no start scene to run"));
}

TEST_F(GameLoopTest, AMissingSequencerTemplateStopsTheGameWithAnError) {
    CopyRepositoryData();
    fs::remove(_editor.path() / "resources" / "Phaser.json");
    // A limit far beyond one frame shows that the error ended the run, not the clock.
    _options.seconds = 60.0;
    EXPECT_NE(Run(), 0);
    EXPECT_TRUE(_log.Contains("the level sequencer template 'Phaser' is missing; the game can't start"));
    EXPECT_TRUE(_log.Contains("gorvane: the game stopped on an error (exit code 1)"));
    EXPECT_TRUE(_log.Contains("gorvane: stopping after 1 frames"))
        << "it stopped at once, not after its minute";
}

}  // namespace
}  // namespace gorvane
