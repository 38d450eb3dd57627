/*
 * Covers how the hero's body puts items on and takes them off, saves them and brings them back
 * with their spells. The fixture fills the bucket of saved parts while the hero is not yet
 * initialised, because InitHero restores from it; derived fixtures choose nothing but the records.
 * Each test calls InitHero itself, after any change to the item table or to private fields that
 * the restore should see. Results are read from the body and its anchors, the hero's spell manager
 * and the bucket.
 */
#include "game/hero/body/BodyConstructor.h"

#include <any>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Renderer.h"
#include "framework/playerdata/ProfManager.h"
#include "game/common/LookToTarget.h"
#include "game/hero/body/OvveridePartAnchor.h"
#include "game/hero/body/SubUnitPart.h"
#include "game/hero/body/UnitPart.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/SavedItems.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/game/hero/spells/SpellsFixture.h"

namespace hero_test {
namespace {

using Gorvane::Merge::BodyItem;
using Gorvane::Merge::PlayerItemType;
using Gorvane::Merge::SavedBodyPart;
using Gorvane::Unit::OvveridePartAnchor;
using Gorvane::Unit::SubUnitPart;
using Gorvane::Unit::UnitPart;
using MainHero::BodyConstructor;
using Skin = Quarn::Events::Components::CharacterSkinComponent::SkinType;

class BodyConstructorTest : public HeroTest {
protected:
    // Initialize loads the profile from storage and drops what is only in memory, so the records
    // go into the bucket after it.
    void BeforeHero() override {
        RegisterRecordingSpell();
        Profile().Initialize();
        Bucket() = saved;
    }
    void SetUp() override {
        HeroTest::SetUp();
        body = Part<BodyConstructor>(*hero, "Model/Body");
        ASSERT_TRUE(body && body->BodyItemsData());
    }

    static HyperFramework::PlayerData::ProfManager& Profile() {
        return HyperFramework::PlayerData::ProfManager::Instance();
    }
    static engine::AnyList& Bucket() { return Profile().DataGameProgress.SavedData[UserDataSaved::PlayerBodyParts]; }
    static std::vector<std::string> Saved() {
        std::vector<std::string> out;
        for (const std::any& record : Bucket()) {
            // The pointer form of any_cast gives null for a record of another type, so such a
            // record is passed over instead of throwing.
            const auto* r = std::any_cast<SavedBodyPart>(&record);
            if (!r) continue;
            for (const auto& [family, level] : *r)
                out.push_back(EnemyTypeName(family) + " " + std::to_string(level));
        }
        return out;
    }
    // An item template of the table, as the lobby hands them over.
    static engine::Ptr<BodyItem> Item(const std::string& family, int number) {
        // Template numbers start at 1 where levels start at 0: Item("Hander", 2) loads
        // Merge/Items/Hander/Hander_2 and is worn as "Hander 1". A name without a resource gives
        // null.
        const auto go = engine::Resources::Load<engine::GameObject>("Merge/Items/" + family + "/" + family + "_" +
                                                                    std::to_string(number));
        return go ? go->GetComponent<BodyItem>() : nullptr;
    }
    std::vector<std::string> Worn() const {
        std::vector<std::string> out;
        for (const auto& item : body->BodyItems())
            out.push_back(EnemyTypeName(item->Type()) + " " + std::to_string(item->Level()));
        return out;
    }
    // The item table's spell for a family's level, made here as a template.
    engine::Ptr<RecordingSpell> GiveSpell(EnemyType family, int level, PlayerItemType slot) {
        auto spell = MakeSpell(EnemyTypeName(family) + "Spell", slot, MainHero::SpellAnchorType::None);
        // The table row itself is changed, so this has to come before InitHero, which restores the
        // saved items and takes their spells from the table. at() throws for a level the row does
        // not have.
        for (auto& row : body->BodyItemsData()->Data)
            if (row.ItemsType == family) row.ItemsData.at(static_cast<std::size_t>(level)).Spell = spell;
        return spell;
    }
    engine::Ptr<OvveridePartAnchor> Anchor(Skin slot) const { return body->GetAnchor(slot); }
    engine::Ptr<UnitPart> Default(std::string_view name) const { return Part<UnitPart>(*body, name); }
    // Counts the templates too, as they are recording spells standing in the scene like those made
    // from them.
    static std::size_t Spells() { return engine::FindObjectsOfType<RecordingSpell>().size(); }

    std::vector<std::any> saved;
    engine::Ptr<BodyConstructor> body;
};

TEST_F(BodyConstructorTest, ASecondItemOfAFamilyReplacesTheFirstAndTheSaveKeepsTheEquipOrder) {
    InitHero();
    body->SetItem(Item("Hander", 1));
    body->SetItem(Item("Jetpack", 1));
    // The first Hander leaves the front of the list and the second joins at the end, so the
    // jetpack comes first from here on.
    body->SetItem(Item("Hander", 2));
    body->SetItem(Item("Hander", 2));  // the same item again is not listed twice
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Jetpack 0", "Hander 1"}));
    body->SaveBodyItems();
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Jetpack 0", "Hander 1"}));

    // Taking everything off and saving empties the bucket, on disk too.
    body->UnattachedBodyPart(Item("Hander", 2));
    body->UnattachedBodyPart(Item("Jetpack", 1));
    body->SaveBodyItems();
    EXPECT_TRUE(Saved().empty());
    // This record exists in memory alone. Initialize reads the stored state back, so an empty
    // bucket afterwards proves both that the reload took place and that the emptied list had been
    // stored; otherwise the two items saved earlier would return.
    Bucket().emplace_back(SavedBodyPart{{EnemyType::Skull, 3}});
    Profile().Initialize();
    EXPECT_TRUE(Bucket().empty()) << "the emptied equipment was written";
}

class BodyRestoreTest : public BodyConstructorTest {
protected:
    // gtest runs the constructor before SetUp, so the records are there when BeforeHero copies
    // them into the bucket.
    BodyRestoreTest() {
        saved = {SavedBodyPart{{EnemyType::Hander, 1}}, SavedBodyPart{{EnemyType::Jetpack, 0}}};
    }
};

TEST_F(BodyRestoreTest, TheSavedItemsComeBackWithTheirSpellsOnceAndARevivePutsOnNothingAgain) {
    const auto handsSpell = GiveSpell(EnemyType::Hander, 1, PlayerItemType::Hands);
    const auto jetpackSpell = GiveSpell(EnemyType::Jetpack, 0, PlayerItemType::Back);
    InitHero();
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Hander 1", "Jetpack 0"}));
    const auto& spells = hero->SpellManager()->Spells();
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_EQ(spells[0]->GetComponent<RecordingSpell>()->calls, (std::vector<std::string>{"Init"}));
    EXPECT_EQ(spells[0]->transform().parent(), nullptr) << "a free spell stands alone";
    EXPECT_EQ(hero->SpellManager()->BodyItemsData().at(EnemyType::Hander), 1);
    // The jetpack hangs at the back anchor, and its hub went to the jetpack's spell alone.
    const auto jetpack = Anchor(Skin::torso)->Part();
    ASSERT_TRUE(jetpack);
    EXPECT_TRUE(jetpack->gameObject().activeInHierarchy());
    EXPECT_EQ(spells[1]->GetComponent<RecordingSpell>()->hubs,
              (std::vector<engine::Ptr<Quarn::Events::LESAggregator>>{jetpack->Aggregator()}));
    EXPECT_TRUE(spells[0]->GetComponent<RecordingSpell>()->hubs.empty());
    EXPECT_FALSE(Default("TorsoMesh")->gameObject().activeSelf());
    EXPECT_EQ(Spells(), 4u) << "two templates, two spells";
    // Noted before the death, so that parts attached a second time by the revive would show as a
    // larger count.
    const std::size_t parts = body->OverrideParts().size();

    hero->TakeDamage(1000);
    manager->RebornPlayer();
    EXPECT_TRUE(hero->IsReborn());
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Hander 1", "Jetpack 0"}));
    EXPECT_EQ(body->OverrideParts().size(), parts) << "the attached parts stay as they were";
    EXPECT_EQ(Anchor(Skin::torso)->Part(), jetpack);
    EXPECT_EQ(Spells(), 4u);
    EXPECT_EQ(hero->SpellManager()->Spells().size(), 2u);
    // Still one hub: a revive that put the items on again would have handed the jetpack's
    // aggregator over a second time.
    EXPECT_EQ(spells[1]->GetComponent<RecordingSpell>()->hubs.size(), 1u);
    EXPECT_TRUE(handsSpell && jetpackSpell);
}

// The spell manager hands a hub to the spell added last. The Hander is restored first and brings a
// spell, the jetpack follows with a hub but no spell, so without a guard the hub would end up with
// the hands' spell.
TEST_F(BodyRestoreTest, AnItemWithoutSpellHandsItsHubsToNoEarlierSpell) {
    const auto handsSpell = GiveSpell(EnemyType::Hander, 1, PlayerItemType::Hands);
    for (auto& row : body->BodyItemsData()->Data)  // the jetpack's own ring would be a second spell
        if (row.ItemsType == EnemyType::Jetpack) row.ItemsData.at(0).Spell = {};
    InitHero();
    ASSERT_EQ(hero->SpellManager()->Spells().size(), 1u);
    EXPECT_TRUE(hero->SpellManager()->Spells()[0]->GetComponent<RecordingSpell>()->hubs.empty())
        << "the jetpack's hub is not the hands' spell's";
    EXPECT_TRUE(Anchor(Skin::torso)->Part());
    EXPECT_TRUE(handsSpell);
}

class BodyBadSavesTest : public BodyConstructorTest {
protected:
    BodyBadSavesTest() {
        // Level 99 lies above the table, -1 below it, and the string is no SavedBodyPart. The one
        // usable record comes last, so it is reached only if the others do not end the restore.
        saved = {SavedBodyPart{{EnemyType::Hander, 99}}, SavedBodyPart{{EnemyType::Spider, -1}},
                 std::string("not an item"), SavedBodyPart{{EnemyType::Skull, 0}}};
    }
};

TEST_F(BodyBadSavesTest, SavesOutsideTheTableRestoreNothingAndTheRestStillComesBack) {
    InitHero();
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Skull 0"}));
    // A level outside the table is dropped without a warning, so three unusable records make one
    // warning.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1) << "the record of another kind";
}

TEST_F(BodyConstructorTest, AnEmptyBucketLeavesTheSpellManagerAsItWas) {
    const auto spells = Part<MainHero::AdditionalSpellManager>(*hero, "Spells");
    ASSERT_TRUE(spells);
    // Added before InitHero, so a restore that cleared the manager for an empty bucket would lose
    // this spell.
    spells->AddSpell(MakeSpell("Own", PlayerItemType::Head, MainHero::SpellAnchorType::None), EnemyType::Bat, 2);
    InitHero();
    EXPECT_EQ(spells->Spells().size(), 1u);
    EXPECT_TRUE(Worn().empty());
}

TEST_F(BodyConstructorTest, TakingAnItemOffBringsTheDefaultsBackAndTheAnchorLetsGoOfItsPart) {
    InitHero();
    const auto jetpack = Item("Jetpack", 1);
    body->SetItem(jetpack);
    const auto part = Anchor(Skin::torso)->Part();
    ASSERT_TRUE(part);
    const auto& skins = body->SkinComponent();
    EXPECT_FALSE(skins->HasSkin(Skin::torso)) << "the back shows the jetpack alone";
    const auto model = hero->LookToTarget()->ModelContainer();
    // Set by hand in place of a running lift; taking the jetpack off has to put the model back to
    // 0.
    model->transform().SetLocalPosition({0, 0.5f, 0});  // the jetpack's lift

    body->UnattachedBodyPart(jetpack);
    EXPECT_TRUE(Worn().empty());
    EXPECT_FALSE(part->gameObject().activeSelf());
    EXPECT_EQ(Anchor(Skin::torso)->Part(), nullptr) << "its animation overrides no longer apply";
    EXPECT_TRUE(skins->HasSkin(Skin::torso)) << "the default torso is worn again";
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0, 0, 0)) << "the jetpack let go of the model";
}

TEST_F(BodyConstructorTest, TakingOffWhereTheSlotHasNoDefaultHidesItsPartsAndAttachesNothing) {
    // With this list empty before InitHero, the slot has no default part to fall back on.
    SetField(*body, "_usingBodyParts", std::vector<engine::Ptr<UnitPart>>{});
    InitHero();
    const auto jetpack = Item("Jetpack", 1);
    body->SetItem(jetpack);
    const auto part = Anchor(Skin::torso)->Part();
    ASSERT_TRUE(part);
    body->UnattachedBodyPart(jetpack);
    EXPECT_FALSE(part->gameObject().activeSelf());
    EXPECT_EQ(Anchor(Skin::torso)->Part(), nullptr);
    // A part taken off is hidden and kept, so the list still holds the jetpack's one part.
    EXPECT_EQ(body->OverrideParts().size(), 1u) << "nothing new was made";
}

TEST_F(BodyConstructorTest, ASkinSlotHoldsOneSubPartHoweverOftenItsPartsComeAndGo) {
    InitHero();
    // Two re-skinning parts of the head, each bringing a sub part hung on the head bone.
    auto bone = engine::GameObject::Create("Head");
    const auto skin = engine::Resources::Load<engine::GameObject>("Hero/Skins/Grubnik_head");
    ASSERT_TRUE(skin);
    // The parts are built by hand, with the mesh borrowed from a loaded skin. Their parent
    // transform is a loose object called Head; the sub parts are looked for below the body's own
    // anchor of that name.
    auto makePart = [&](const std::string& name) {
        auto sub = engine::GameObject::Create(name + "Sub")->AddComponent<SubUnitPart>();
        auto part = engine::GameObject::Create(name)->AddComponent<UnitPart>();
        SetField(*part, "_playerItemType", PlayerItemType::Head);
        SetField(*part, "_skinType", Skin::head);
        SetField(*part, "_skinnedMesh", skin->GetComponent<engine::SkinnedMeshRenderer>());
        SetField(*part, "_useSubPart", true);
        SetField(*part, "_subPart", sub);
        SetField(*part, "_subPartParent", engine::Ptr<engine::Transform>(&bone->transform()));
        return part;
    };
    const auto a = makePart("A");
    const auto b = makePart("B");
    const auto headBone = body->GetSubPartAnchor("Head");
    ASSERT_TRUE(headBone);
    // Hidden sub parts may stay below the bone, so only active ones count.
    auto activeSubs = [&] {
        int n = 0;
        for (const engine::Transform* child : headBone->children())
            n += child->gameObject().GetComponent<SubUnitPart>() && child->gameObject().activeSelf();
        return n;
    };
    body->SetBodyPart({a});
    body->SetBodyPart({b});
    body->SetBodyPart({a});
    body->SetBodyPart({a, b});
    EXPECT_EQ(activeSubs(), 1);
    EXPECT_EQ(_log.Problems(), 0);

    // Taking off an item of those parts leaves no sub part on the head.
    const auto item = Item("Grubnik", 1);
    // The item is given both test parts, so putting it on and taking it off works on the same head
    // slot.
    SetField(*item, "_unitParts", std::vector<engine::Ptr<UnitPart>>{a, b});
    body->SetItem(item);
    body->UnattachedBodyPart(item);
    EXPECT_EQ(activeSubs(), 0);
}

TEST_F(BodyConstructorTest, ASelectedSkinSetDressesTheWholeModelAndAnUnknownSetChangesNothing) {
    InitHero();
    const auto& skins = body->SkinComponent();
    Services::CallOnSelectSkin(1);
    for (const Skin slot : {Skin::head, Skin::legs, Skin::hand_left, Skin::hand_right})
        EXPECT_TRUE(skins->HasSkin(slot));
    // Set 0 brings no left hand, so one still worn would be left over from set 1.
    Services::CallOnSelectSkin(0);
    EXPECT_TRUE(skins->HasSkin(Skin::head));
    EXPECT_FALSE(skins->HasSkin(Skin::hand_left)) << "the set before is taken off first";
    // Clearing the log here leaves the unknown set as the one source of the warning counted below.
    _log.Clear();
    Services::CallOnSelectSkin(7);
    EXPECT_TRUE(skins->HasSkin(Skin::legs));
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace hero_test
