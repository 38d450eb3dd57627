#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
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
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(MaterialTest, MissingPropertyWarnsOnceAndGivesDefault) {
    Ptr<Material> m = Material::Create("Plain");
    EXPECT_FLOAT_EQ(m->GetFloat("_Nope"), 0.0f);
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
    EXPECT_EQ(own, a->material());
    EXPECT_FALSE(own == shared);
    EXPECT_EQ(own->name(), "Shared (Instance)");
    own->SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(a->sharedMaterial()->GetColor("_BaseColor"), Color::Red());
}

TEST_F(MaterialTest, PropertyBlockOverridesWithoutTouchingMaterial) {
    Ptr<Material> shared = Material::Create("Shared");
    const int id = Shader::PropertyToID("_Flash");
    shared->SetFloat(id, 0);
    auto r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    MaterialPropertyBlock block;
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
        const std::size_t before = World::Current()->liveObjectCount();
        auto go = GameObject::Create("tinted");
        auto r = go->AddComponent<MeshRenderer>();
        auto keeper = GameObject::Create("keeper")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({shared, second});
        keeper->SetSharedMaterials({shared, second});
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
        Destroy(&keeper->gameObject());
        Step();
        EXPECT_EQ(kept, nullptr);
        EXPECT_EQ(World::Current()->liveObjectCount(), before);
    }
}

TEST_F(MaterialTest, RegistrationIsIdempotent) {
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
    Step(40);
    EXPECT_NEAR(m->GetColor("_BaseColor").a, 0.35f, 1e-4f);
    EXPECT_EQ(m->GetColor("_BaseColor").r, 1);
    EXPECT_NEAR(m->GetFloat("_Dissolve"), 1, 1e-4f);
}

}  // namespace
}  // namespace engine
