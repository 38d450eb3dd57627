/*
 * Checks the notice that flashes when no advert can be shown, and that the game's type
 * registrations name their own components. The fixture registers the types, instantiates the
 * notice prefab and keeps its script and its image. The tests then follow the image's alpha
 * through a flash: 0.5 s up, 0.35 s held, 0.25 s down.
 */
#include "game/ui/NoAds.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/GameTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/UiTypes.h"
#include "tests/support/EngineTest.h"

namespace {

using Gorvane::UI::NoAds;

class NoAdsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to precede the load, since components are looked up by name in the registry.
        RegisterAllTypes();
        notice = engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/NoAds"));
        ASSERT_TRUE(notice);
        noAds = notice->GetComponent<NoAds>();
        image = notice->GetComponent<engine::Image>();
        ASSERT_TRUE(noAds && image);
    }
    // Adding 0.5 rounds to the nearest frame, so 0.25 s is 15 frames and a product just under a
    // whole number does not lose one.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Ptr<engine::GameObject> notice;
    engine::Ptr<NoAds> noAds;
    engine::Ptr<engine::Image> image;
};

TEST_F(NoAdsTest, EnablingHidesTheNoticeAtOnce) {
    // Starts from opaque, so the zero below can come from nothing but the enabling.
    image->SetAlpha(1);
    notice->SetActive(false);
    notice->SetActive(true);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

TEST_F(NoAdsTest, ShowFadesInThenHidesAfterAPause) {
    noAds->Show();
    Wait(0.25f);
    EXPECT_GT(image->alpha(), 0.2f);
    EXPECT_LT(image->alpha(), 0.9f);
    Wait(0.25f);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f);
    // This is 0.8 s after Show, still inside the hold, which ends at 0.85 s. The last check falls
    // at 1.1 s, just as the fade-out ends.
    Wait(0.3f);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f) << "held for 0.35 s";
    Wait(0.3f);
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f) << "gone 0.25 s later";
}

TEST_F(NoAdsTest, ASecondShowRestartsTheFlash) {
    noAds->Show();
    Wait(0.9f);  // fading out
    noAds->Show();
    // The first flash would have ended 0.2 s into this wait. Had it not been cancelled, its
    // fade-out would pull against the new fade-in.
    Wait(0.5f);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f);
    Wait(0.3f);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f) << "the first flash's fade-out must not cut the second short";
}

// Each folder lists its own types: the game's UI registration names the UI components, the services'
// registration the transfer overlay.
TEST(UiTypesTest, EachGameFolderRegistersItsOwnComponents) {
    Gorvane::RegisterUiTypes();
    for (const char* name :
         {"Gorvane::UI::Loading", "Gorvane::UI::NoAds", "Gorvane::UI::RewardButton", "Gorvane::UI::Scaler"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    Gorvane::RegisterServicesTypes();
    EXPECT_NE(engine::ComponentRegistry::Find("SceneTransfer"), nullptr);
}

}  // namespace
