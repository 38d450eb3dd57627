/*
 * Checks material properties, their tweens, and above all who owns the copies a renderer makes. A
 * renderer starts with shared materials; asking for its own through material() or materials()
 * creates copies, puts them in its slots and ties their lifetime to that renderer. The ownership
 * tests compare counts of live objects or stored assets before and after destruction, so a leaked
 * copy shows as a difference. Destroy takes effect during a later Step, so frames must run before
 * a pointer is expected to read as null.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/render/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderTypes();
    }
};

TEST_F(MaterialTest, PropertyIdsAreStableAndDistinct) {
    const int a = Shader::PropertyToID("_BaseColor");
    EXPECT_EQ(a, Shader::PropertyToID("_BaseColor"));
    EXPECT_NE(a, Shader::PropertyToID("_Dissolve"));
    EXPECT_EQ(Shader::PropertyName(a), "_BaseColor");
}

TEST_F(MaterialTest, ValuesByNameAndIdAreTheSame) {
    Ptr<Material> m = Material::Create("Skin");
    m->SetFloat("_Dissolve", 0.25f);
    m->SetColor(Shader::PropertyToID("_BaseColor"), Color{1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(m->GetFloat(Shader::PropertyToID("_Dissolve")), 0.25f);
    EXPECT_EQ(m->GetColor("_BaseColor"), (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(m->HasProperty("_Dissolve"));
    // A name and its id reach the same stored value, so no read here may count as a missing
    // property and log a warning.
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(MaterialTest, MissingPropertyWarnsOnceAndGivesDefault) {
    Ptr<Material> m = Material::Create("Plain");
    EXPECT_FLOAT_EQ(m->GetFloat("_Nope"), 0.0f);
    // The second read gives the default again but adds no warning, so a lookup repeated every
    // frame does not flood the log.
    EXPECT_FLOAT_EQ(m->GetFloat("_Nope"), 0.0f);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("_Nope"));
}

TEST_F(MaterialTest, RendererMaterialIsOwnCopyMadeOnce) {
    Ptr<Material> shared = Material::Create("Shared");
    shared->SetColor("_BaseColor", Color::White());
    auto a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    Ptr<Material> own = a->material();
    // The second call must return the same copy; a new one per call would lose earlier changes and
    // pile up materials.
    EXPECT_EQ(own, a->material());
    EXPECT_FALSE(own == shared);
    EXPECT_EQ(own->name(), "Shared (Instance)");
    own->SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_BaseColor"), Color::White());
    // The copy has replaced the shared material in this renderer's slot, so sharedMaterial() now
    // returns the red copy, while the other renderer still sees white.
    EXPECT_EQ(a->sharedMaterial()->GetColor("_BaseColor"), Color::Red());
}

TEST_F(MaterialTest, PropertyBlockOverridesWithoutTouchingMaterial) {
    Ptr<Material> shared = Material::Create("Shared");
    const int id = Shader::PropertyToID("_Flash");
    shared->SetFloat(id, 0);
    auto r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    MaterialPropertyBlock block;
    // Reads the current block before changing it, so that setting it back keeps any overrides
    // already there.
    r->GetPropertyBlock(block);
    block.SetFloat(id, 0.8f);
    r->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(r->EffectiveFloat(id), 0.8f);
    EXPECT_FLOAT_EQ(shared->GetFloat(id), 0.0f);
}

TEST_F(MaterialTest, RendererWithoutMaterialWarnsAndGivesNothing) {
    auto r = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

TEST_F(MaterialTest, DestroyedMaterialCopyReleases) {
    Ptr<Material> m = Material::Create("Temp");
    Destroy(m);
    Step();
    // A Ptr to a destroyed object compares equal to null, though the variable itself was never
    // reset.
    EXPECT_EQ(m, nullptr);
}

// A run destroys thousands of tinted renderers; their copies must not outlive them.
TEST_F(MaterialTest, ADestroyedRendererTakesItsCopiesAndLeavesTheSharedOnes) {
    Ptr<Material> shared = Material::Create("Shared");
    Ptr<Material> second = Material::Create("Second");
    const struct {
        const char* name;
        bool immediate;
        bool all;
    } cases[] = {{"first copy, deferred", false, false},
                 {"first copy, at once", true, false},
                 {"every copy, deferred", false, true},
                 {"every copy, at once", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted after the two shared materials exist and before the objects are made, so the
        // count must come back to this number once both objects and their copies are gone.
        const std::size_t before = World::Current()->liveObjectCount();
        auto go = GameObject::Create("tinted");
        auto r = go->AddComponent<MeshRenderer>();
        // A second renderer using the same materials shows that destroying the first one touches
        // neither the shared materials nor another renderer's copy.
        auto keeper = GameObject::Create("keeper")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({shared, second});
        keeper->SetSharedMaterials({shared, second});
        // material() copies only the first slot, while materials() copies both, so cleanup is
        // tried with some slots still shared and with none.
        std::vector<Ptr<Material>> copies = c.all ? r->materials() : std::vector<Ptr<Material>>{r->material()};
        const Ptr<Material> kept = keeper->material();
        if (c.immediate)
            DestroyImmediate(go.get());
        else
            Destroy(go);
        Step();
        for (const auto& copy : copies)
            EXPECT_EQ(copy, nullptr);
        EXPECT_TRUE(shared && second && kept);
        EXPECT_EQ(keeper->sharedMaterial(), kept);
        // The keeper goes last, and its copy must go with it; only then can the live count match
        // the starting number.
        Destroy(&keeper->gameObject());
        Step();
        EXPECT_EQ(kept, nullptr);
        EXPECT_EQ(World::Current()->liveObjectCount(), before);
    }
}

TEST_F(MaterialTest, RegistrationIsIdempotent) {
    // SetUp has already registered the types, so this is a second call, and the lookups must still
    // work after it.
    RegisterRenderTypes();
    EXPECT_NE(ComponentRegistry::Find("MeshRenderer"), nullptr);
    EXPECT_NE(ComponentRegistry::Find("Material"), nullptr);
    EXPECT_NE(ComponentRegistry::Find("VirtualCamera"), nullptr);
    EXPECT_NE(ComponentRegistry::Find("TextRenderer"), nullptr);
}

// Floating numbers are world-space labels: they fade by alpha and keep their own colour and text.
TEST_F(MaterialTest, WorldTextFadesItsAlphaOnly) {
    auto label = GameObject::Create("Damage")->AddComponent<TextRenderer>();
    label->SetText("-25");
    label->SetColor(Color{1, 0.2f, 0.2f, 1});
    // Linear easing makes the halfway value exact: 15 steps are 0.25 s of 0.5 s, so alpha is 0.5.
    TweenFade(*label, 0, 0.5f).SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(label->color().a, 0.5f, 1e-3f);
    Step(15);
    EXPECT_NEAR(label->color().a, 0, 1e-5f);
    EXPECT_EQ(label->color().r, 1);
    EXPECT_EQ(label->text(), "-25");
}

TEST_F(MaterialTest, ColourAndFloatTweensWriteTheProperty) {
    Ptr<Material> m = Material::Create("Outline");
    m->SetColor("_BaseColor", Color{1, 1, 1, 1});
    m->SetFloat("_Dissolve", 0);
    TweenFade(*m, 0.35f, "_BaseColor", 0.5f);
    TweenFloat(*m, 1, "_Dissolve", 0.5f);
    // Forty steps are about 0.67 s, past the 0.5 s duration, so the end values hold whatever the
    // easing is, and the tween must stop there without overshooting.
    Step(40);
    EXPECT_NEAR(m->GetColor("_BaseColor").a, 0.35f, 1e-4f);
    EXPECT_EQ(m->GetColor("_BaseColor").r, 1);
    EXPECT_NEAR(m->GetFloat("_Dissolve"), 1, 1e-4f);
}

// Enemies take their own tinted copies when they flash; however the renderer goes, its copies go
// with it, or every fight leaves them in the asset store for the rest of the run.
TEST_F(MaterialTest, RendererCopiesGoWithTheRenderer) {
    struct Way {
        std::string name;
        bool inactive;  // never woke: destroyed without ever being enabled
        std::function<void(const Ptr<GameObject>& root, const Ptr<MeshRenderer>& r)> destroy;
    };
    // Each entry destroys the renderer by a different route. The last two first destroy a copy the
    // renderer still holds, so its own cleanup must cope with a slot that is already dead or about
    // to be.
    const std::vector<Way> ways = {
        {"its game object destroyed", false, [](const auto& root, const auto&) { Destroy(root); }},
        {"the renderer alone destroyed", false, [](const auto&, const auto& r) { Destroy(r); }},
        {"destroyed at once", false, [](const auto& root, const auto&) { DestroyImmediate(root.get()); }},
        {"its parent destroyed", false,
         [](const auto& root, const auto&) { Destroy(root->transform().parent()->gameObject()); }},
        {"on an object that never woke", true, [](const auto& root, const auto&) { Destroy(root); }},
        {"a copy destroyed by the game first", false,
         [](const auto& root, const auto& r) {
             // The slots hold the copies by now, so sharedMaterials() gives the renderer's own
             // copy here, not the shared "Eyes" material.
             Destroy(r->sharedMaterials()[1]);
             Destroy(root);
         }},
        {"a copy destroyed at once by the game first", false,
         [](const auto& root, const auto& r) {
             DestroyImmediate(r->sharedMaterials()[0].get());
             Destroy(root);
         }},
    };
    const AssetStore& store = World::Current()->GetSystem<AssetStore>();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const Ptr<Material> body = Material::Create("Body");
        const Ptr<Material> eyes = Material::Create("Eyes");
        // Both baselines include the two shared materials, which must survive, and leave out
        // everything made below.
        const std::size_t assets = store.count();
        const std::size_t objects = World::Current()->liveObjectCount();
        auto parent = GameObject::Create("Wave");
        auto go = GameObject::Create("Enemy");
        go->transform().SetParent(Ptr<Transform>(&parent->transform()));
        // Set before the renderer is added, so the component never wakes and cleanup cannot depend
        // on its having been enabled.
        if (way.inactive) go->SetActive(false);
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({body, eyes});
        const Ptr<Material> first = r->material();
        // The first slot already has its copy, so this call adds only the second: two slots give
        // two new assets, not three.
        const std::vector<Ptr<Material>> all = r->materials();
        ASSERT_EQ(store.count(), assets + 2);
        way.destroy(go, r);
        // Only the parent case has destroyed the parent already. In the others it must go too, or
        // it would spoil the object count.
        if (!way.name.starts_with("its parent")) Destroy(parent);
        Step(2);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(all[0], nullptr);
        EXPECT_EQ(all[1], nullptr);
        EXPECT_EQ(store.count(), assets);
        EXPECT_EQ(World::Current()->liveObjectCount(), objects);
        EXPECT_NE(body, nullptr);
        EXPECT_NE(eyes, nullptr);
    }
    // Cleaning up after copies the game destroyed first must also be silent, with no warning or
    // error from a second destruction.
    EXPECT_EQ(_log.Problems(), 0);
}

// A copy handed to another renderer is still its maker's: the borrower going leaves it alone.
TEST_F(MaterialTest, BorrowedCopyStaysWithItsMaker) {
    const Ptr<Material> shared = Material::Create("Shared");
    auto maker = GameObject::Create("maker")->AddComponent<MeshRenderer>();
    auto borrower = GameObject::Create("borrower")->AddComponent<MeshRenderer>();
    maker->SetSharedMaterial(shared);
    const Ptr<Material> own = maker->material();
    // Assigning a copy as a shared material does not pass on ownership, so the borrower only
    // refers to it.
    borrower->SetSharedMaterial(own);
    Destroy(borrower->gameObject());
    Step(2);
    EXPECT_NE(own, nullptr);
    // The maker still gets the same copy, so the borrower's end neither destroyed it nor made the
    // maker create another.
    EXPECT_EQ(maker->material(), own);
    Destroy(maker->gameObject());
    Step(2);
    EXPECT_EQ(own, nullptr);
    EXPECT_NE(shared, nullptr);
}

}  // namespace

}  // namespace engine
