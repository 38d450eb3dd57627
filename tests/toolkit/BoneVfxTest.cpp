/*
 * Drives a character's effect component through animation events and direct hit calls, then checks
 * which bone was used, where the effect hangs and what was logged. The fixture builds a hero with
 * five bones and four effect templates and activates it only when these are in place. Send plays
 * the part of an animation clip, and Spawned counts the copies made from one template.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitWindowTypes.h"
#include "toolkit/pools/RawFXPool.h"
#include "toolkit/skins/CharacterVFXComponent.h"

namespace Quarn::Events::Components {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Transform;

class BoneVfxTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterToolkitSkinsAndWindowsTypes();
        _hero = GameObject::Create("Hero");
        // The hero stays inactive while its slots are filled, so the component doesn't become
        // active with empty bones or templates.
        _hero->SetActive(false);
        _vfx = _hero->AddComponent<CharacterVFXComponent>();
        Ptr<Transform>* slots[] = {&_vfx->lHand, &_vfx->rHand, &_vfx->lLeg, &_vfx->rLeg, &_vfx->charRoot};
        int i = 0;
        for (auto* slot : slots) {
            auto bone = GameObject::Create("Bone" + std::to_string(i));
            bone->transform().SetParent(Ptr<Transform>(_hero->transform()));
            // Each bone gets its own x, so comparing positions tells them apart: rLeg is the
            // fourth slot and stands at (3, 1, 0).
            bone->transform().SetPosition({static_cast<float>(i), 1, 0});
            *slot = Ptr<Transform>(bone->transform());
            ++i;
        }
        for (int k = 0; k < 4; ++k) {
            auto fx = GameObject::Create("Fx" + std::to_string(k));
            _vfx->particles.push_back(fx->AddComponent<engine::ParticleSystem>());
        }
        _hero->SetActive(true);
    }
    bool Send(const std::string& bone, int effect, float attach) {
        engine::AnimationEvent e;
        e.functionName = "_spawnVFX";
        e.stringParameter = bone;
        e.intParameter = effect;
        e.floatParameter = attach;
        return engine::AnimationEvents::Send(*_hero, e);
    }
    // Counts by name prefix, so copies with a suffix are included. With two copies of Fx2 the loop
    // finds three systems and the result is 2; the template must still exist, or the count is one
    // too low.
    int Spawned(const std::string& name) const {
        int n = 0;
        for (const auto& ps : engine::FindObjectsOfType<engine::ParticleSystem>())
            n += ps->gameObject().name().rfind(name, 0) == 0;
        return n - 1;  // less the template
    }

    Ptr<GameObject> _hero;
    Ptr<CharacterVFXComponent> _vfx;
};

TEST_F(BoneVfxTest, EventSpawnsTheEffectAtTheBoneAndAttachesOnOne) {
    // "R_Leg" here and "RLeg" below must both lead to the same bone. A float parameter of 1
    // attaches the effect to it, while 0.5 does not.
    ASSERT_TRUE(Send("R_Leg", 2, 1.0f));
    EXPECT_EQ(_vfx->LastSpawnFXBone(), _vfx->rLeg);
    ASSERT_EQ(_vfx->rLeg->childCount(), 1);
    auto fx = _vfx->rLeg->GetChild(0);
    EXPECT_EQ(fx->position(), _vfx->rLeg->position());
    EXPECT_NE(fx->gameObject().GetComponent<engine::ParticleSystem>(), nullptr);

    ASSERT_TRUE(Send("RLeg", 2, 0.5f));  // same effect, left in the world
    EXPECT_EQ(_vfx->rLeg->childCount(), 1);
    EXPECT_EQ(Spawned("Fx2"), 2);
    // Both came from the shared effect pool; the one left in the world stays under it.
    EXPECT_EQ(Quarn::Pool::RawFXPool::Instance()->ActiveCount(), 2);
    EXPECT_EQ(Quarn::Pool::RawFXPool::Instance()->transform().childCount(), 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(BoneVfxTest, BadBoneOrEffectWarnsAndSpawnsNothing) {
    // An unknown bone name ends up as index -1, which is what the warning prints.
    Send("Head", 1, 1.0f);
    EXPECT_TRUE(_log.Contains("Can't run FX, because boneID:-1 is out of arrays bounds"));
    Send("lhand", 1, 1.0f);  // names are case-sensitive
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 2);
    Send("Head", 5, 1.0f);  // the effect is checked first
    EXPECT_TRUE(_log.Contains("Can't run FX, because effectID:5 is out of arrays bounds"));
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 3);
    EXPECT_EQ(Spawned("Fx1"), 0);
    EXPECT_EQ(_vfx->LastSpawnFXBone(), nullptr);
}

TEST_F(BoneVfxTest, MissingBoneOrTemplateSpawnsNothingSilently) {
    // The step comes before the event so that the bone is really gone when the effect asks for it.
    engine::Destroy(Ptr<GameObject>(_vfx->lHand->gameObject()));
    Step();
    Send("L_Hand", 0, 0);
    // Index 3 is in range but its template is empty; unlike an index out of range, this must not
    // warn.
    _vfx->particles[3] = nullptr;
    Send("CharRoot", 3, 0);
    EXPECT_EQ(_log.Problems(), 0);
    EXPECT_EQ(Spawned("Fx0"), 0);
    EXPECT_EQ(_vfx->LastSpawnFXBone(), nullptr);
}

TEST_F(BoneVfxTest, HitEffectRunsOnlyOnceStored) {
    // Without a stored hit the call must do nothing, so no spawn bone is recorded.
    _vfx->OnRunHitVFX();
    EXPECT_EQ(_vfx->LastSpawnFXBone(), nullptr);
    _vfx->SetHitVFX({static_cast<int>(CharacterVFXComponent::Bones::LHand), 1, false});
    // Storing the hit already resolves its bone, before any effect has run.
    EXPECT_EQ(_vfx->LastHitFXBone(), _vfx->lHand);
    _vfx->OnRunHitVFX();
    EXPECT_EQ(_vfx->LastSpawnFXBone(), _vfx->lHand);
}

}  // namespace
}  // namespace Quarn::Events::Components
