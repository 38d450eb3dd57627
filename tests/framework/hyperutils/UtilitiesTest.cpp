/*
 * Tests the general helpers: delayed calls run as coroutines, list shuffling, text and colour
 * conversion, operations on object trees, and the small command objects. The timing tests start a
 * coroutine on a host behaviour, step the engine by fixed frame lengths and watch a shared call
 * counter just before and just after the expected moment. The other tests mostly call a helper
 * directly and compare its result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/hyperutils/ActionCommand.h"
#include "framework/hyperutils/FuncCommand.h"
#include "framework/hyperutils/Utilities.h"
#include "tests/support/EngineTest.h"

namespace HyperUtils {
namespace {

// Adds nothing of its own; coroutines need some behaviour on an object to run on.
class Host : public engine::Behaviour {};

class UtilitiesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = engine::GameObject::Create("host");
        _host = _go->AddComponent<Host>();
    }
    engine::Ptr<engine::GameObject> _go;
    engine::Ptr<Host> _host;
    int _calls = 0;
};

TEST_F(UtilitiesTest, SecondsMethodWaitsScaledTimeAndFreezesAtTimeScaleZero) {
    // The wait counts scaled time: 50 frames of 0.01 s at half speed give 0.25 s, and the frozen
    // frames add nothing. 24 more at full speed reach 0.49 s, still short of 0.5, and two more
    // pass it with room for rounding.
    _host->StartCoroutine(Utilities::SecondsMethod(0.5f, [this] { ++_calls; }));
    engine::Time::SetTimeScale(0.5f);
    Step(50, 0.01f);  // 0.25 s of game time
    EXPECT_EQ(_calls, 0);
    engine::Time::SetTimeScale(0);
    Step(100, 0.01f);
    EXPECT_EQ(_calls, 0);
    engine::Time::SetTimeScale(1);
    Step(24, 0.01f);
    EXPECT_EQ(_calls, 0);
    Step(2, 0.01f);
    EXPECT_EQ(_calls, 1);
    Step(100, 0.01f);
    EXPECT_EQ(_calls, 1);
}

TEST_F(UtilitiesTest, ZeroSecondsCallsOneFrameLaterNotAtOnce) {
    _host->StartCoroutine(Utilities::SecondsMethod(0, [this] { ++_calls; }));
    EXPECT_EQ(_calls, 0);
    Step();
    EXPECT_EQ(_calls, 1);
    std::vector<int> got;
    _host->StartCoroutine(Utilities::SecondsMethod<int>(
        0.1f, [&got](int v) { got.push_back(v); }, 42));
    // 7 frames of 0.02 s make 0.14 s, past the delay of 0.1, and the callback receives the
    // argument given at the start.
    Step(7, 0.02f);
    EXPECT_EQ(got, std::vector<int>{42});
}

TEST_F(UtilitiesTest, FramedCallsCountEndsOfFrame) {
    struct Case {
        int frameSkip, frames;
    };
    // A skip of 0 and a skip of 1 both mean the end of the current frame; from there the number is
    // the count of frames, so 3 fires on the third.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        _calls = 0;
        _host->StartCoroutine(Utilities::N_FramedMethod(c.frameSkip, [this] { ++_calls; }));
        EXPECT_EQ(_calls, 0);
        Step(c.frames - 1);
        EXPECT_EQ(_calls, 0) << c.frameSkip;
        Step();
        EXPECT_EQ(_calls, 1) << c.frameSkip;
    }
    _calls = 0;
    _host->StartCoroutine(Utilities::FramedMethod([this] { ++_calls; }));
    Step();
    EXPECT_EQ(_calls, 1);
}

TEST_F(UtilitiesTest, TimedCallsStopWithTheirHost) {
    _host->StartCoroutine(Utilities::SecondsMethod(0.1f, [this] { ++_calls; }));
    _host->StartCoroutine(Utilities::N_FramedMethod(2, [this] { ++_calls; }));
    _go->SetActive(false);
    // 20 frames of 0.02 s are far more than either call needs, so a count of 0 means they stopped
    // with the inactive object and were not just late.
    Step(20, 0.02f);
    EXPECT_EQ(_calls, 0);
    _go->SetActive(true);
    _host->StartCoroutine(Utilities::SecondsMethod(0.1f, [this] { ++_calls; }));
    engine::Destroy(_go.get());
    Step(20, 0.02f);
    EXPECT_EQ(_calls, 0);
}

TEST_F(UtilitiesTest, RandomizeListReturnsANewPermutationAndCallsAreIndependent) {
    EXPECT_TRUE(Utilities::RandomizeList(std::vector<int>{}).empty());
    EXPECT_EQ(Utilities::RandomizeList(std::vector<int>{7}), std::vector<int>{7});
    // Twenty different values make it practically impossible for two shuffles to agree by chance,
    // or for a shuffle to lose a value unnoticed once it is sorted again.
    std::vector<int> source(20);
    for (int i = 0; i < 20; ++i)
        source[static_cast<std::size_t>(i)] = i;
    const std::vector<int> original = source;
    // Two calls in the same tick: one shared generator, so the orders differ.
    const auto first = Utilities::RandomizeList(source);
    const auto second = Utilities::RandomizeList(source);
    EXPECT_EQ(source, original);
    EXPECT_NE(first, second);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
    // Seeded runs repeat.
    engine::Random::InitState(11);
    const auto a = Utilities::RandomizeList(source);
    // The generator is shared and moves on with each shuffle, so it must be seeded again right
    // before the second call to repeat the first.
    engine::Random::InitState(11);
    EXPECT_EQ(Utilities::RandomizeList(source), a);
}

TEST_F(UtilitiesTest, CalculateDistanceByAspectMapsFourThirdsAndSixteenNinths) {
    const engine::Vector2 range{10, 20};
    EXPECT_NEAR(Utilities::CalculateDistanceByAspect({4, 3}, range), 10.0f, 1e-4f);
    EXPECT_NEAR(Utilities::CalculateDistanceByAspect({16, 9}, range), 20.0f, 1e-4f);
    // 2:1 is wider than 16:9 and gives more than the upper value, so the result is not clamped to
    // the range.
    EXPECT_GT(Utilities::CalculateDistanceByAspect({2, 1}, range), 20.0f);
}

TEST_F(UtilitiesTest, TextHelpers) {
    EXPECT_EQ(Utilities::RemoveWhitespace(" a b\t\nc "), "abc");
    // Empty pieces are dropped, both between two commas and after the last one. The separator is
    // matched as a whole string, as the next line shows with two dashes.
    EXPECT_EQ(Utilities::SplitString("a,,b,c,", ","), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Utilities::SplitString("a--b", "--"), (std::vector<std::string>{"a", "b"}));
    const std::string s = Utilities::GenerateRandomString(32);
    EXPECT_EQ(s.size(), 32u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) {
        // The casts matter: passing a negative char to islower or isdigit is undefined behaviour.
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
               c == '_';
    }));
    // Channels go from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2, and alpha is 1 when not
    // given.
    const engine::Color c = Utilities::ConvertColor(255, 0, 51);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(UtilitiesTest, ObjectHelpersWalkTheWholeTree) {
    auto child = engine::GameObject::Create("child");
    child->transform().SetParent(&_go->transform());
    auto grand = engine::GameObject::Create("grand");
    grand->transform().SetParent(&child->transform());
    // Being inactive must not stop the walk: the grandchild below this object still has to receive
    // the layer.
    child->SetActive(false);
    Utilities::SetLayerRecursively(_go.get(), 5);
    EXPECT_EQ(grand->layer(), 5);
    Utilities::SetLayerRecursively(nullptr, 5);
    Utilities::SetYPosition(grand->transform(), 3, false);
    EXPECT_FLOAT_EQ(grand->transform().position().y, 3);
    // Only the direct child is under the container itself, but the grandchild goes with it. Both
    // pointers read as null after the next frame.
    Utilities::ClearContainer(_go->transform());
    Step();
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(grand, nullptr);
}

TEST_F(UtilitiesTest, ActionCommandRunsOnceAndFinishesAfterItsLifeTime) {
    Command::ActionCommand instant([this] { ++_calls; });
    instant.Execute();
    EXPECT_TRUE(instant.Finished());
    EXPECT_EQ(_calls, 1);

    Command::ActionCommand timed([this] { ++_calls; }, 0.5f);
    int frames = 0;
    // Execute is called every frame, yet the action runs only on the first call; the later ones
    // just check the time. 0.5 s at 0.02 s per frame is 25 frames, give or take one for rounding,
    // and the limit of 100 keeps a command that never finishes from hanging the test.
    for (; frames < 100; ++frames) {
        Step(1, 0.02f);
        timed.Execute();
        if (timed.Finished()) break;
    }
    EXPECT_EQ(_calls, 2);
    EXPECT_NEAR(frames, 25, 1);

    bool done = false;
    // The command is finished once its function returns true, so it is asked again on each
    // Execute.
    Command::FuncCommand func([&done] { return done; });
    func.Execute();
    EXPECT_FALSE(func.Finished());
    done = true;
    func.Execute();
    EXPECT_TRUE(func.Finished());
}

}  // namespace
}  // namespace HyperUtils
