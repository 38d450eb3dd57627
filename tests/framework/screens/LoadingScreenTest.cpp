/*
 * Checks the timing of LoadingScreen by spawning it from small JSON templates, activating it and
 * moving time on with Wait(). The fixture writes the templates to its own data folder, so the hint
 * list is known: three entries or none. Each test then samples text and alpha at moments chosen
 * away from the changes, which keeps the results independent of exact frame times.
 */
#include "framework/screens/LoadingScreen.h"

#include <filesystem>
#include <fstream>

#include "engine/ui/Graphic.h"
#include "tests/framework/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using HyperFramework::UIScreens::LoadingScreen;

// A loading screen of its own template: three hints, or none.
class LoadingScreenTest : public ScreensTest {
protected:
    // Runs before SetUp(), so both templates are on disk when the fixture starts.
    LoadingScreenTest() {
        std::filesystem::create_directories(_data.path() / "resources");
        Write("Three", R"(["first", "second", "third"])");
        Write("None", "[]");
    }
    // hints is pasted in as raw JSON and must be a valid array. The root is named L in each file,
    // which is why the references begin with @L/ whatever the file name is.
    void Write(const std::string& name, const std::string& hints) {
        std::ofstream(_data.path() / "resources" / (name + ".json")) << R"({
          "name": "L",
          "components": [{ "type": "HyperFramework::UIScreens::LoadingScreen", "fields": {
              "_smile_rect": "@L/Logo:RectTransform", "_blackCover": "@L/Cover:Image",
              "_loadingText": "@L/Caption:Text", "_hintsText": "@L/Hint:Text", "_hints": )" +
                                                                            hints + R"( } }],
          "children": [
            { "name": "Logo", "components": [{ "type": "RectTransform" }] },
            { "name": "Cover", "components": [{ "type": "Image", "fields": { "color": "#000000FF" } }] },
            { "name": "Caption", "components": [{ "type": "Text" }] },
            { "name": "Hint", "components": [{ "type": "Text" }] }
          ]
        })";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }

    engine::testing::TempDir _data;
};

TEST_F(LoadingScreenTest, HintsChangeEvery3Point2SecondsInTurn) {
    auto screen = Spawn<LoadingScreen>("Three");
    ASSERT_TRUE(screen);
    auto hint = Part<engine::Text>(*screen, "Hint");
    screen->Activate({});
    Wait(1.0f);  // each hint is sampled well inside its 3.2 s
    std::vector<std::string> shown{hint->text()};
    for (int i = 0; i < 4; ++i) {
        // Samples fall at 1.0, 4.2, 7.4, 10.6 and 13.8 s, each one second after a change at 3.2,
        // 6.4, 9.6 or 12.8 s. The fourth sample shows the wrap back to the first hint.
        Wait(3.2f);
        shown.push_back(hint->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "first", "second"}));
    EXPECT_NEAR(hint->alpha(), 1.0f, 1e-4);
}

TEST_F(LoadingScreenTest, TheCoverClearsInOneSecondAndTheCaptionPulses) {
    auto screen = Spawn<LoadingScreen>("Three");
    auto cover = Part<engine::Image>(*screen, "Cover");
    auto caption = Part<engine::Text>(*screen, "Caption");
    // Starts the caption invisible, so the full alpha at 0.5 s must come from the pulse.
    caption->SetAlpha(0);
    screen->Activate({});
    Wait(0.5f);
    EXPECT_GT(cover->alpha(), 0.0f);
    EXPECT_NEAR(caption->alpha(), 1.0f, 0.05f);
    // Now at 1.05 s, just past the cover's one second, while the caption is near its low point of
    // 0.5.
    Wait(0.55f);
    EXPECT_FLOAT_EQ(cover->alpha(), 0.0f);
    EXPECT_NEAR(caption->alpha(), 0.5f, 0.1f);
    Wait(0.5f);
    EXPECT_NEAR(caption->alpha(), 1.0f, 0.1f);
}

TEST_F(LoadingScreenTest, AnEmptyHintListSkipsTheRotation) {
    auto screen = Spawn<LoadingScreen>("None");
    ASSERT_TRUE(screen);
    screen->Activate({});
    // Longer than two hint intervals (6.4 s), so a running rotation would have moved the index.
    Wait(7);
    EXPECT_EQ(Part<engine::Text>(*screen, "Hint")->text(), "");
    EXPECT_EQ(screen->CurrentHintIndex(), 0);
}

TEST_F(LoadingScreenTest, AutoDestroyClosesTheCoverAndDestroysTheScreen) {
    auto screen = Spawn<LoadingScreen>("Three");
    auto cover = Part<engine::Image>(*screen, "Cover");
    screen->Activate({});
    Wait(0.6f);
    // Sets a known starting alpha, which makes the closing time computable.
    cover->SetAlpha(0.4f);
    screen->AutoDestroy();
    Wait(0.1f);
    ASSERT_TRUE(screen);
    EXPECT_GT(cover->alpha(), 0.4f);
    Wait(0.15f);
    // At 3 per second 0.4 reaches 1 after 0.2 s; the pulse and the hints end with the object.
    EXPECT_FALSE(screen);
    // Longer than one hint interval, so a routine that outlived the screen would have had its turn
    // and could show up in the log.
    Wait(4);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace screens_test
