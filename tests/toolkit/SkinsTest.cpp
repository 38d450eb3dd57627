/*
 * Equips skins on a small character and checks which renderers, bones, layers and log lines
 * result. The fixture builds a rig with default meshes, and a skin template brings bones of its
 * own with the same names, so a test can tell whether the equipped copy was bound to the
 * character's bones by name. Main skins replace the default mesh of a slot, while sub skins are
 * kept in a separate list beside it. Checks on removed skins come after a Step(), once the objects
 * are gone. The last test runs the same kind of checks on the generic component, whose slots come
 * from an enum.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "toolkit/skins/CharacterSkinComponent.h"
#include "toolkit/skins/ModelSkinComponent.h"

namespace Quarn::Events::Components {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using Slot = CharacterSkinComponent::SkinType;

// A character with a two-bone skeleton and default meshes on the head and the torso.
class SkinsTest : public engine::testing::EngineTest {
protected:
    // The hero stays inactive while its component and default meshes are put in place, because
    // activation is what reads them. Activating it earlier would build the bone map from an empty
    // list.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterRenderTypes();
        _hero = GameObject::Create("Hero");
        _hero->SetActive(false);
        auto body = GameObject::Create("Body");
        // Both default meshes hang under Body, so equipped skins are expected there too, and
        // ChildrenNamed counts them there.
        body->transform().SetParent(Ptr<Transform>(_hero->transform()));
        _hips = Bone("Hips", _hero);
        _spine = Bone("Spine", _hips->gameObject());
        _skins = _hero->AddComponent<CharacterSkinComponent>();
        _skins->defaultSkinRenderers.resize(CharacterSkinComponent::kSlotCount);
        _head = Mesh("DefaultHead", body, {_hips, _spine});
        _torso = Mesh("DefaultTorso", body, {_hips});
        _skins->defaultSkinRenderers[static_cast<int>(Slot::head)] = _head;
        _skins->defaultSkinRenderers[static_cast<int>(Slot::torso)] = _torso;
        _hero->SetActive(true);  // creation builds the bone map
    }

    static Ptr<Transform> Bone(const std::string& name, const Ptr<GameObject>& parent) {
        auto go = GameObject::Create(name);
        go->transform().SetParent(Ptr<Transform>(parent->transform()));
        return Ptr<Transform>(go->transform());
    }
    static Ptr<Transform> Bone(const std::string& name, GameObject& parent) {
        return Bone(name, Ptr<GameObject>(parent));
    }
    // Makes a renderer on its own object, below the parent if there is one. The first bone becomes
    // the root bone, or none if the list is empty: {_hips, _spine} gives _hips.
    static Ptr<SkinnedMeshRenderer> Mesh(const std::string& name, const Ptr<GameObject>& parent,
                                         std::vector<Ptr<Transform>> bones) {
        auto go = GameObject::Create(name);
        if (parent) go->transform().SetParent(Ptr<Transform>(parent->transform()));
        auto r = go->AddComponent<SkinnedMeshRenderer>();
        r->SetBones(std::move(bones));
        r->SetRootBone(r->bones().empty() ? Ptr<Transform>{} : r->bones().front());
        // These bounds are set by hand so that a skin which takes them over from the default mesh
        // can be told from one that keeps its own.
        r->SetLocalBounds({{0, 1, 0}, {2, 2, 2}});
        return r;
    }
    // A skin template with its own copy of the named bones.
    static Ptr<SkinnedMeshRenderer> SkinTemplate(const std::string& name,
                                                 const std::vector<std::string>& boneNames) {
        // The template's bones are new objects that merely share names with the character's. No
        // root bone or bounds are set, so whatever an equipped skin has of these must come from
        // the slot's default mesh.
        auto root = GameObject::Create(name);
        std::vector<Ptr<Transform>> bones;
        for (const auto& b : boneNames)
            bones.push_back(Bone(b, root));
        auto r = root->AddComponent<SkinnedMeshRenderer>();
        r->SetBones(bones);
        return r;
    }
    // Counts living siblings of the default head, itself included, whose name starts with the
    // prefix. A match at position 0 is what makes rfind a starts-with test, so "Helmet" counts
    // both HelmetA and HelmetB.
    int ChildrenNamed(const std::string& prefix) const {
        int n = 0;
        for (Transform* c : _head->transform().parent()->children())
            n += c->gameObject().name().rfind(prefix, 0) == 0 && c->gameObject().IsAlive();
        return n;
    }

    Ptr<GameObject> _hero;
    Ptr<Transform> _hips, _spine;
    Ptr<CharacterSkinComponent> _skins;
    Ptr<SkinnedMeshRenderer> _head, _torso;
};

TEST_F(SkinsTest, MainSkinFollowsTheRigAndHidesTheDefaultMesh) {
    auto tmpl = SkinTemplate("Helmet", {"Hips", "Spine"});
    auto skin = _skins->EquipSkin(Slot::head, tmpl, false);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->transform().parent(), _head->transform().parent());
    ASSERT_EQ(skin->bones().size(), 2u);
    // Comparing with the hero's own transforms is the point: the template also has a Hips and a
    // Spine, and a skin still bound to those would not move with the hero.
    EXPECT_EQ(skin->bones()[0], _hips);
    EXPECT_EQ(skin->bones()[1], _spine);
    EXPECT_EQ(skin->rootBone(), _hips);
    EXPECT_EQ(skin->localBounds(), _head->localBounds());
    EXPECT_EQ(skin->gameObject().layer(), 13);
    EXPECT_FALSE(_head->gameObject().activeSelf());
    EXPECT_TRUE(_skins->HasSkin(Slot::head));
    Ptr<SkinnedMeshRenderer> equipped;
    EXPECT_TRUE(_skins->TryGetEquipedRenderer(Slot::head, equipped));
    EXPECT_EQ(equipped, skin);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(SkinsTest, ReplacingAMainSkinLeavesOne) {
    auto first = _skins->EquipSkin(Slot::head, SkinTemplate("HelmetA", {"Hips"}), false);
    auto second = _skins->EquipSkin(Slot::head, SkinTemplate("HelmetB", {"Hips"}), false);
    // The replaced skin is gone only after a frame has passed, so the pointer and the child count
    // are checked after this step.
    Step();
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(second);
    EXPECT_EQ(ChildrenNamed("Helmet"), 1);
    EXPECT_FALSE(_head->gameObject().activeSelf());
}

TEST_F(SkinsTest, SubSkinsStayBesideTheSlotAndUnequipAllRestoresDefaults) {
    auto main = _skins->EquipSkin(Slot::head, SkinTemplate("Helmet", {"Hips"}), false);
    auto a = _skins->EquipSkin(Slot::head, SkinTemplate("HornA", {"Spine"}), true);
    auto b = _skins->EquipSkin(Slot::torso, SkinTemplate("HornB", {"Spine"}), true);
    auto c = _skins->EquipSkin(Slot::head, SkinTemplate("HornC", {"Spine"}), true);
    EXPECT_TRUE(_skins->HasSubSkin(a));
    // The list starts with an unrelated entry. The expected result is {a, c} without main, so the
    // true argument has to empty the list before filling it. HornB is left out because it belongs
    // to the torso.
    std::vector<Ptr<SkinnedMeshRenderer>> subs{main};
    EXPECT_TRUE(_skins->GetSubRenderers(Slot::head, subs, true));
    EXPECT_EQ(subs, (std::vector<Ptr<SkinnedMeshRenderer>>{a, c}));
    EXPECT_TRUE(_torso->gameObject().activeSelf());  // a sub skin hides nothing

    // Taking off the main skin of a slot leaves the sub skins alone, even HornA and HornC, which
    // were equipped for that same slot. All 3 remain in the list.
    _skins->UnequipSkin(Slot::head);
    Step();
    EXPECT_TRUE(_head->gameObject().activeSelf());
    EXPECT_EQ(main, nullptr);
    EXPECT_EQ(_skins->subSkins().size(), 3u);
    EXPECT_TRUE(a && b && c);

    // The torso had no main skin so far. Equipping one first lets UnequipAll prove that it clears
    // main skins as well as sub skins and shows the default mesh again.
    _skins->EquipSkin(Slot::torso, SkinTemplate("Armor", {"Hips"}), false);
    _skins->UnequipAll();
    Step();
    EXPECT_TRUE(_skins->subSkins().empty());
    EXPECT_TRUE(a == nullptr && b == nullptr && c == nullptr);
    EXPECT_TRUE(_torso->gameObject().activeSelf());
    EXPECT_FALSE(_skins->HasSkin(Slot::torso));
}

TEST_F(SkinsTest, UnequipSubSkinByMeshRemovesOnlyThatOne) {
    auto a = _skins->EquipSkin(Slot::head, SkinTemplate("HornA", {"Spine"}), true);
    auto b = _skins->EquipSkin(Slot::head, SkinTemplate("HornB", {"Spine"}), true);
    _skins->UnequipSubSkinByMesh(a);
    _skins->UnequipSubSkinByIndex(5);  // outside the list: nothing
    Step();
    ASSERT_EQ(_skins->subSkins().size(), 1u);
    EXPECT_EQ(_skins->subSkins()[0].mesh, b);
    EXPECT_EQ(a, nullptr);
}

TEST_F(SkinsTest, MissingBoneWarnsOnceAndLeavesItsPositionEmpty) {
    auto skin = _skins->EquipSkin(Slot::head, SkinTemplate("Crown", {"Hips", "Tail"}), false);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->bones()[0], _hips);
    // The missing bone leaves a null at its own index instead of shortening the list. Skinned
    // vertices refer to bones by index, so a shift would tie them to the wrong bones.
    EXPECT_EQ(skin->bones()[1], nullptr);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("Unable to set Tail bone to Crown SkinnedMeshRenderer"));
}

TEST_F(SkinsTest, BadRequestsWarnAndEquipNothing) {
    EXPECT_EQ(_skins->EquipSkin(Slot::legs, nullptr, false), nullptr);
    EXPECT_TRUE(_log.Contains("Trying to set null prefab on legs. Model name Hero"));
    // The legs have no default mesh: nowhere to put the skin.
    EXPECT_EQ(_skins->EquipSkin(Slot::legs, SkinTemplate("Boots", {"Hips"}), false), nullptr);
    // One warning comes from the null prefab and one from the slot without a default mesh, which
    // makes 2.
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 2);
    EXPECT_FALSE(_skins->HasSkin(Slot::legs));
    // Nothing is checked afterwards: the call just has to return normally for an empty slot.
    _skins->UnequipSkin(Slot::legs);  // nothing to take off
}

TEST_F(SkinsTest, RigPrefixKeepsEqualBoneNamesOfTwoRigsApart) {
    auto hero = GameObject::Create("Twin");
    hero->SetActive(false);
    auto rootA = Bone("RigA", hero);
    auto rootB = Bone("RigB", hero);
    auto handA = Bone("Hand", rootA->gameObject());
    auto handB = Bone("Hand", rootB->gameObject());
    auto skins = hero->AddComponent<CharacterSkinComponent>();
    // Has to be set before activation, since it decides the keys under which bones enter the map.
    skins->useMultiplyRigSystem = true;
    skins->defaultSkinRenderers.resize(CharacterSkinComponent::kSlotCount);
    // Mesh takes the first bone as the root, so the left mesh is rooted at rootA and the right one
    // at rootB. Those roots tell the two Hand bones apart.
    auto left = Mesh("Left", hero, {rootA, handA});
    auto right = Mesh("Right", hero, {rootB, handB});
    auto bare = Mesh("Bare", hero, {handA});
    // Mesh has just made handA the root bone. Clearing it gives a renderer without a root, whose
    // bones are filed under the prefix "Default" instead of an instance id.
    bare->SetRootBone(nullptr);
    skins->defaultSkinRenderers[static_cast<int>(Slot::hand_left)] = left;
    skins->defaultSkinRenderers[static_cast<int>(Slot::hand_right)] = right;
    skins->defaultSkinRenderers[static_cast<int>(Slot::head)] = bare;
    hero->SetActive(true);

    EXPECT_EQ(skins->boneMap().at(std::to_string(rootA->GetInstanceID()) + "Hand"), handA);
    EXPECT_EQ(skins->boneMap().at(std::to_string(rootB->GetInstanceID()) + "Hand"), handB);
    EXPECT_EQ(skins->boneMap().at("DefaultHand"), handA);
    // The glove template has no root bone, so the rig has to come from the default mesh of
    // hand_right. Its root is rootB, and the key made of that id and "Hand" leads to handB.
    auto glove = skins->EquipSkin(Slot::hand_right, SkinTemplate("Glove", {"Hand"}), false);
    ASSERT_TRUE(glove);
    EXPECT_EQ(glove->bones()[0], handB);
}

ENGINE_ENUM(Part, int, Head = 0, Tail = 1)

TEST_F(SkinsTest, GenericSlotsUseTheirOwnLayerAndRefuseBadIndexes) {
    auto go = GameObject::Create("Pet");
    go->SetActive(false);
    auto skins = go->AddComponent<ModelSkinComponent::ModelSkinComponent<Part>>();
    auto tailBone = Bone("TailBone", go);
    // Positions in this list follow the values of Part: index 0 is the head and index 1 the tail.
    // equipedSkins gets the same length.
    skins->defaultSkinRenderers = {Mesh("PetHead", go, {tailBone}), Mesh("PetTail", go, {tailBone})};
    skins->equipedSkins.resize(2);
    skins->overrideLayer = true;
    skins->skinsLayer.Set(7);
    go->SetActive(true);
    ASSERT_TRUE(skins->isInited);

    auto tail = skins->EquipSkin(Part::Tail, SkinTemplate("Spikes", {"TailBone"}), false);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->gameObject().layer(), 7);
    EXPECT_EQ(tail->bones()[0], tailBone);
    EXPECT_TRUE(skins->HasSkin(Part::Tail));
    // With two slots the valid indexes are 0 and 1. An index of 5 reports no skin, equips nothing,
    // and shows up in the log as the bare number.
    EXPECT_FALSE(skins->HasSkin(5));
    EXPECT_EQ(skins->EquipSkin(5, SkinTemplate("Wings", {}), false), nullptr);
    EXPECT_TRUE(_log.Contains("Trying to set null prefab on 5. Model name Pet"));
    // A sub skin is added next to the main one on the tail, so that UnequipAll has both kinds to
    // remove.
    skins->EquipSkin(Part::Head, SkinTemplate("Bow", {"TailBone"}), true);
    skins->UnequipAll();
    Step();
    EXPECT_EQ(tail, nullptr);
    EXPECT_TRUE(skins->subSkins.empty());
    EXPECT_TRUE(skins->defaultSkinRenderers[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace Quarn::Events::Components
