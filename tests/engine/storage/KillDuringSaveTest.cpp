// A game killed in the middle of saving must leave a file that loads, holding one of the saved states.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// State n is a list of n copies of n, so a torn file can not pass for a whole one.
std::any State(int n) {
    return AnyList(static_cast<std::size_t>(n), std::any(n));
}

bool IsWholeState(const std::any& graph) {
    const auto* list = std::any_cast<AnyList>(&graph);
    if (!list || list->empty()) return false;
    for (const auto& v : *list)
        if (std::any_cast<int>(v) != static_cast<int>(list->size())) return false;
    return true;
}

class KillDuringSaveTest : public testing::EngineTest {
protected:
    // Forks a child that runs `saveOne(n)` for n = 1, 2, ... and reports each finished save on a pipe,
    // then waits for the parent's go-ahead, so it is never more than one save past the last report
    // however late the parent runs. The parent kills it after a random number of saves at a random
    // point of the next one.
    template <class Save>
    int KillWhileSaving(Save saveOne, std::mt19937& rng) {
        int done[2], go[2];
        if (::pipe(done) != 0 || ::pipe(go) != 0) {
            ADD_FAILURE() << "pipe";
            return 0;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(done[0]);
            ::close(go[1]);
            ::alarm(30);  // never outlive a broken parent
            for (int n = 1;; ++n) {
                saveOne(n);
                char c = 1;
                if (::write(done[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(0);
            }
        }
        ::close(done[1]);
        ::close(go[0]);
        const int waitFor = std::uniform_int_distribution<int>(1, 6)(rng);
        int seen = 0;
        char c = 1;
        while (seen < waitFor && ::read(done[0], &c, 1) == 1) {
            ++seen;
            if (::write(go[1], &c, 1) != 1) break;
        }
        // Land somewhere inside the next save.
        volatile unsigned spin = 0;
        const unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(rng);
        for (unsigned i = 0; i < spins; ++i)
            spin = spin + 1;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(done[0]);
        ::close(go[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return seen;
    }
};

TEST_F(KillDuringSaveTest, ProfileFileIsAlwaysAWholeSavedState) {
    const fs::path file = _persistent.path() / "Save" / "gameProgress";
    std::mt19937 rng(7);
    for (int round = 0; round < 25; ++round) {
        File::Delete(file);
        // What the next start of the game does with the temporary file a kill left.
        File::RemoveLeftoverTemporary(file);
        const int finished = KillWhileSaving(
            [&](int n) {
                std::vector<std::uint8_t> bytes;
                ObjectGraph::Serialize(State(200 + n), bytes);
                File::WriteAllBytes(file, bytes);
            },
            rng);
        const auto bytes = File::ReadAllBytes(file);
        ASSERT_TRUE(bytes) << "round " << round;
        std::any loaded;
        std::string error;
        ASSERT_TRUE(ObjectGraph::Deserialize(*bytes, loaded, &error)) << "round " << round << ": " << error;
        ASSERT_TRUE(IsWholeState(loaded)) << "round " << round;
        const int n = static_cast<int>(std::any_cast<const AnyList&>(loaded).size()) - 200;
        // The last reported save or the one after it.
        EXPECT_GE(n, finished);
        EXPECT_LE(n, finished + 1);
    }
}

TEST_F(KillDuringSaveTest, SettingsFileAlwaysLoadsWithAValueFromAnEarlierFrame) {
    const fs::path file = _persistent.path() / "settings.json";
    std::mt19937 rng(11);
    for (int round = 0; round < 25; ++round) {
        const int finished = KillWhileSaving(
            [&](int n) {
                PlayerPrefs::SetInt("n", n);
                PlayerPrefs::SetString("pad", std::string(static_cast<std::size_t>(n % 50) * 40, 'x'));
                Step();
            },
            rng);
        const auto text = File::ReadAllText(file);
        ASSERT_TRUE(text) << "round " << round;
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round;
        const int n = doc.at("n").get<int>();
        EXPECT_EQ(doc.at("pad").get<std::string>().size(), static_cast<std::size_t>(n % 50) * 40);
        EXPECT_GE(n, finished);
        EXPECT_LE(n, finished + 1);
    }
}

}  // namespace
}  // namespace engine
