/*
 * Plays enemies through hits, deaths, splits and target marking in a stepped level, and checks
 * health, bars, rewards and wave counts. Most tests add a wave, change enemy fields before
 * StartZone, which sets the wave up from them, and then call Fight so that the enemies appear.
 * Damage goes in through TakeDamage, and the outcome is read from the wave's list, the HUD bars
 * and the token store. The list loses the dead and gains the descendants of a split, so a test
 * either keeps a pointer from before the kill or reads the index afresh.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Area.h"
#include "game/enemies/DividingMonster.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/TargetCircle.h"
#include "game/hero/DamageText.h"
#include "game/hero/DamageTextManager.h"
#include "game/hero/UnitHealth.h"
#include "game/level/EnemyIndicator.h"
#include "game/level/settings/UniqueEnemyData.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Merge::GridType;
using Gorvane::Unit::Characters::TargetCircle;

// A type that was never paid has no entry and reads as 0, so tests can compare without checking
// for it first.
int TempTokens(GridType type) {
    const auto& temp = Gorvane::GameEconomy::Instance()->GridTokens()->GetTempTokens();
    const auto it = temp.find(type);
    return it == temp.end() ? 0 : it->second;
}

std::vector<std::string> ShownNumbers(const Enemy& enemy) {
    std::vector<std::string> shown;
    // The list also holds texts that are not on show, so those are left out.
    for (const auto& text : enemy.EnemyHealth()->DamageTextManager()->TextObjects())
        if (text->IsShow()) shown.push_back(text->GetComponent<engine::Text>()->text());
    return shown;
}

TEST_F(EnemyTest, ManyHitsInOneStepKillOnceAndALaterHitDoesNothing) {
    // The second enemy keeps the wave from emptying when the first one dies.
    auto wave = AddWave({{"Enemies/UniqueReward", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 3}}});
    // Held from before the kill: death takes the enemy out of the list, and index 0 then names the
    // other one.
    const auto enemy = wave->Enemies()[0];
    StartZone();
    Fight();
    ASSERT_TRUE(enemy->gameObject().activeSelf());
    // No step runs between the hits, so the ones after the killing blow reach an enemy that died
    // in the same step. If each hit paid the reward, there would be 25 tokens in place of 5.
    for (int i = 0; i < 5; ++i)
        enemy->TakeDamage(200);
    EXPECT_TRUE(enemy->IsNeutralize());
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_EQ(wave->Enemies().size(), 1u);
    EXPECT_EQ(waveBar->DeathEnemies(), 1);
    EXPECT_EQ(TempTokens(GridType::Plants), 5) << "the unique reward is paid once";
    ASSERT_EQ(coins->PendingRewards().size(), 1u) << "its tokens drop where it fell";
    EXPECT_EQ(coins->PendingRewards()[0].Count, 5);
    // The body left the dead enemy and plays its death.
    const auto enemyBody = enemy->EnemyBody();
    // The dead enemy's object is switched off, which would hide its children too, so the body must
    // hang free of it for the effect to be seen.
    EXPECT_EQ(enemyBody->transform().parent(), nullptr);
    EXPECT_TRUE(enemyBody->transform().Find("DeathFx")->gameObject().activeSelf());
    EXPECT_FALSE(enemyBody->transform().Find("Model")->gameObject().activeSelf());

    Step();
    // The baseline for the late hit, which must add no number, no death and no token.
    const auto numbers = enemy->EnemyHealth()->DamageTextManager()->TextObjects().size();
    enemy->TakeDamage(50);
    EXPECT_EQ(enemy->EnemyHealth()->DamageTextManager()->TextObjects().size(), numbers);
    EXPECT_EQ(waveBar->DeathEnemies(), 1);
    EXPECT_EQ(TempTokens(GridType::Plants), 5);
}

TEST_F(EnemyTest, AnOverkillShowsTheWholeHitAndStopsTheBarAtZero) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 3}}});
    const auto enemy = wave->Enemies()[0];
    // Set before StartZone, because the live health is made from this value at set-up.
    SetField(*enemy, "_healthValue", 30.0f);
    StartZone();
    Fight();
    enemy->TakeDamage(50);
    // The number shows the full 50 although 30 were left, while the health ends at 0 and not at
    // -20.
    EXPECT_EQ(ShownNumbers(*enemy), (std::vector<std::string>{"-50"}));
    EXPECT_EQ(enemy->EnemyHealth()->HealthValue(), 0.0f);
    EXPECT_EQ(enemy->EnemyHealth()->UnitHealth()->FrontImage()->fillAmount(), 0.0f);
    EXPECT_TRUE(enemy->IsNeutralize());
}

TEST_F(EnemyTest, ABossWaveHitMovesOnlyTheBossBarAndAnOverkillTakesWhatWasLeft) {
    auto wave = AddWave({{"Enemies/Boss", {10, 0, 3}}});
    const auto boss = wave->Enemies()[0];
    StartZone();
    EXPECT_TRUE(wave->BossWave());
    EXPECT_FALSE(boss->EnemyHealth()->UnitHealth()->gameObject().activeSelf()) << "no bar of its own";
    Fight();
    // The bar holds the whole split from the start: the boss with 1000, two children with 100 and
    // six grandchildren with 30 make 1380.
    EXPECT_FLOAT_EQ(bossBar->StartValue(), 1000 + 2 * 100 + 2 * 3 * 30);
    boss->TakeDamage(400);
    EXPECT_FLOAT_EQ(bossBar->CurrentValue(), 980);
    EXPECT_FALSE(boss->EnemyHealth()->DamageTextManager()->gameObject().activeSelf())
        << "no numbers of its own";
    boss->TakeDamage(5000);  // 600 were left
    // The bar loses the 600 the boss had left, not the 5000 of the hit: 980 - 600 = 380, which is
    // 2 * 100 + 6 * 30 for the descendants.
    EXPECT_FLOAT_EQ(bossBar->CurrentValue(), 380) << "the split generations are still to come";
    EXPECT_TRUE(boss->IsNeutralize());
    ASSERT_EQ(wave->Enemies().size(), 2u);
    // A child has 100, so a hit of 1000 takes 100 off the bar: 380 - 100 = 280.
    wave->Enemies()[0]->TakeDamage(1000);
    EXPECT_FLOAT_EQ(bossBar->CurrentValue(), 280);
}

TEST_F(EnemyTest, ABossWithAUniqueRewardIsAPlainBoss) {
    auto wave = AddWave({{"Enemies/Boss", {10, 0, 3}}});
    const auto boss = wave->Enemies()[0];
    SetField(*boss, "_isUniqueReward", true);
    SetField(*boss, "_uniqueRewards",
             std::vector<Gorvane::Unit::Characters::UniqueReward>{{GridType::Plants, 4}});
    // Without its splitter the boss leaves no descendants, so its death is the end of the wave and
    // any reward would have to come from the boss itself.
    SetField(*boss, "_dividingMonster", engine::Ptr<Gorvane::Unit::Characters::DividingMonster>());
    StartZone();
    // The flag was set above, so set-up must have cleared it for a boss.
    EXPECT_FALSE(boss->IsUniqueReward());
    EXPECT_NE(boss->TargetCircle()->UniqueColor(),
              Gorvane::UniqueDataManager::Instance()->UniqueEnemyData()->CircleTargetColor());
    Fight();
    boss->TakeDamage(2000);
    EXPECT_TRUE(boss->IsNeutralize());
    EXPECT_EQ(TempTokens(GridType::Plants), 0);
}

TEST_F(EnemyTest, SplitsGiveTwoChildrenThenThreeGrandchildrenEachAndTheWaveEmptiesLast) {
    auto wave = AddWave({{"Enemies/Splitting", {10, 0, 3}}});
    StartZone();
    Fight();
    // Looks the enemy up at call time, since the list changes with each death. The damage is far
    // above any health in this split.
    auto kill = [&](std::size_t index) { wave->Enemies()[index]->TakeDamage(10000); };
    kill(0);
    ASSERT_EQ(wave->Enemies().size(), 2u);
    for (const auto& child : wave->Enemies()) {
        EXPECT_EQ(child->DescendantIndex(), 0);
        EXPECT_FLOAT_EQ(child->EnemyHealth()->HealthValue(), 100);
        EXPECT_TRUE(child->gameObject().activeInHierarchy());
        EXPECT_TRUE(child->MainCollider()->enabled()) << "spawned";
        EXPECT_EQ(child->BehaviourController()->playerHero(), hero);
        EXPECT_FALSE(child->DividingMonster()) << "a descendant never splits as a main enemy";
    }
    kill(0);
    // One of the two children died and left three of its own: 2 - 1 + 3 = 4.
    ASSERT_EQ(wave->Enemies().size(), 4u);
    // New descendants join behind those already in the list, so the surviving child has moved to
    // the front.
    kill(0);  // the second child
    ASSERT_EQ(wave->Enemies().size(), 6u);
    for (const auto& grandchild : wave->Enemies()) {
        EXPECT_EQ(grandchild->DescendantIndex(), 1);
        EXPECT_FLOAT_EQ(grandchild->EnemyHealth()->HealthValue(), 30);
    }
    // Descendants count towards the wave's total, so the indicator covers nine enemies and not the
    // one that was placed.
    EXPECT_EQ(waveBar->AllEnemies(), 1 + 2 + 6);
    for (int left = 6; left > 0; --left) {
        // Checked before each kill: the wave may not count as complete while even one grandchild
        // lives.
        EXPECT_EQ(zone->WavesCompleteCount(), 0) << left;
        kill(0);
    }
    EXPECT_TRUE(wave->Enemies().empty());
    EXPECT_EQ(zone->WavesCompleteCount(), 1);
    EXPECT_EQ(waveBar->DeathEnemies(), 9);
}

// The split's descendants are built asleep when the splitter is set up and woken where their parent
// fell; one of them gone before its turn is built then, and the splitter takes the rest with it.
TEST_F(EnemyTest, ASplitterWakesTheDescendantsItBuiltAtSetUpAndBuildsOnlyWhatIsGone) {
    auto wave = AddWave({{"Enemies/Splitting", {10, 0, 3}}});
    const auto main = wave->Enemies()[0];
    StartZone();
    Fight();
    const auto splitter = main->DividingMonster();
    ASSERT_TRUE(splitter);
    // Copied, because waking the descendants empties the splitter's own lists.
    const std::vector<engine::Ptr<Enemy>> children = splitter->Stock(0);
    std::vector<engine::Ptr<Enemy>> grandchildren = splitter->Stock(1);
    ASSERT_EQ(children.size(), 2u);
    // The second generation is stocked for both children at once: 2 * 3.
    ASSERT_EQ(grandchildren.size(), 6u);
    // Generations are numbered from 0, and an index outside them gives an empty list.
    EXPECT_TRUE(splitter->Stock(2).empty());
    EXPECT_TRUE(splitter->Stock(-1).empty());
    for (const auto& copy : grandchildren)
        EXPECT_FALSE(copy->gameObject().activeInHierarchy());
    // Stands for a descendant lost before its turn. It goes at once, so the split below already
    // finds it missing.
    engine::DestroyImmediate(&grandchildren.front()->gameObject());

    main->TakeDamage(10000);
    ASSERT_EQ(wave->Enemies().size(), 2u);
    for (const auto& child : wave->Enemies()) {
        // Compared as objects: the children in the wave are the ones built at set-up.
        EXPECT_NE(std::find(children.begin(), children.end(), child), children.end());
        EXPECT_TRUE(child->gameObject().activeInHierarchy());
    }
    EXPECT_TRUE(splitter->Stock(0).empty());
    wave->Enemies()[0]->TakeDamage(10000);
    wave->Enemies()[0]->TakeDamage(10000);
    ASSERT_EQ(wave->Enemies().size(), 6u) << "the missing one is built";
    int woken = 0;
    for (const auto& grandchild : wave->Enemies())
        woken += std::find(grandchildren.begin(), grandchildren.end(), grandchild) != grandchildren.end();
    // Six grandchildren are in the wave and five of them come from the stock. The sixth is new,
    // and the destroyed entry matches nobody.
    EXPECT_EQ(woken, 5);

    // A splitter that goes before its split leaves no sleeping descendant behind.
    const auto second = MakeEnemy("Enemies/Splitting", {-10, 0, 3});
    const auto unused = second->DividingMonster();
    ASSERT_TRUE(unused);
    // This enemy belongs to no wave, so the splitter is set up by hand to fill its stock.
    unused->Init(second);
    grandchildren = unused->Stock(1);
    ASSERT_EQ(grandchildren.size(), 6u);
    engine::Destroy(&second->gameObject());
    // Destroy takes effect at the end of the frame, so a step must pass before the pointers read
    // as empty.
    Step();
    for (const auto& copy : grandchildren)
        EXPECT_FALSE(copy);
}

TEST_F(EnemyTest, TheHitFlashFallsFrom075ToZeroIn005sAndASecondHitDoesNotRestartIt) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}});
    const auto enemy = wave->Enemies()[0];
    StartZone();
    Fight();
    enemy->TakeDamage(1);
    EXPECT_FLOAT_EQ(Flick(*enemy), 0.75f);
    EXPECT_TRUE(enemy->IsFlashing());
    Step(1, 0.02f);
    // The fall is linear: after 0.02 s of 0.05 s the value is 0.75 * 0.6 = 0.45.
    EXPECT_NEAR(Flick(*enemy), 0.75f * (1 - 0.02f / 0.05f), 1e-5f);
    enemy->TakeDamage(1);  // within the flash: no restart
    Step(1, 0.02f);
    // At 0.04 s the first flash is down to 0.15. A restart by the second hit would give 0.45
    // again.
    EXPECT_NEAR(Flick(*enemy), 0.75f * (1 - 0.04f / 0.05f), 1e-5f);
    Step(1, 0.02f);
    EXPECT_EQ(Flick(*enemy), 0.0f);
    // Now 0.06 s have passed: the fall ended at 0.05 s, and the rest lasts until 0.075 s.
    EXPECT_TRUE(enemy->IsFlashing()) << "it rests 0.025 s before the next flash";
    // This brings the time to 0.1 s, past the rest, so the next hit may flash again.
    Step(2, 0.02f);
    EXPECT_FALSE(enemy->IsFlashing());
    enemy->TakeDamage(1);
    EXPECT_FLOAT_EQ(Flick(*enemy), 0.75f);
}

TEST_F(EnemyTest, OnlyTheHerosTargetShowsItsRingWithAPopAndItsBar) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}, {"Enemies/Melee", {-10, 0, 3}}});
    const auto a = wave->Enemies()[0], b = wave->Enemies()[1];
    // An empty behaviour keeps the enemies from moving, so the distances that decide the hero's
    // target stay as placed.
    for (const auto& e : wave->Enemies())  // they stand where they are
        SetField(*e, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>());
    StartZone();
    Fight();
    Wait(0.3f);
    auto mix = [](const Enemy& e) {
        return e.TargetCircle()->GetComponent<engine::MeshRenderer>()->material()->GetFloat(
            TargetCircle::kMixProperty);
    };
    auto barAlpha = [](const Enemy& e) { return e.EnemyHealth()->UnitHealth()->FrontImage()->alpha(); };
    // The hero at (2, 0, 3) aims at the nearer one.
    EXPECT_TRUE(a->TargetCircle()->IsActive());
    EXPECT_FALSE(b->TargetCircle()->IsActive());
    EXPECT_EQ(mix(*a), 1.0f);
    EXPECT_EQ(mix(*b), 0.0f);
    // The hero names its target every 0.2 s, each time fading the bars again.
    EXPECT_NEAR(barAlpha(*a), 1, 0.01f);
    EXPECT_NEAR(barAlpha(*b), 0, 0.01f);

    // The ring's size at rest, taken while this enemy is not the target, to compare the pop with.
    const float ringScale = b->TargetCircle()->transform().localScale().x;
    hero->transform().SetPosition({-8, 0, 3});
    // Stops at the step that switches the ring on, because the pop is brief and a fixed wait could
    // miss it.
    for (int i = 0; i < 30 && !b->TargetCircle()->IsActive(); ++i)
        Step();
    ASSERT_TRUE(b->TargetCircle()->IsActive());
    EXPECT_FALSE(a->TargetCircle()->IsActive());
    EXPECT_GT(b->TargetCircle()->transform().localScale().x, ringScale) << "the pop";
    Wait(0.4f);
    EXPECT_NEAR(b->TargetCircle()->transform().localScale().x, ringScale, 1e-4f);
    EXPECT_EQ(mix(*a), 0.0f);
    EXPECT_EQ(mix(*b), 1.0f);
    EXPECT_NEAR(barAlpha(*a), 0, 0.01f);
    EXPECT_NEAR(barAlpha(*b), 1, 0.01f);

    // An enemy that hid its own bar keeps it hidden when it is chosen again.
    a->HideProgressBar(true);
    hero->transform().SetPosition({8, 0, 3});
    // The hero is 2 from the first enemy and 18 from the second, so the target changes back. The
    // ring returns but the bar does not: hiding the bar must outlast the choice of target.
    Wait(0.5f);
    EXPECT_TRUE(a->TargetCircle()->IsActive());
    EXPECT_NEAR(barAlpha(*a), 0, 0.01f);
}

TEST_F(EnemyTest, AUniqueEnemyWearsTheUniqueLook) {
    auto wave = AddWave({{"Enemies/UniqueReward", {10, 0, 3}}});
    const auto enemy = wave->Enemies()[0];
    StartZone();
    const auto data = Gorvane::UniqueDataManager::Instance()->UniqueEnemyData();
    EXPECT_EQ(enemy->TargetCircle()->UniqueColor(), data->CircleTargetColor());
    const auto ring = enemy->TargetCircle()->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(ring->GetColor("_AColor"), data->CircleTargetColor());
    EXPECT_EQ(ring->GetColor("_BColor"), data->CircleTargetColor());
    EXPECT_TRUE(enemy->EnemyHealth()->UnitHealth()->IsUnique());
    Fight();  // hidden until then, the effect plays again when the enemy appears
    // The argument includes switched-off objects, so an effect that failed to wake is still found
    // and then fails the isPlaying check.
    const auto fx = enemy->GetComponentsInChildren<engine::ParticleSystem>(true);
    bool found = false;
    for (const auto& p : fx)
        if (p->transform().parent().get() == &enemy->transform()) {
            found = true;
            EXPECT_EQ(p->transform().localPosition(), engine::Vec3::zero);
            EXPECT_TRUE(p->isPlaying());
        }
    EXPECT_TRUE(found) << "the unique effect sits on the enemy";
}

TEST_F(EnemyTest, AnEnemyWithoutItsCompanionsWarnsAndStillDiesOnce) {
    auto go = engine::GameObject::Create("Bare");
    auto enemy = go->AddComponent<Enemy>();
    SetField(*enemy, "_healthValue", 10.0f);
    // Neither a wave nor health, controller or animator is given, so set-up has to go on with
    // warnings.
    enemy->Init(nullptr);
    EXPECT_GE(_log.Count(engine::LogType::Warning), 2);
    enemy->Spawn();
    // NaN compares false with every number, so a hit like this could slip through a plain range
    // check. It must not neutralise the enemy.
    enemy->TakeDamage(std::numeric_limits<float>::quiet_NaN());
    enemy->TakeDamage(50);  // without a health nothing counts the hit
    EXPECT_FALSE(enemy->IsNeutralize());
    enemy->Neutralize();
    // The second call must find the enemy already neutralised and change nothing.
    enemy->Neutralize();
    EXPECT_TRUE(enemy->IsNeutralize());
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EnemyTest, ScalingChangesTheLiveHealthNotTheConfiguredOne) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}});
    const auto enemy = wave->Enemies()[0];
    StartZone();
    enemy->SetNewHealthValue(1.5f);
    EXPECT_FLOAT_EQ(enemy->EnemyHealth()->HealthValue(), 150);
    // The start value is scaled along with the live one, so the enemy still has full health: 150
    // of 150.
    EXPECT_FLOAT_EQ(enemy->EnemyHealth()->StartHealthValue(), 150);
    EXPECT_FLOAT_EQ(enemy->HealthValue(), 100);
    Fight();  // the zone's ratio is the level's, 1 here
    // The ratio is applied to the configured 100 and not to the live 150, so calls replace one
    // another and do not multiply.
    EXPECT_FLOAT_EQ(enemy->EnemyHealth()->HealthValue(), 100);
    EXPECT_TRUE(enemy->Indicator());
}

TEST_F(EnemyTest, TheDiscUnderAnEnemyTellsWhetherTheHerosPowerIsAboveItsHealth) {
    auto wave = AddWave({{"Enemies/Melee", {10, 0, 3}}});
    StartZone();
    Fight();
    const auto disc =
        wave->Enemies()[0]->transform().Find("Area")->gameObject().GetComponent<engine::MeshRenderer>();
    ::Services::CallOnUpdatePlayerPower(99);
    // Kept as a value, so the next power update cannot change it before the two colours are
    // compared.
    const engine::Color danger = disc->material()->GetColor(Gorvane::Unit::Characters::Area::kColorProperty);
    ::Services::CallOnUpdatePlayerPower(100);
    // The colour changes at equality: a power of 99 against a health of 100 gives one colour, a
    // power of 100 the other.
    const engine::Color safe = disc->material()->GetColor(Gorvane::Unit::Characters::Area::kColorProperty);
    EXPECT_NE(danger, safe);
    EXPECT_FLOAT_EQ(safe.g, 0xE0 / 255.0f);
}

}  // namespace
}  // namespace enemy_test
