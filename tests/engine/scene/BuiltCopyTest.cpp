// Copies built ahead and woken later: asleep and out of reach until woken, then exactly what
// Instantiate would have made at that moment.
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Quaternion;
using engine::Resources;
using engine::Vector3;

// Once armed, destroys its own object the moment it wakes.
class SelfDestroyer : public engine::Behaviour {
public:
    // Static, so it reaches the copies the engine makes as well as the original. It also outlives
    // the test, so whoever arms it must disarm it again.
    static inline bool armed = false;
    void Awake() override {
        if (armed) engine::DestroyImmediate(&gameObject());
    }
};

class BuiltCopyTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::RegisterComponent<SelfDestroyer>("scenetest::SelfDestroyer");
    }
};

TEST_F(BuiltCopyTest, ABuiltCopySleepsOutsideEveryScene) {
    const auto squad = Resources::Load<GameObject>("Probe/Squad");
    const auto copy = engine::BuildCopy(squad);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Squad(Clone)");
    EXPECT_TRUE(copy->isPrototype()) << "not in a scene";
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_TRUE(Calls().empty()) << "nothing of it woke";
    // Frames in which a live object would get its Start and Update calls.
    Step(3);
    EXPECT_TRUE(Calls().empty()) << "nor starts or updates";
    EXPECT_TRUE(engine::FindObjectsOfType<Probe>(false).empty());
    EXPECT_FALSE(GameObject::Find("Squad(Clone)"));
    // References inside the tree already point at the copy.
    const auto p = copy->GetComponent<Probe>();
    ASSERT_TRUE(p);
    // In the template the target is its own Unit1. The copy must point at the Unit1 below itself,
    // or it would act on the template's object.
    EXPECT_EQ(p->target, Ptr<GameObject>(copy->transform().Find("Unit1")->gameObject()));
}

TEST_F(BuiltCopyTest, WakingItMatchesAnInstantiateAtThatMoment) {
    const auto squad = Resources::Load<GameObject>("Probe/Squad");
    const auto built = engine::BuildCopy(squad);
    auto holder = GameObject::Create("Holder");
    // Off the origin, so that world and local positions differ. The position given is a world one:
    // under this holder x = 1 becomes 1 - 10 = -9 locally, while y and z stay the same.
    holder->transform().SetPosition({10, 0, 0});
    const Ptr<engine::Transform> parent(holder->transform());
    const Vector3 at{1, 2, 3};
    const Quaternion turn = engine::Euler(0, 90, 0);

    // The built copy goes first and its calls are set aside, then Instantiate runs with the same
    // arguments. The two lists can be compared word for word because both objects are named
    // "Squad(Clone)".
    ASSERT_TRUE(engine::WakeCopy(built, at, turn, parent));
    const std::vector<std::string> builtCalls = Calls();
    Calls().clear();
    const auto made = engine::Instantiate(squad, at, turn, parent);
    EXPECT_EQ(Calls(), builtCalls) << "the same hooks in the same order";
    EXPECT_FALSE(built->isPrototype());
    EXPECT_EQ(built->transform().parent(), parent);
    EXPECT_EQ(built->transform().position(), made->transform().position());
    EXPECT_EQ(built->transform().localPosition(), Vector3(-9, 2, 3));
    EXPECT_EQ(built->transform().rotation(), made->transform().rotation());
    EXPECT_EQ(built->activeInHierarchy(), made->activeInHierarchy());
    Calls().clear();
    Step();
    // The entries come in pairs, one from the woken copy and one from the instantiated one: waking
    // ahead of the frame gives no head start, and both start before either updates.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Squad(Clone).Start", "Squad(Clone).Start",
                                                 "Squad(Clone).Update", "Squad(Clone).Update"}));
}

TEST_F(BuiltCopyTest, ARootCopyJoinsTheActiveSceneAndGoesWithDestroy) {
    const auto built = engine::BuildCopy(Resources::Load<GameObject>("Probe/Bullet"));
    // No parent is given, so the copy becomes a root of whichever scene is active when it wakes.
    ASSERT_TRUE(engine::WakeCopy(built, {4, 0, 0}, Quaternion(1, 0, 0, 0)));
    EXPECT_EQ(built->scene(), engine::World::Current()->activeScene());
    EXPECT_EQ(built->transform().position(), Vector3(4, 0, 0));
    engine::Destroy(built);
    // A copy that never woke goes the same way.
    const auto asleep = engine::BuildCopy(Resources::Load<GameObject>("Probe/Bullet"));
    engine::Destroy(asleep);
    // Destroy, unlike DestroyImmediate, leaves the removal to the frame, so the pointers are
    // checked after a step.
    Step();
    EXPECT_TRUE(built == nullptr);
    EXPECT_TRUE(asleep == nullptr);
}

TEST_F(BuiltCopyTest, WakeCopyRefusesWhatItCanNotWake) {
    const auto bullet = Resources::Load<GameObject>("Probe/Bullet");
    const auto woken = engine::BuildCopy(bullet);
    ASSERT_TRUE(engine::WakeCopy(woken, {}, Quaternion(1, 0, 0, 0)));
    const auto gone = engine::BuildCopy(bullet);
    engine::DestroyImmediate(gone.get());
    const auto live = GameObject::Create("Live");
    struct Case {
        const char* what;
        Ptr<GameObject> copy;
    };
    // Waking works once, and on a sleeping copy alone. Each entry breaks that in another way and
    // must be turned down with false and one warning, four in all.
    const Case cases[] = {
        {"a copy woken before", woken},
        {"a destroyed copy", gone},
        {"an object of the scene", live},
        {"nothing", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine::WakeCopy(c.copy, {}, Quaternion(1, 0, 0, 0))) << c.what;
    }
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 4) << Lines();
    // The two roots are the copy woken at the start and Live.
    EXPECT_EQ(engine::World::Current()->RootObjects(engine::World::Current()->activeScene()).size(), 2u)
        << "nothing was moved or woken twice";
}

TEST_F(BuiltCopyTest, ACopyThatDestroysItselfAsItWakesIsReportedGone) {
    auto original = GameObject::Create("Fragile");
    // Disarmed while the original is made, since that one wakes in the scene and would destroy
    // itself. The flag is set just before WakeCopy, so it strikes the copy.
    SelfDestroyer::armed = false;
    original->AddComponent<SelfDestroyer>();
    // Added behind the SelfDestroyer, so the object still holds another component when it is
    // destroyed in the middle of waking.
    original->AddComponent<Probe>();
    const auto copy = engine::BuildCopy(original);
    ASSERT_TRUE(copy);
    SelfDestroyer::armed = true;
    // The copy was fit to be woken, yet the answer is false: the result tells whether it is still
    // there after its hooks have run, so a caller must check it before using the copy.
    EXPECT_FALSE(engine::WakeCopy(copy, {}, Quaternion(1, 0, 0, 0)));
    EXPECT_TRUE(copy == nullptr);
    SelfDestroyer::armed = false;
    Step();
    EXPECT_TRUE(original) << "the original is untouched";
}

TEST_F(BuiltCopyTest, ComponentCopiesAndMissingOriginals) {
    const auto squad = Resources::Load<GameObject>("Probe/Squad");
    // Given a component, BuildCopy hands back the component on the copy, and its object sleeps
    // like any built copy.
    const auto probe = engine::BuildCopy(squad->GetComponent<Probe>());
    ASSERT_TRUE(probe);
    EXPECT_NE(probe, squad->GetComponent<Probe>());
    EXPECT_TRUE(probe->gameObject().isPrototype());
    // A null original, object or component, gives null and logs an error for each call, whereas
    // waking a null copy only warns.
    EXPECT_FALSE(engine::BuildCopy(Ptr<GameObject>()));
    EXPECT_FALSE(engine::BuildCopy(Ptr<Probe>()));
    EXPECT_EQ(Errors(), 2) << Lines();
}

}  // namespace
}  // namespace scenetest
