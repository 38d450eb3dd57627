// Log lines and analytics events come every frame of a fight and at each level's end: once their
// buffers have grown they allocate nothing. Every allocation of this program goes through the bench's
// counting operator new, so a change that brings one back fails here.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/AllocCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/platform/Tessik.h"
#include "tests/support/EngineTest.h"

namespace {

// No log capture: it copies every line it sees, which is exactly what is counted here.
class SteadyLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::EngineConfig cfg;
        cfg.dataDir = GORVANE_TEST_DATA_DIR;
        cfg.persistentDir = _persistent.path();
        _engine = std::make_unique<engine::Engine>(cfg);
        _listener = engine::Delegate<void(const engine::LogEntry&)>([this](const engine::LogEntry& e) {
            ++_lines;
            _chars += e.condition.size();
        });
        engine::Debug::logMessageReceived().AddListener(_listener);
    }
    void TearDown() override {
        engine::Debug::logMessageReceived().RemoveListener(_listener);
        _engine.reset();
    }
    template <class F>
    static long Count(F&& run) {
        const auto before = bench::AllocationCount();
        run();
        return static_cast<long>(bench::AllocationCount() - before);
    }

    engine::testing::TempDir _persistent;
    std::unique_ptr<engine::Engine> _engine;
    engine::Delegate<void(const engine::LogEntry&)> _listener;
    int _lines = 0;
    std::size_t _chars = 0;
};

TEST_F(SteadyLinesTest, TheCounterSeesAnAllocation) {
    std::unique_ptr<int> kept;
    EXPECT_EQ(Count([&] { kept = std::make_unique<int>(1); }), 1);
    EXPECT_EQ(*kept, 1);
}

TEST_F(SteadyLinesTest, RepeatedLogLinesAllocateNothingOnceWarm) {
    const std::string name = "Soldier with a name longer than any short string keeps";
    const std::string huge(700, 'x');  // past the formatter's own inline room
    const auto lines = [&] {
        engine::Debug::Log("<color=green> Hit player </color>");
        engine::Debug::Log("{0} hit {1} for {2} ({0})", name, INT_MIN, 12.5f);
        engine::Debug::LogWarning("wave {} of {} has no spawn point", INT_MAX, 3);
        engine::Debug::LogError("{}", huge);
    };
    lines();
    _engine->Step(1.0f / 60.0f);
    const int before = _lines;
    const long n = Count([&] {
        for (int i = 0; i < 50; ++i)
            lines();
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(_lines - before, 200);
}

// A listener that throws leaves the log as it found it: the kept line and entry still serve the next.
TEST_F(SteadyLinesTest, LinesStayAllocationFreeAfterAListenerThrew) {
    bool armed = true;
    engine::Delegate<void(const engine::LogEntry&)> thrower([&](const engine::LogEntry&) {
        if (std::exchange(armed, false)) throw std::runtime_error("listener broke");
    });
    engine::Debug::logMessageReceived().AddListener(thrower);
    EXPECT_THROW(engine::Debug::Log("thrown through {}", 1), std::runtime_error);
    engine::Debug::logMessageReceived().RemoveListener(thrower);
    const auto line = [] { engine::Debug::Log("after the throw, a line of {} and more than a short string", 2); };
    line();
    EXPECT_EQ(Count([&] {
                  for (int i = 0; i < 20; ++i)
                      line();
              }),
              0);
}

TEST_F(SteadyLinesTest, LevelEndEventsAllocateNothingOnceTheRingHasGrown) {
    Tessik::init(TessikConfig{});
    const auto levelEnd = [] {
        Tessik::trackLevelFailed(61, INT_MAX);
        Tessik::trackChunkFailed();
        Tessik::trackRewardedOffer("multyply_coins", "a reason longer than a short string");
        Tessik::trackLevelCompleted(INT_MIN, 0);
    };
    // Every slot of the ring gets every kind of event before the count.
    for (std::size_t i = 0; i < 2 * Tessik::kEventsKept; ++i)
        levelEnd();
    const long n = Count([&] {
        for (int i = 0; i < 40; ++i)
            levelEnd();
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Tessik::trackedEvents().back().args, "[-2147483648,0]");
}

}  // namespace
