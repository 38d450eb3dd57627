/*
 * Checks the level's scenery: which materials the presets offer and how switchers and the sky take
 * them, how the exit door opens, how a marker hides its renderer, and how a roof fades. Templates
 * are spawned through the level fixture, and the roof tests call the roof directly, without a hero
 * walking through its triggers. Fades and slides advance with the frames, so the tests wait for
 * part of a duration to catch the middle and then past it for the end.
 */
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/level/environment/AlphaRoof.h"
#include "game/level/environment/DisableRenderOnStart.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/environment/ExitDoor.h"
#include "game/level/environment/MaterialSwitcher.h"
#include "game/level/environment/SkySphereDebug.h"
#include "game/level/environment/TriggerAlphaRoof.h"
#include "tests/game/level/LevelViewFixture.h"

namespace level_view_test {
namespace {

using Gorvane::Level::Environment::AlphaRoof;
using Gorvane::Level::Environment::TriggerType;

class EnvironmentTest : public LevelViewTest {
protected:
    // Reads the alpha from the material, which is what gets drawn, whereas the roof's own Alpha()
    // is the value it keeps. Tests compare both to see that the fade reaches the material.
    static float BaseAlpha(engine::Renderer& renderer) {
        return renderer.sharedMaterial()->GetColor("_BaseColor").a;
    }
};

TEST_F(EnvironmentTest, ThePresetsHoldFloorWallDoorAndSky) {
    auto data = engine::Resources::Load<EnviromentMaterialsData>("Environment/EnviromentMaterialsData");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Datas().size(), 3u);
    EXPECT_EQ(data->FrequencyOfChangeMaterials(), 5);
    for (const auto& preset : data->Datas()) {
        EXPECT_EQ(preset.FloorMateials.size(), 1u);
        EXPECT_EQ(preset.WallMateials.size(), 1u);
        EXPECT_EQ(preset.DoorMateials.size(), 1u);
        EXPECT_TRUE(preset.Sky);
    }
}

TEST_F(EnvironmentTest, SwitchersAndTheSkyTakeAPresetsMaterials) {
    auto data = engine::Resources::Load<EnviromentMaterialsData>("Environment/EnviromentMaterialsData");
    const auto& bunker = data->Datas()[2];
    auto floor = Spawn<MaterialSwitcher>("Environment/Floor");
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->Type(), EnvObjectType::Floor);
    floor->SetMaterial(bunker.FloorMateials);
    // The whole material list is compared, so the switcher must replace the list and not only its
    // first entry.
    EXPECT_EQ(floor->GetComponent<engine::Renderer>()->sharedMaterials(), bunker.FloorMateials);

    // A door leaf names no renderer: it finds the one on its object.
    auto door = Spawn<Gorvane::Level::Environment::ExitDoor>("Environment/ExitDoor");
    auto leaf = Part<MaterialSwitcher>(*door, "Left");
    EXPECT_EQ(leaf->Type(), EnvObjectType::Door);
    leaf->SetMaterial(bunker.DoorMateials);
    EXPECT_EQ(Part<engine::Renderer>(*door, "Left")->sharedMaterials(), bunker.DoorMateials);

    // Without any renderer nothing changes and nothing breaks.
    auto bare = engine::GameObject::Create("Bare")->AddComponent<MaterialSwitcher>();
    bare->SetMaterial(bunker.WallMateials);

    auto sky = Spawn<SkySphereDebug>("Environment/SkySphere");
    EXPECT_EQ(SkySphereDebug::Instance(), sky);
    sky->SetMaterial(bunker.Sky);
    EXPECT_EQ(sky->GetComponent<engine::Renderer>()->sharedMaterial(), bunker.Sky);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(EnvironmentTest, TheExitDoorSlidesOpenInHalfASecond) {
    auto door = Spawn<Gorvane::Level::Environment::ExitDoor>("Environment/ExitDoor");
    door->OpenDoors();
    // Halfway through, the leaf must still be short of its end. The second wait brings the total
    // to 0.55 s, just past the half second, where both leaves rest at the same local x.
    Wait(0.25f);
    EXPECT_LT(door->transform().Find("Left")->localPosition().x, 0.275f);
    Wait(0.3f);
    for (const char* leaf : {"Left", "Right"})
        EXPECT_FLOAT_EQ(door->transform().Find(leaf)->localPosition().x, 0.275f) << leaf;
}

TEST_F(EnvironmentTest, AMarkerHidesItsRendererButStaysActive) {
    auto go = engine::GameObject::Create("SpawnPoint");
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<Gorvane::Tools::DisableRenderOnStart>();
    // Adding the component must not hide anything yet; the renderer goes off when the first frame
    // starts the component.
    EXPECT_TRUE(renderer->enabled());
    Step();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(go->activeInHierarchy());
}

class AlphaRoofTest : public EnvironmentTest {
protected:
    void SetUp() override {
        EnvironmentTest::SetUp();
        roof = Spawn<AlphaRoof>("Environment/AlphaRoof");
        ASSERT_TRUE(roof);
        mesh = Part<engine::Renderer>(*roof, "Mesh");
        ASSERT_TRUE(mesh);
    }
    engine::Ptr<AlphaRoof> roof;
    engine::Ptr<engine::Renderer> mesh;
};

TEST_F(AlphaRoofTest, TheTriggersAreReadyAndTheRoofShowsItsColour) {
    EXPECT_FALSE(roof->transform().Find("EnterTrigger/Cube")->gameObject().activeSelf());
    EXPECT_FALSE(roof->transform().Find("ExitTrigger/Cube")->gameObject().activeSelf());
    const engine::Color roofColor{0.28f, 0.3f, 0.36f, 1};
    EXPECT_EQ(mesh->sharedMaterial()->GetColor("_BaseColor"), roofColor);
    EXPECT_FALSE(roof->IsHidden());
}

TEST_F(AlphaRoofTest, EnteringTwiceFadesOnceAndTheRendererStaysOn) {
    roof->Switch(TriggerType::Enter);
    // The hidden state flips at the call and the alpha follows over the next frames, so IsHidden()
    // tells where the roof is heading and not what can be seen.
    EXPECT_TRUE(roof->IsHidden());
    Wait(0.2f);
    const float halfway = roof->Alpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    roof->Switch(TriggerType::Enter);  // no second fade from the top
    Step();
    // A fade restarted from full alpha would put the value back near 1, above the halfway mark.
    EXPECT_LE(roof->Alpha(), halfway);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(roof->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(BaseAlpha(*mesh), 0.0f);
    // This roof stays enabled even when fully transparent, so showing it again needs no switching
    // on.
    EXPECT_TRUE(mesh->enabled());
    roof->Switch(TriggerType::Exit);
    roof->Switch(TriggerType::Exit);
    EXPECT_FALSE(roof->IsHidden());
    Wait(0.5f);
    EXPECT_FLOAT_EQ(BaseAlpha(*mesh), 1.0f);
}

// Out again before the roof has faded: it turns back from where it is and ends shown.
TEST_F(AlphaRoofTest, LeavingDuringTheFadeTurnsItBackWithoutAJump) {
    roof->Switch(TriggerType::Enter);
    Wait(0.2f);
    const float reached = roof->Alpha();
    roof->Switch(TriggerType::Exit);
    // No frame has run since the exit call, so the alpha must be the value the fade had reached,
    // within rounding.
    EXPECT_NEAR(roof->Alpha(), reached, 1e-4f);
    std::vector<float> seen;
    // Forty frames are about 0.67 s at sixty frames a second, more than enough for the way back.
    for (int i = 0; i < 40; ++i) {
        Step();
        seen.push_back(BaseAlpha(*mesh));
    }
    // Starts at 1 because each frame is compared with the one before. A single drop would mean
    // that the old fade-out is still writing to the material.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(AlphaRoofTest, ARoofWithoutAMaterialStillSwitches) {
    // Emptying the list and then switching the roof off and on makes it enable again with no
    // material to colour. Its alpha must still run to 0 and back to 1, without a logged problem.
    mesh->SetSharedMaterials({});
    roof->gameObject().SetActive(false);
    roof->gameObject().SetActive(true);
    roof->FadeRoof();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(roof->Alpha(), 0.0f);
    roof->ShowRoof();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(roof->Alpha(), 1.0f);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace level_view_test
