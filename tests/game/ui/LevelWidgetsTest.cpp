/*
 * Exercises the small widgets around a level: the loading spinner, lobby captions, the reach ring,
 * the goal caption and the level progress bar. Tests spawn a prefab, fetch parts by their path
 * below its root, then call a widget or raise a shared event and step time to see the animation
 * part way and at its end. The progress bar has a fixture of its own that leaves the call to Init
 * to the tests, because Init reads the stored preset and appends slots at each call.
 */
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "game/services/SceneTransfer.h"
#include "game/services/Services.h"
#include "game/ui/IndicatorData.h"
#include "game/ui/LevelIndicator.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/LoadCircle.h"
#include "game/ui/Loading.h"
#include "game/ui/TentaclesUiRadius.h"
#include "game/ui/TextTutor.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UIFade.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

class LevelWidgetsTest : public LevelViewTest {
protected:
    // Returns the root's transform, from which parts are looked up by path, or a null pointer if
    // nothing was instantiated.
    engine::Ptr<engine::Transform> SpawnRoot(const std::string& path) {
        auto go = engine::Instantiate(engine::Resources::Load<engine::GameObject>(path));
        return go ? engine::Ptr<engine::Transform>(&go->transform()) : engine::Ptr<engine::Transform>();
    }
    static float ZAngle(const engine::Transform& t) {
        const float z = t.localEulerAngles().z;
        // Adds one turn to a negative angle, so -90 reads as 270 and the expected values hold
        // whichever sign the engine reports.
        return z < 0 ? z + 360 : z;
    }
};

TEST_F(LevelWidgetsTest, TheSpinnerTurnsThreeDegreesAFrameWhileRotating) {
    auto overlay = Spawn<SceneTransfer>("Overlay/SceneTransfer");
    ASSERT_TRUE(overlay);
    auto spinner = Part<LoadCircle>(*overlay, "Loading");
    auto circle = overlay->transform().Find("Loading/Front");
    ASSERT_TRUE(spinner && circle);
    spinner->StartRotate();
    Step(30, 1.0f / 30.0f);  // one second at 30 frames a second: 90 degrees
    EXPECT_FLOAT_EQ(spinner->Angle(), 90.0f);
    EXPECT_NEAR(ZAngle(*circle), 87.0f, 1e-3f);  // the last frame drew the angle before its step
    spinner->StopRotate();
    Step(10);
    EXPECT_FLOAT_EQ(spinner->Angle(), 90.0f);
    // The angle is never wrapped: it goes on from where it stopped.
    spinner->StartRotate();
    // The turn is counted in frames, not seconds: 60 more frames at 3 degrees add 180 to the 90
    // kept from before.
    Step(60);
    EXPECT_FLOAT_EQ(spinner->Angle(), 270.0f);
}

TEST_F(LevelWidgetsTest, TheLoadingWidgetStopsItsSpinnerOnceHidden) {
    auto overlay = Spawn<SceneTransfer>("Overlay/SceneTransfer");
    auto loading = Part<Gorvane::UI::Loading>(*overlay, "Loading");
    auto spinner = Part<LoadCircle>(*overlay, "Loading");
    ASSERT_TRUE(loading && spinner);
    loading->Show();
    EXPECT_TRUE(spinner->IsRotating());
    Step(3);  // within the 0.15 s before the layers fade in
    // Hiding this early means the fade-in is still pending. It must not bring the layers back
    // afterwards, which the zero alphas below confirm.
    loading->Hide();
    // Hide leaves the spinner running while the widget fades. It stops once that is over.
    EXPECT_TRUE(spinner->IsRotating());
    Wait(0.4f);
    EXPECT_FALSE(spinner->IsRotating());
    // Two loops because the layers differ in component type: Image here, RawImage for the
    // gradients.
    for (const char* layer : {"Front", "Back"})
        EXPECT_FLOAT_EQ(Part<engine::Image>(*overlay, std::string("Loading/") + layer)->alpha(), 0.0f);
    for (const char* layer : {"BackGradient", "Gradient"})
        EXPECT_FLOAT_EQ(Part<engine::RawImage>(*overlay, std::string("Loading/") + layer)->alpha(), 0.0f);
}

TEST_F(LevelWidgetsTest, LobbyCaptionsFadeWhileAMergeScreenIsOpen) {
    auto lobby = SpawnRoot("UI/LobbyWidgets");
    ASSERT_TRUE(lobby);
    auto caption = Part<engine::Text>(*lobby, "LevelCaption");
    auto icon = Part<engine::Image>(*lobby, "LevelProgressBar/NextEnvIcon");
    Services::CallOnShowMergeScreen(true);
    Wait(0.1f);
    // Part way through the fade. By 0.25 s in all it is complete, for the caption and the icon
    // alike.
    EXPECT_GT(caption->alpha(), 0.0f);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(caption->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(icon->alpha(), 0.0f);
    Services::CallOnShowMergeScreen(false);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(caption->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(icon->alpha(), 1.0f);
    // Gone with the lobby, it no longer listens.
    engine::Destroy(engine::Ptr<engine::GameObject>(&lobby->gameObject()));
    Step();
    // The event is shared and outlives the lobby, so an entry left here would be called for
    // objects that are gone.
    EXPECT_TRUE(Services::OnShowMergeScreen.empty());
}

TEST_F(LevelWidgetsTest, TheReachRingTurnsAndFadesAtTheFirstMove) {
    auto widgets = SpawnRoot("UI/LevelWidgets");
    auto ring = Part<TentaclesUiRadius>(*widgets, "TentaclesRadius");
    auto image = Part<engine::Image>(*widgets, "TentaclesRadius");
    ASSERT_TRUE(ring && image);
    Wait(5);
    // One turn in 20 s is 18 degrees a second, so 5 s make 90.
    EXPECT_NEAR(ZAngle(ring->transform()), 90.0f, 0.5f);
    // Enabled again, it keeps one turn of 20 s.
    ring->gameObject().SetActive(false);
    ring->gameObject().SetActive(true);
    const float before = ZAngle(ring->transform());
    Wait(5);
    // A second rotation running beside the first would turn the ring further than 90 degrees in
    // these 5 s. The angle goes from about 90 to about 180, so the difference does not cross the
    // wrap at 360.
    EXPECT_NEAR(ZAngle(ring->transform()) - before, 90.0f, 0.5f);

    // The starting alpha is read rather than taken as 1, so the half-way check holds for whatever
    // the prefab sets.
    const float alpha = image->alpha();
    Gorvane::UI::UIEventServices::CallOnStartLevel();
    Wait(0.25f);
    EXPECT_LT(image->alpha(), alpha);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    const float turning = ZAngle(ring->transform());
    Wait(1);
    // The fade does not stop the rotation: the invisible ring keeps turning, about 18 degrees in
    // this second.
    EXPECT_NE(ZAngle(ring->transform()), turning);
}

TEST_F(LevelWidgetsTest, TheGoalCaptionHasTwoMessages) {
    auto widgets = SpawnRoot("UI/LevelWidgets");
    auto tutor = Part<TextTutor>(*widgets, "TextTutor");
    auto label = Part<engine::Text>(*widgets, "TextTutor");
    // The argument is a message number, and the two texts checked here belong to 0 and 2. The
    // sprite tag is part of the expected text, in capitals like the rest.
    tutor->SetText(0);
    EXPECT_EQ(label->text(), "EAT MONSTERS  <SPRITE=0>");
    tutor->SetText(2);
    EXPECT_EQ(label->text(), "ESCAPE FROM LAB");
}

class LevelProgressBarTest : public LevelWidgetsTest {
protected:
    // Spawns the bar without calling Init, so a test can store a preset or overwrite a field
    // first. The indicator data is loaded here as well, to compare the bar's sprites with its icon
    // list.
    void SetUp() override {
        LevelWidgetsTest::SetUp();
        lobby = SpawnRoot("UI/LobbyWidgets");
        ASSERT_TRUE(lobby);
        bar = Part<LevelProgressBar>(*lobby, "LevelProgressBar");
        slots = lobby->Find("LevelProgressBar/Slots");
        ASSERT_TRUE(bar && slots);
        data = engine::Resources::Load<IndicatorData>("UI/LevelProgress/IndicatorData");
        ASSERT_TRUE(data);
    }
    // The slots as their template names, in order.
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (int i = 0; i < slots->childCount(); ++i) {
            std::string n = slots->GetChild(i)->gameObject().name();
            // Instantiated slots carry a "(Clone)" suffix. Cutting it leaves the template's name,
            // which is what the table compares.
            if (const auto cut = n.find("(Clone)"); cut != std::string::npos) n.erase(cut);
            names.push_back(n);
        }
        return names;
    }
    engine::Ptr<engine::Sprite> Icon(const char* name) const {
        return Part<engine::Image>(*lobby, std::string("LevelProgressBar/") + name)->sprite();
    }

    engine::Ptr<engine::Transform> lobby, slots;
    engine::Ptr<LevelProgressBar> bar;
    engine::Ptr<IndicatorData> data;
};

TEST_F(LevelProgressBarTest, SlotsByLevel) {
    using V = std::vector<std::string>;
    // Levels run in groups of five with the boss last. Level 7 is the second of 6 to 10, so one
    // slot is completed and the next is current; 5 and 10 land on the boss. Zero and the smallest
    // int lie before the first level, so nothing is completed or current. The largest int is
    // 2147483645 + 2, again a second slot, and must not overflow on the way. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        int level;
        V slots;
    } table[] = {
        {1, {"Current", "Next", "Next", "Next", "Boss"}},
        {5, {"Completed", "Completed", "Completed", "Completed", "CurrentBoss"}},
        {7, {"Completed", "Current", "Next", "Next", "Boss"}},
        {10, {"Completed", "Completed", "Completed", "Completed", "CurrentBoss"}},
        {11, {"Current", "Next", "Next", "Next", "Boss"}},
        {0, {"Next", "Next", "Next", "Next", "Boss"}},
        {-2147483647 - 1, {"Next", "Next", "Next", "Next", "Boss"}},
        {2147483647, {"Completed", "Current", "Next", "Next", "Boss"}},
    };
    for (const auto& row : table) {
        // Init appends, so the last row's slots have to go first, and at once rather than at the
        // end of a frame. Going from the back keeps the remaining indexes valid.
        for (int i = slots->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(&slots->GetChild(i)->gameObject());
        bar->Init(row.level);
        EXPECT_EQ(Slots(), row.slots) << "level " << row.level;
    }
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(LevelProgressBarTest, TheCurrentSlotPulsesWhileItExists) {
    bar->Init(2);
    // Level 2 is the second of its group, so the current slot is child 1.
    auto current = slots->GetChild(1)->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(current);
    const engine::Color start = current->color();
    // A pulse goes out and back in 0.7 s: at 0.35 s the colour is away from its start, at 0.7 s it
    // is there again.
    Wait(0.35f);
    EXPECT_NE(current->color(), start);
    Wait(0.35f);
    EXPECT_EQ(current->color(), start);
    engine::Destroy(engine::Ptr<engine::GameObject>(&current->gameObject()));
    // The pulse has to end with its slot. One that went on would touch a destroyed image during
    // this second.
    Wait(1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(LevelProgressBarTest, EnvironmentIconsFollowTheStoredPreset) {
    EXPECT_EQ(bar->GetNextIndex(0), 1);
    EXPECT_EQ(bar->GetNextIndex(1), 2);
    EXPECT_EQ(bar->GetNextIndex(2), 0);  // the last icon: back to the first

    // Stored before Init, which reads it. Preset 2 is the last of three icons, so the next icon
    // wraps round to 0.
    engine::PlayerPrefs::SetInt("EnvMaterial", 2);
    bar->Init(1);
    EXPECT_EQ(Icon("CurrentEnvIcon"), data->EnvIcons()[2]);
    EXPECT_EQ(Icon("NextEnvIcon"), data->EnvIcons()[0]);

    // A preset the bar has no icon for leaves both icons as they are.
    engine::PlayerPrefs::SetInt("EnvMaterial", 7);
    bar->Init(1);
    EXPECT_EQ(Icon("CurrentEnvIcon"), data->EnvIcons()[2]);
    EXPECT_EQ(Icon("NextEnvIcon"), data->EnvIcons()[0]);
    // A second Init adds a second set of slots.
    EXPECT_EQ(slots->childCount(), 10);
}

// A bar set up with no slots per group once hung the game in its level count-down.
TEST_F(LevelProgressBarTest, ABarWithoutSlotsBuildsNothing) {
    Overwrite(*bar, {{"_levelsCount", 0}});
    bar->Init(3);
    EXPECT_TRUE(_log.Contains("0 slots per group, nothing built"));
    EXPECT_EQ(slots->childCount(), 0);
    // A negative count has to be caught just as zero is.
    Overwrite(*bar, {{"_levelsCount", -4}});
    bar->Init(3);
    EXPECT_EQ(slots->childCount(), 0);
}

}  // namespace
}  // namespace level_view_test
