// The bot at the difficulty screen between rooms: a fit hero answers by the seeded draw, a worn one
// takes the easiest door whatever the draw says.
#include <set>
#include <vector>

#include "app/autoplay/OfferPilot.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/DifficultySelectionManager.h"
#include "tests/game/hero/HeroFixture.h"

namespace gorvane::autoplay::testing {
namespace {

using Gorvane::DifficultySelectionManager;
using Gorvane::DifficultyType;

class OfferPilotTest : public hero_test::HeroTest {
protected:
    // A fatal assertion here leaves only SetUp, but GoogleTest then skips the test body, so the
    // test never runs with a null screen or manager.
    void SetUp() override {
        HeroTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        InitHero();
        manager->Init(hero);
        // The preference is stored before the screen is instantiated, so code reading it while the
        // prefab wakes already finds it.
        engine::PlayerPrefs::SetInt(DifficultySelectionManager::kModeKey, 1);
        screen = engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/Difficulty/DifficultySelection"));
        ASSERT_TRUE(screen);
        difficulty = screen->GetComponent<DifficultySelectionManager>();
        ASSERT_TRUE(difficulty);
        difficulty->SetActivate(true);
        Step();
    }
    // A room done: the screen opens, the bot answers it, and the screen closes again.
    int Answer(OfferPilot& offers) {
        difficulty->OnChunckCompleted();
        Wait(2.5f);
        EXPECT_TRUE(difficulty->IsOpen());
        // The cap of 600 frames turns a bot that never answers into a failed expectation instead
        // of an endless loop.
        for (int frame = 0; frame < 600 && difficulty->IsOpen(); ++frame) {
            offers.Act();
            Step();
        }
        EXPECT_FALSE(difficulty->IsOpen()) << "the bot never answered the difficulty screen";
        Wait(1.5f);
        return difficulty->CurrentDifficultyIndex();
    }

    engine::Ptr<engine::GameObject> screen;
    engine::Ptr<DifficultySelectionManager> difficulty;
};

TEST_F(OfferPilotTest, AWornHeroTakesTheEasiestDoorAndAFitOneDraws) {
    const auto health = hero->PlayerHealth();
    ASSERT_TRUE(health && health->GetStartHealth() > 0);
    std::set<int> fitChoices;
    // Two shares sit 0.05 either side of the threshold and two near the ends of the range; the
    // threshold itself is not tried.
    for (const float share : {1.0f, OfferPilot::kWornShare + 0.05f, OfferPilot::kWornShare - 0.05f, 0.05f}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(::testing::Message() << "health share " << share << ", seed " << seed);
            // One hero serves all 24 rounds, so health is restored before each hit. The damage is
            // the missing part: a share of 0.05 takes 95% of the start health, a share of 1 takes
            // nothing.
            health->RecoveryHealth(100);
            hero->TakeDamage(health->GetStartHealth() * (1 - share));
            // A new pilot each round makes the draw depend on this seed, not on answers given in
            // earlier rounds.
            OfferPilot offers(seed, 1.0, 0.0);
            const int chosen = Answer(offers);
            if (share < OfferPilot::kWornShare)
                EXPECT_EQ(chosen, static_cast<int>(DifficultyType::Easy));
            else
                fitChoices.insert(chosen);
        }
    }
    // Two fit shares with six seeds give twelve draws; a constant answer would leave just one
    // value in the set.
    EXPECT_GT(fitChoices.size(), 1u) << "a fit hero's answer is not drawn";
}

}  // namespace
}  // namespace gorvane::autoplay::testing
