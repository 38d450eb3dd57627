/*
 * Runs item spreads in steps of 0.02 s and checks when items are made, where they fly and how they
 * go back. RunSpread returns an id, which StopSpread takes later; items then appear as the steps
 * advance. The fixture swaps in a counting item source and a spread that records effects as text,
 * so timing and order can be read from plain lists. With the default settings an item flies for
 * one second and the next one follows after 0.2 s, and the step counts in the tests are built on
 * these two numbers. The last two tests use the real pools.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"
#include "toolkit/pools/RawFXPool.h"
#include "toolkit/spread/ItemsSpreadBase.h"
#include "toolkit/spread/SpreadItemsBaseSO.h"

namespace Quarn::ItemsSpread {
namespace {

using engine::Ptr;
using engine::Vector3;

// The numeric values matter, since log lines print them: Gem appears as type 1. The fixture gives
// templates to Gold alone, which leaves Gem as the currency without any.
enum class Coin { Gold = 0, Gem = 1 };

class CoinsSO : public SpreadItemsBaseSO<Coin> {};

class CoinSpread : public ItemsSpreadBase<Coin, CoinsSO> {
public:
    // One entry per requested effect, in order, made of the template's name, an x and the scale
    // cut to a whole number: the start effect at scale 1 gives "startx1".
    std::vector<std::string> effects;
    void Pause(bool paused) { isPaused = paused; }

protected:
    // Records the request and creates nothing, so these tests need neither render types nor an
    // effect pool.
    void SpawnEffect(const SpreadItem::ParticleContainer& fx, const Vector3&, float scaleMult) override {
        effects.push_back(fx.template_->gameObject().name() + "x" +
                          std::to_string(static_cast<int>(scaleMult)));
    }
};

// Makes items on plain objects, so the test needs no templates on disk.
class CountingSource : public SpreadItemSource {
public:
    // The item is built from nothing instead of being cloned, so the effects have to be copied
    // from the template by hand. The two pool callbacks run in the order created, then taken. The
    // counter goes up after naming, so the first item is "item0".
    Ptr<SpreadItem> Take(const Ptr<SpreadItem>& tmpl) override {
        auto go = engine::GameObject::Create("item" + std::to_string(made));
        auto item = go->AddComponent<SpreadItem>();
        item->startPathFX = tmpl->startPathFX;
        item->endPathFX = tmpl->endPathFX;
        item->OnCreatedByPool();
        item->OnTakenFromPool();
        ++made;
        taken.push_back(item);
        return item;
    }
    // Notes the name before the base class gets the item, because what happens to the object
    // afterwards is up to that call.
    void Return(const Ptr<SpreadItem>& item) override {
        returned.push_back(item->gameObject().name());
        SpreadItemSource::Return(item);
    }
    int made = 0;
    std::vector<Ptr<SpreadItem>> taken;
    // Names and not pointers, so the list can be compared directly with the names collected by end
    // callbacks.
    std::vector<std::string> returned;
};

class SpreadTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto fxStart = engine::GameObject::Create("start")->AddComponent<engine::ParticleSystem>();
        auto fxEnd = engine::GameObject::Create("end")->AddComponent<engine::ParticleSystem>();
        auto tmplGo = engine::GameObject::Create("goldTemplate");
        _template = tmplGo->AddComponent<SpreadItem>();
        _template->startPathFX.template_ = fxStart;
        _template->endPathFX.template_ = fxEnd;
        tmplGo->SetActive(false);

        _set = std::make_unique<CoinsSO>();
        // The set is created with make_unique and not by the engine, so it is registered by hand
        // before a Ptr refers to it.
        engine::World::Current()->RegisterObject(*_set);
        _set->cTypeToTemplates.push_back({Coin::Gold, {_template}});

        auto spawn = engine::GameObject::Create("spawn");
        _target = engine::GameObject::Create("target");
        // With the spawn point at the origin and a straight path, an item's x is 10 times its
        // progress, for example 5 at half way.
        _target->transform().SetPosition({10, 0, 0});
        auto host = engine::GameObject::Create("spread");
        _spread = host->AddComponent<CoinSpread>();
        _spread->defaultSpawnTransform = Ptr<engine::Transform>(spawn->transform());
        _spread->defaultSpreadItemsSO = Ptr<CoinsSO>(_set.get());
        _source = std::make_shared<CountingSource>();
        _spread->SetItemSource(_source);
        // No fan-out, so paths are straight lines.
        _spread->defaultSpreadSetting->horizontalSpreadRange = {0, 0};
        _spread->defaultSpreadSetting->verticalSpreadRange = {0, 0};
        // Progress equals the elapsed share of the flight time, which lets tests compute positions
        // from the item's t.
        _spread->defaultSpreadSetting->speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    Ptr<engine::Transform> Target() { return Ptr<engine::Transform>(_target->transform()); }
    // 50 of these steps make one second, so 10 steps cover one spawn delay.
    void FixedSteps(int n) { Step(n, 0.02f); }

    Ptr<SpreadItem> _template;
    // The fixture owns the set. The spread merely refers to it, so it has to stay alive for the
    // whole test.
    std::unique_ptr<CoinsSO> _set;
    Ptr<engine::GameObject> _target;
    Ptr<CoinSpread> _spread;
    std::shared_ptr<CountingSource> _source;
};

TEST_F(SpreadTest, ItemArrivesAfterItsFlightTimeAtTheTargetAndGoesBack) {
    // The callback captures step by reference and the loop below advances this same variable, so
    // the callback sees the step during which it is called.
    int endedAtStep = -1, step = 0;
    Vector3 endPos{};
    const auto id =
        _spread->RunSpread(Target(), Coin::Gold, nullptr, {}, {}, {}, {}, [&](Data::ItemOnPathEndData d) {
            // Later items can land within the 60 steps as well, so only the first arrival is kept.
            if (endedAtStep < 0) {
                endedAtStep = step;
                endPos = d.item->transform().position();
            }
            return d;
        });
    // Ids start at 1, which leaves 0 free to mean a refused spread.
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(_source->made, 0);  // the first item comes with the next step
    for (step = 1; step <= 60; ++step)
        FixedSteps(1);
    ASSERT_GT(endedAtStep, 0);
    EXPECT_GE(endedAtStep, 50);  // spawned in step 1, one second of 0.02 steps, then the step that notices
    EXPECT_LE(endedAtStep, 53);
    EXPECT_NEAR(endPos.x, 10.0f, 1e-4f);
    EXPECT_EQ(_source->returned.front(), "item0");
    EXPECT_EQ(_spread->effects.front(), "startx1");
    // The end effect has to be searched for, because start effects of later items are recorded
    // before the first item lands.
    EXPECT_NE(std::find(_spread->effects.begin(), _spread->effects.end(), "endx1"), _spread->effects.end());
}

TEST_F(SpreadTest, ItemsFollowEachOtherByTheSpawnDelay) {
    _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(45);  // 0.9 s: items at 0, 0.2, 0.4, 0.6, 0.8
    EXPECT_EQ(_source->made, 5);
    // Now at 1.1 s, past the sixth spawn time of 1.0 s. Both checks lie well between two spawn
    // times, so rounding of the step sums cannot change the count.
    FixedSteps(10);
    EXPECT_EQ(_source->made, 6);
}

TEST_F(SpreadTest, ItemFollowsAMovingTarget) {
    _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(10);
    auto item = _source->taken.at(0);
    // Moves the target in mid-flight. The next step has to work out the position from where the
    // target is now: x drops to 0 at once and z becomes 20 times t, about 4 when t is 0.2.
    _target->transform().SetPosition({0, 0, 20});
    FixedSteps(1);
    const Vector3 p = item->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 20.0f * item->t, 1e-3f);
}

TEST_F(SpreadTest, StopWithoutWaitingEndsItemsInSpawnOrderWithoutEndEffects) {
    std::vector<std::string> ended;
    const auto id =
        _spread->RunSpread(Target(), Coin::Gold, nullptr, {}, {}, {}, {}, [&](Data::ItemOnPathEndData d) {
            ended.push_back(d.item->gameObject().name());
            return d;
        });
    // 25 steps are 0.5 s, enough for the items due at 0, 0.2 and 0.4 s.
    FixedSteps(25);
    ASSERT_EQ(_source->made, 3);
    // Removes the start effects recorded so far, so that an empty list afterwards means no end
    // effect was requested.
    _spread->effects.clear();
    EXPECT_FALSE(_spread->StopSpread(id + 7, false));
    EXPECT_TRUE(_spread->StopSpread(id, false));
    // No step lies between the stop and these checks: the end callbacks and the returns have to
    // happen inside StopSpread itself.
    EXPECT_EQ(ended, (std::vector<std::string>{"item0", "item1", "item2"}));
    EXPECT_EQ(_source->returned, ended);
    EXPECT_TRUE(_spread->effects.empty());
    // The ended spread leaves the list on the next step. From then on its id is unknown, and
    // stopping it again returns false.
    FixedSteps(1);
    EXPECT_TRUE(_spread->spreads().empty());
    EXPECT_FALSE(_spread->StopSpread(id, false));
}

TEST_F(SpreadTest, StopWithWaitingLetsItemsLandThenCompletes) {
    const auto id = _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(5);
    EXPECT_TRUE(_spread->StopSpread(id, true));
    // This reaches 0.5 s. A running spread would have made items at 0.2 and 0.4 s, so a count of 1
    // shows that spawning has stopped while the first item is still flying.
    FixedSteps(20);
    EXPECT_EQ(_source->made, 1);
    ASSERT_EQ(_spread->spreads().size(), 1u);
    // At 1.3 s the item from the first step has landed, and the spread may complete.
    FixedSteps(40);
    EXPECT_TRUE(_spread->spreads().empty());
    EXPECT_EQ(_source->returned.size(), 1u);
}

TEST_F(SpreadTest, HooksCanSuppressEffectsChangeOrCancelItems) {
    int calls = 0;
    // A hook gets the data by value and returns the copy to be used, so changes take effect only
    // through the return value.
    auto pre = [&](Data::ItemPreCreateData d) {
        ++calls;
        d.cancelSpawn = calls == 1;  // the first is refused, the timer still runs
        d.currencyAmount = 7;
        // 42 is no value of Coin, which shows that the hook's number reaches the item unchanged.
        d.currencyType = 42;
        return d;
    };
    auto start = [](Data::ItemOnPathStartData d) {
        d.isSpawnParticle = false;
        return d;
    };
    auto end = [](Data::ItemOnPathEndData d) {
        d.isSpawnParticle = false;
        return d;
    };
    _spread->RunSpread(Target(), Coin::Gold, nullptr, {}, {}, pre, start, end);
    FixedSteps(5);
    EXPECT_EQ(_source->made, 0);
    FixedSteps(10);  // next spawn 0.2 s after the refused one
    ASSERT_EQ(_source->made, 1);
    EXPECT_EQ(_source->taken[0]->currencyAmount, 7.0f);
    EXPECT_EQ(_source->taken[0]->currencyType, 42);
    // The accepted item starts at about 0.2 s and lands at about 1.2 s; this runs to 1.5 s. The
    // empty effect list therefore covers both the start and the end of its path.
    FixedSteps(60);
    EXPECT_TRUE(_spread->effects.empty());
    EXPECT_FALSE(_source->returned.empty());
}

TEST_F(SpreadTest, PauseHoldsItemsButStillReleasesFinishedSpreads) {
    const auto id = _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(5);
    auto item = _source->taken.at(0);
    const float t = item->t;
    _spread->Pause(true);
    // These 0.4 s would bring two more items if the spawn timer ran during a pause.
    FixedSteps(20);
    EXPECT_EQ(item->t, t);
    EXPECT_EQ(_source->made, 1);
    _spread->StopSpread(id, false);
    const auto second = _spread->RunSpread(Target(), Coin::Gold);
    // Unlike the first spread, which was stopped at once, this one waits for its items, but it has
    // none.
    _spread->StopSpread(second, true);  // no items: completes even while paused
    FixedSteps(1);
    EXPECT_TRUE(_spread->spreads().empty());
    EXPECT_EQ(second, id + 1);
}

TEST_F(SpreadTest, RefusedSpreadsReturnZeroWithTheirLogLine) {
    EXPECT_EQ(_spread->RunSpread(nullptr, Coin::Gold), 0u);
    EXPECT_TRUE(_log.Contains("ItemsSpreadBase - Can't start spread because endPoint Transform is null."));
    // Asks for a custom item list without supplying one, so the default set must not be used in
    // its place.
    auto custom = std::make_shared<CoinSpread::Settings>();
    custom->useCustomItemsList = true;
    EXPECT_EQ(_spread->RunSpread(Target(), Coin::Gold, custom), 0u);
    EXPECT_TRUE(
        _log.Contains("ItemsSpreadBase - Can't start spread because defaut or overridden SpreadItemsSO is "
                      "null. You should check insprector."));
    _spread->defaultSpreadSetting = nullptr;
    EXPECT_EQ(_spread->RunSpread(Target(), Coin::Gold), 0u);
    EXPECT_TRUE(_log.Contains("ItemsSpreadBase - Can't start spread because spread setting is null."));
    EXPECT_TRUE(_spread->spreads().empty());
}

TEST_F(SpreadTest, CurrencyWithoutTemplatesWarnsAtEverySpawnTime) {
    _spread->RunSpread(Target(), Coin::Gem);
    // Covers the spawn times 0, 0.2 and 0.4 s. A missing template neither ends the spread nor
    // stops its timer, hence 3 lines.
    FixedSteps(25);
    int lines = 0;
    for (const auto& e : _log.entries())
        lines += e.condition == "ItemsSpreadBase - prefab of type 1 is null";
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(_source->made, 0);
}

TEST_F(SpreadTest, SpreadWithoutSpeedCurveStillArrives) {
    // A default curve has no keys. The item then has to advance evenly with t instead of staying
    // at its start.
    _spread->defaultSpreadSetting->speedCurve = engine::AnimationCurve();
    _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(26);
    auto item = _source->taken.at(0);
    EXPECT_NEAR(item->transform().position().x, 10.0f * item->t, 1e-3f);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SpreadTest, SpreadEndsWhenItsTargetIsDestroyed) {
    _spread->RunSpread(Target(), Coin::Gold);
    FixedSteps(25);
    ASSERT_EQ(_source->made, 3);
    engine::Destroy(_target);
    FixedSteps(2);
    EXPECT_TRUE(_spread->spreads().empty());
    EXPECT_EQ(_source->returned.size(), 3u);
}

TEST_F(SpreadTest, FixedDurationStopsSpawningAndLetsItemsFinish) {
    // A copy of the defaults, so the flight time and the other values stay as they are and the
    // fixture's own settings are not changed.
    auto settings = std::make_shared<CoinSpread::Settings>(*_spread->defaultSpreadSetting);
    settings->useFixedSpreadDuration = true;
    settings->spreadDuration = 0.3f;
    _spread->RunSpread(Target(), Coin::Gold, settings);
    // Spawn times 0 and 0.2 s lie within the duration of 0.3 s and 0.4 s does not, so 2 items are
    // made. The last lands at about 1.2 s, well before these 2 s are over.
    FixedSteps(100);
    EXPECT_EQ(_source->made, 2);
    EXPECT_TRUE(_spread->spreads().empty());
}

TEST_F(SpreadTest, PathEffectsComeFromTheEffectPoolScaled) {
    engine::RegisterRenderTypes();  // effects are cloned by their registered type
    SpreadItem::ParticleContainer fx;
    EXPECT_EQ(fx.Spawn(Vector3(1, 2, 3), 2), nullptr);  // no template: nothing
    fx.template_ = _template->endPathFX.template_;
    // The container's scale is multiplied by the factor passed to Spawn, axis by axis: (1, 2, 3)
    // times 2 gives (2, 4, 6).
    fx.scale = Vector3(1, 2, 3);
    auto spawned = fx.Spawn(Vector3(4, 5, 6), 2);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->position(), Vector3(4, 5, 6));
    EXPECT_EQ(spawned->localScale(), Vector3(2, 4, 6));
    // One active effect, so the earlier call without a template took nothing from the pool.
    EXPECT_EQ(Quarn::Pool::RawFXPool::Instance()->ActiveCount(), 1);
}

TEST_F(SpreadTest, WithoutASourceItemsComeFromTheItemsPoolAndAreReused) {
    engine::RegisterSceneTypes();
    engine::RegisterComponent<SpreadItem>("Quarn::ItemsSpread::SpreadItem");
    _spread->SetItemSource(nullptr);
    auto settings = std::make_shared<CoinSpread::Settings>(*_spread->defaultSpreadSetting);
    settings->useFixedSpreadDuration = true;
    // Shorter than the spawn delay of 0.2 s, so no second item becomes due.
    settings->spreadDuration = 0.1f;  // one item per spread
    auto countItems = [] {
        int n = 0;
        // The true argument includes inactive objects. Without it the template, which the fixture
        // deactivates, would be missed and the subtraction below would be off by one.
        for (const auto& item : engine::FindObjectsOfType<SpreadItem>(true))
            n += item != nullptr;
        return n - 1;  // less the template
    };
    _spread->RunSpread(Target(), Coin::Gold, settings);
    // 1.6 s is long enough for the item to land and go back before the second spread asks for one.
    FixedSteps(80);
    EXPECT_TRUE(_spread->spreads().empty());
    EXPECT_EQ(countItems(), 1);
    _spread->RunSpread(Target(), Coin::Gold, settings);
    FixedSteps(80);
    EXPECT_EQ(countItems(), 1);  // the landed item was handed out again
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace Quarn::ItemsSpread
