// The tuning tools of the tentacles: the state label, the tail-to-asset bridge and the skin switch.
#include "engine/anim/TailAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/tools/TentacleTool.h"
#include "game/hero/tentacles/tools/TentaclesStateUI.h"
#include "game/hero/tentacles/tools/Test.h"
#include "game/level/settings/TentaclesData.h"
#include "game/level/settings/UpgradeData.h"
#include "tests/game/hero/HeroFixture.h"

namespace hero_test {
namespace {

namespace Tools = Gorvane::Unit::MainHero::Tentacle;
using Gorvane::Settings::TentaclesData;
using Gorvane::Settings::TentacleState;

// Works on the hero's first tentacle and the loaded TentaclesData asset, which the bridge both
// reads and writes. SetUp stops at the first thing it cannot find, so the tests can use both
// pointers without checking them.
class TentacleToolsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        InitHero();
        ASSERT_FALSE(hero->TentaclesManager()->Tentacles().empty());
        tentacle = hero->TentaclesManager()->Tentacles().front();
        asset = engine::Resources::Load<TentaclesData>("SO/TentaclesData");
        ASSERT_TRUE(tentacle && tentacle->Tail() && asset);
    }
    // Returns a reference into the asset, to the first record for the state. Later writes to the
    // asset show through it, so a caller that needs the old values must copy them. A missing
    // record is reported as a failure and the first record stands in for it, because the function
    // has to return something.
    const TentaclesData::TailSettingData& Record(TentacleState state) const {
        for (const auto& entry : asset->TentacleData())
            if (entry.State == state) return entry.TailSetting;
        ADD_FAILURE() << "no record";
        return asset->TentacleData().front().TailSetting;
    }

    engine::Ptr<Tools::Tentacle> tentacle;
    engine::Ptr<TentaclesData> asset;
};

TEST_F(TentacleToolsTest, TheLabelNamesTheStateInGreenAndTheLastMadeIsTheInstance) {
    auto go = engine::GameObject::Create("StateLabel");
    auto text = go->AddComponent<engine::Text>();
    auto label = go->AddComponent<Tools::TentaclesStateUI>();
    SetField(*label, "_text", text);
    EXPECT_EQ(Tools::TentaclesStateUI::Instance(), label);
    label->ShowText(TentacleState::TargetEnemy);
    EXPECT_EQ(text->text(), "CurrentState: <color=green> TargetEnemy </color>");
    label->HideText();
    EXPECT_EQ(text->text(), "");
}

TEST_F(TentacleToolsTest, TheBridgeCopiesTheTailBothWaysButLeavesTheFourFieldsTheStatesSet) {
    auto bridge = engine::GameObject::Create("Bridge")->AddComponent<Tools::Test>();
    SetField(*bridge, "_tentacle", tentacle);
    SetField(*bridge, "data", asset);
    // The bridge keeps the tail apart from the tentacle, so it must be given the tail of this same
    // tentacle.
    SetField(*bridge, "tailAnimator", tentacle->Tail());
    engine::TailAnimator& tail = *tentacle->Tail();
    // A copy and not a reference: SetCurrentState writes into this record, and a reference would
    // compare the new values with themselves.
    const TentaclesData::TailSettingData before = Record(TentacleState::Eat);
    // The first two are ordinary parameters that should reach the asset. The other three belong to
    // the states and get values the record is unlikely to share, with the bool flipped, so that an
    // unwanted copy shows.
    tail.Slithery = 0.37f;
    tail.WavingRange = 2.5f;
    tail.IKMaxStretching = 0.9f;
    tail.LengthMultiplier = 3;
    tail.IKSelectiveChain = !before.IKSelectiveChain;

    // Copies from the tail into the Eat record and also turns the tentacle's own switching off,
    // which would otherwise replace the values being tuned.
    bridge->SetCurrentState(TentacleState::Eat);
    EXPECT_FALSE(tentacle->Auto);
    EXPECT_FALSE(bridge->IsAuto());
    const auto& eat = Record(TentacleState::Eat);
    EXPECT_FLOAT_EQ(eat.Slithery, 0.37f);
    EXPECT_FLOAT_EQ(eat.WavingRange, 2.5f);
    EXPECT_FLOAT_EQ(eat.IKMaxStretching, before.IKMaxStretching);
    EXPECT_FLOAT_EQ(eat.LengthMultiplier, before.LengthMultiplier);
    EXPECT_EQ(eat.IKSelectiveChain, before.IKSelectiveChain);

    const auto& idle = Record(TentacleState::Idle);
    // The other direction, from the Idle record to the tail. The stretch and length set by hand
    // above must survive it.
    bridge->SetParametrsForTail(TentacleState::Idle);
    EXPECT_FLOAT_EQ(tail.Slithery, idle.Slithery);
    EXPECT_FLOAT_EQ(tail.IKMaxStretching, 0.9f);
    EXPECT_FLOAT_EQ(tail.LengthMultiplier, 3);

    // The bridge has to go off and on again, because it is the enabling that gives Auto back.
    bridge->SetEnabled(false);
    bridge->SetEnabled(true);
    EXPECT_TRUE(tentacle->Auto) << "enabling hands the tentacle its own switching back";
    EXPECT_TRUE(bridge->IsAuto());
}

TEST_F(TentacleToolsTest, TheSkinSwitchDressesTheTentacleInOneSetAndWarnsOfASetItLacks) {
    using Quarn::Events::Components::CharacterSkinComponent;
    const auto skins = hero->TentaclesManager()->gameObject().GetComponent<CharacterSkinComponent>();
    ASSERT_TRUE(skins);
    auto tool = engine::GameObject::Create("SkinTool")->AddComponent<Tools::TentacleTool>();
    SetField(*tool, "characterSkinComponent", skins);
    SetField(*tool, "upgradeData", engine::Resources::Load<Gorvane::Upgrade::UpgradeData>("SO/UpgradeData"));
    SetField(*tool, "tentacle", tentacle);
    tool->ChsngeTentacles(3);  // a set with a sub mesh
    EXPECT_TRUE(skins->HasSkin(tentacle->SkinType()));
    EXPECT_EQ(skins->subSkins().size(), 1u);
    // Earlier calls may have logged warnings, so the count is taken here and just the increase is
    // checked: one for 99, past the last set, and one for -1, below the first.
    const int warnings = _log.Count(engine::LogType::Warning);
    tool->ChsngeTentacles(99);
    tool->ChsngeTentacles(-1);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), warnings + 2);
    EXPECT_TRUE(skins->HasSkin(tentacle->SkinType())) << "a missing set leaves the skin on";
}

}  // namespace
}  // namespace hero_test
