#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <functional>

#include "engine/core/HookMask.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class ContactTest : public PhysicsTest {
protected:
    // A ball moving along +x at 5 units/s through a trigger box at x = 2.
    void SetUpPass() {
        door = Box("door", {2, 0, 0}, {1, 2, 2}, 0, true);
        door->AddComponent<ContactLog>(&log);
        ball = Ball("ball", {0, 0, 0}, 0.25f);
        ball->AddComponent<ContactLog>(&log);
        auto rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity({5, 0, 0});
    }

    std::vector<std::string> log;
    Ptr<GameObject> door, ball;
};

TEST_F(ContactTest, TriggerEntersStaysAndExitsInOrderOnBothSides) {
    SetUpPass();
    Fixed(50);
    const int enter = IndexOf(log, "ball.TriggerEnter:door");
    const int stay = IndexOf(log, "ball.TriggerStay:door");
    const int exit = IndexOf(log, "ball.TriggerExit:door");
    ASSERT_GE(enter, 0);
    EXPECT_GT(stay, enter);
    EXPECT_GT(exit, stay);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:door"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:door"), 1);
    EXPECT_EQ(Count(log, "door.TriggerEnter:ball"), 1);
    EXPECT_EQ(Count(log, "door.TriggerExit:ball"), 1);
    // Inside for about (1 + 0.5) / 5 = 0.3 s: some fifteen steps.
    EXPECT_NEAR(Count(log, "ball.TriggerStay:door"), 14, 2);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:door"), 0);
}

TEST_F(ContactTest, StaticTriggerAndStaticColliderDoNotTouch) {
    Box("wall", {0, 0, 0}, {2, 2, 2})->AddComponent<ContactLog>(&log);
    Box("zone", {0, 0, 0}, {1, 1, 1}, 0, true)->AddComponent<ContactLog>(&log);
    Fixed(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, CollisionReportsTheOtherColliderPointsAndRelativeVelocity) {
    auto floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto ballGo = Ball("ball", {0, 2, 0});
    auto ballLog = ballGo->AddComponent<ContactLog>(&log);
    Fixed(60);
    ASSERT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
    const Collision& c = ballLog->last;
    EXPECT_TRUE(c.collider == floor->GetComponent<BoxCollider>());
    EXPECT_TRUE(c.gameObject == floor);
    EXPECT_TRUE(c.rigidbody == nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 5.0f);  // fell about 1.5 units: some 5.4 units/s
    EXPECT_GT(Count(log, "ball.CollisionStay:floor"), 10);
    EXPECT_EQ(Count(log, "ball.CollisionExit:floor"), 0);
}

TEST_F(ContactTest, BothSidesSeeTheImpulseThatSeparatedThem) {
    auto floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto floorLog = floor->AddComponent<ContactLog>(&log);
    auto ballGo = Ball("ball", {0, 1, 0});
    ballGo->GetComponent<Rigidbody>()->SetMass(2);
    auto ballLog = ballGo->AddComponent<ContactLog>(&log);
    Fixed(40);
    ASSERT_EQ(Count(log, "floor.CollisionEnter:ball"), 1);
    const Collision& onBall = ballLog->last;
    const Collision& onFloor = floorLog->last;
    EXPECT_GT(onBall.impulse.y, 0.0f);  // pushed up, away from the floor
    EXPECT_FLOAT_EQ(onFloor.impulse.y, -onBall.impulse.y);
    EXPECT_TRUE(onFloor.rigidbody == ballGo->GetComponent<Rigidbody>());
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(onFloor.relativeVelocity.y, -onBall.relativeVelocity.y);
}

TEST_F(ContactTest, DeactivatingARestingBodyEndsItsCollisionAtOnce) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<ContactLog>(&log);
    auto resting = Ball("ball", {0, 0.5f, 0});
    resting->AddComponent<ContactLog>(&log);
    Fixed(10);
    ASSERT_EQ(Count(log, "floor.CollisionEnter:ball"), 1);
    resting->SetActive(false);
    EXPECT_EQ(Count(log, "floor.CollisionExit:ball"), 1);
    EXPECT_EQ(Count(log, "ball.CollisionExit:floor"), 0);  // an inactive object hears nothing
    Fixed(5);
    EXPECT_EQ(Count(log, "floor.CollisionExit:ball"), 1);
    resting->SetActive(true);
    Fixed(3);
    EXPECT_EQ(Count(log, "floor.CollisionEnter:ball"), 2);
    EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactTest, DestroyingAnObjectMidContactEndsItWithAnExit) {
    SetUpPass();
    Fixed(16);  // inside the door
    ASSERT_EQ(Count(log, "door.TriggerEnter:ball"), 1);
    Destroy(ball);
    Fixed(1);
    EXPECT_EQ(Count(log, "door.TriggerExit:ball"), 1);  // the ball was still reachable then
    EXPECT_TRUE(ball == nullptr);
    Fixed(5);
    EXPECT_EQ(Count(log, "door.TriggerExit:ball"), 1);
    EXPECT_EQ(Count(log, "door.TriggerExit:null"), 0);
}

TEST_F(ContactTest, DeactivatingAndReactivatingEndsAndRestartsTheContact) {
    SetUpPass();
    Fixed(16);
    door->SetActive(false);
    EXPECT_EQ(Count(log, "ball.TriggerExit:door"), 1);  // at once, from the deactivation
    EXPECT_EQ(Count(log, "door.TriggerExit:ball"), 0);  // an inactive object hears nothing
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    door->SetActive(true);
    Fixed(2);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:door"), 2);
}

TEST_F(ContactTest, DisablingTheColliderEndsTheContact) {
    SetUpPass();
    Fixed(16);
    door->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Count(log, "ball.TriggerExit:door"), 1);
    EXPECT_EQ(Count(log, "door.TriggerExit:ball"), 1);
    Fixed(3);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:door"), 1);
}

// Destroys whatever enters it, and itself, from inside the hook.
class Shredder : public Behaviour {
public:
    void OnTriggerEnter(Ptr<Collider> other) override {
        DestroyImmediate(other->gameObject().transform().gameObject().GetComponent<Rigidbody>().get());
        other->SetEnabled(false);
        Destroy(&gameObject());
        ++hits;
    }
    int hits = 0;
};

TEST_F(ContactTest, DestroyingFromInsideAHookIsSafe) {
    SetUpPass();
    door->AddComponent<Shredder>();
    Fixed(30);
    EXPECT_TRUE(door == nullptr);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:door"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:door"), 1);
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Box("floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    auto ghost = Ball("ghost", {0, 1, 0}, 0.5f, 8);
    auto solid = Ball("solid", {3, 1, 0}, 0.5f, 0);
    Fixed(100);
    EXPECT_LT(ghost->transform().position().y, -3.0f);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactTest, ChangingLayerAtRunTimeTakesEffect) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    auto soldier = Ball("soldier", {0, 0.5f, 0}, 0.5f, 0);
    Fixed(20);
    EXPECT_NEAR(soldier->transform().position().y, 0.5f, 0.05f);
    Physics::IgnoreLayerCollision(16, 9);
    soldier->SetLayer(16);
    soldier->GetComponent<Rigidbody>()->WakeUp();
    Fixed(50);
    EXPECT_LT(soldier->transform().position().y, -1.0f);
}

// A sleeping ball inside a trigger whose layers start apart and are brought together and parted again, by
// either side's layer or by the matrix: each meeting enters once, each parting exits once.
TEST_F(ContactTest, PartingLayersEndsAContactAndBringingThemBackStartsIt) {
    struct Case {
        const char* what;
        std::function<void(GameObject& mover, GameObject& zone, bool apart)> set;
    };
    const Case cases[] = {
        {"the ball's layer",
         [](GameObject& mover, GameObject&, bool apart) { mover.SetLayer(apart ? 16 : 0); }},
        {"the trigger's layer",
         [](GameObject&, GameObject& zone, bool apart) { zone.SetLayer(apart ? 9 : 0); }},
        {"the matrix", [](GameObject&, GameObject&, bool apart) { Physics::IgnoreLayerCollision(0, 0, apart); }},
        {"both layers changed in one frame",
         [](GameObject& mover, GameObject& zone, bool apart) {
             mover.SetLayer(apart ? 16 : 18);
             zone.SetLayer(apart ? 17 : 19);
         }},
    };
    Physics::IgnoreLayerCollision(16, 0);
    Physics::IgnoreLayerCollision(9, 0);
    Physics::IgnoreLayerCollision(16, 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
        zone->AddComponent<ContactLog>(&log);
        auto mover = Ball("ball", {0, 0, 0}, 0.25f);
        mover->GetComponent<Rigidbody>()->SetUseGravity(false);
        // Apart from the first step on: they meet only once the layers allow it, the ball asleep,
        // so nothing but the layer change brings the pair back.
        c.set(*mover, *zone, true);
        Fixed(1);
        mover->GetComponent<Rigidbody>()->Sleep();
        Fixed(3);
        EXPECT_TRUE(log.empty());
        c.set(*mover, *zone, false);
        Fixed(3);
        EXPECT_EQ(Count(log, "zone.TriggerEnter:ball"), 1);
        c.set(*mover, *zone, true);
        Fixed(3);
        EXPECT_EQ(Count(log, "zone.TriggerExit:ball"), 1);
        const int staysApart = Count(log, "zone.TriggerStay:ball");
        Fixed(3);
        EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), staysApart);
        c.set(*mover, *zone, false);
        Fixed(3);
        EXPECT_EQ(Count(log, "zone.TriggerEnter:ball"), 2);
        EXPECT_GT(Count(log, "zone.TriggerStay:ball"), staysApart);
        EXPECT_EQ(Count(log, "zone.TriggerExit:ball"), 1);
        Physics::IgnoreLayerCollision(0, 0, false);
        DestroyImmediate(zone.get());
        DestroyImmediate(mover.get());
    }
}

// Whether anyone on an object listens follows its components as they come and go mid-contact: a
// listener added hears the stays from the next step, one destroyed leaves the others still hearing.
TEST_F(ContactTest, ListenersAddedAndRemovedMidContactAreHeardFromTheNextStep) {
    auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto mover = Ball("ball", {0, 0, 0}, 0.25f);
    mover->GetComponent<Rigidbody>()->SetUseGravity(false);
    Fixed(3);
    EXPECT_TRUE(log.empty());
    auto first = zone->AddComponent<ContactLog>(&log);
    Fixed(2);
    EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 2);
    auto second = zone->AddComponent<ContactLog>(&log);
    Fixed(2);
    EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 6);
    DestroyImmediate(first.get());
    Fixed(2);
    EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 8);
    DestroyImmediate(second.get());
    Fixed(2);
    EXPECT_EQ(Count(log, "zone.TriggerStay:ball"), 8);
    // The ball's side had no listener all along; one added now hears it too.
    mover->AddComponent<ContactLog>(&log);
    Fixed(1);
    EXPECT_EQ(Count(log, "ball.TriggerStay:zone"), 1);
}

// On entering, gives the other object a log of its own, once.
class Recruiter : public Behaviour {
public:
    explicit Recruiter(std::vector<std::string>* log) : _log(log) {}
    void OnTriggerEnter(Ptr<Collider> other) override {
        GameObject& go = other->gameObject();
        if (!go.GetComponent<ContactLog>()) go.AddComponent<ContactLog>(_log);
    }

private:
    std::vector<std::string>* _log;
};

// The second side of a contact is asked afresh after the first side's hooks ran: a listener the
// first side gave it hears that very contact. Two pairs built alike, one with the zone recruiting
// and one with the ball: in exactly one of them the recruiter is the side delivered first. The
// pair where both recruit shows the second side hears it, never both.
TEST_F(ContactTest, AListenerGivenByTheOtherSidesHookHearsTheSameContact) {
    struct Case {
        const char* zone;
        const char* ball;
        bool zoneRecruits, ballRecruits;
        float x;
    };
    const Case cases[] = {{"zoneA", "ballA", true, false, 0}, {"zoneB", "ballB", false, true, 50},
                          {"zoneC", "ballC", true, true, 100}};
    std::vector<Ptr<GameObject>> kept;  // nothing freed, so each pair's handles come in the same order
    for (const Case& c : cases) {
        kept.push_back(Box(c.zone, {c.x, 0, 0}, {4, 4, 4}, 0, true));
        kept.push_back(Ball(c.ball, {c.x, 0, 0}, 0.25f));
        kept.back()->GetComponent<Rigidbody>()->SetUseGravity(false);
        if (c.zoneRecruits) kept[kept.size() - 2]->AddComponent<Recruiter>(&log);
        if (c.ballRecruits) kept.back()->AddComponent<Recruiter>(&log);
    }
    Fixed(1);
    const auto heard = [&](const Case& c, bool byZone) {
        return Count(log, fmt::format("{}.TriggerEnter:{}", byZone ? c.zone : c.ball, byZone ? c.ball : c.zone));
    };
    // A recruiter without a log hears nothing itself.
    EXPECT_EQ(heard(cases[0], true) + heard(cases[1], false), 0);
    EXPECT_EQ(heard(cases[0], false) + heard(cases[1], true), 1);
    EXPECT_EQ(heard(cases[2], true) + heard(cases[2], false), 1);
    Fixed(1);
    for (const Case& c : cases) {
        EXPECT_EQ(Count(log, fmt::format("{}.TriggerStay:{}", c.ball, c.zone)), c.zoneRecruits ? 1 : 0) << c.ball;
        EXPECT_EQ(Count(log, fmt::format("{}.TriggerStay:{}", c.zone, c.ball)), c.ballRecruits ? 1 : 0) << c.zone;
    }
}

TEST_F(ContactTest, ChildTriggerOfABodyReachesTheBodysObjectToo) {
    auto hero = Ball("hero", {0, 0, 0}, 0.25f);
    hero->GetComponent<Rigidbody>()->SetUseGravity(false);
    hero->AddComponent<ContactLog>(&log);
    auto sensor = GameObject::Create("sensor");
    sensor->transform().SetParent(&hero->transform(), false);
    auto s = sensor->AddComponent<SphereCollider>();
    s->SetRadius(2);
    s->SetIsTrigger(true);
    sensor->AddComponent<ContactLog>(&log);
    EXPECT_TRUE(s->attachedRigidbody() == hero->GetComponent<Rigidbody>());
    Box("crate", {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Fixed(2);
    EXPECT_EQ(Count(log, "sensor.TriggerEnter:crate"), 1);
    EXPECT_EQ(Count(log, "hero.TriggerEnter:crate"), 1);
    EXPECT_EQ(Count(log, "hero.TriggerEnter:sensor"), 0);  // a body never touches its own colliders
}

TEST_F(ContactTest, CompoundBodyTakesItsChildColliders) {
    auto body = GameObject::Create("body");
    body->transform().SetPosition({0, 3, 0});
    auto rb = body->AddComponent<Rigidbody>();
    auto left = GameObject::Create("left");
    left->transform().SetParent(&body->transform(), false);
    left->transform().SetLocalPosition({-1, 0, 0});
    left->AddComponent<BoxCollider>();
    auto right = GameObject::Create("right");
    right->transform().SetParent(&body->transform(), false);
    right->transform().SetLocalPosition({1, 0, 0});
    auto rightBox = right->AddComponent<BoxCollider>();
    EXPECT_TRUE(rightBox->attachedRigidbody() == rb);
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Fixed(150);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{1, 5, 0}, Vec3::down, hit));
    EXPECT_TRUE(hit.collider == rightBox);
    EXPECT_TRUE(hit.rigidbody() == rb);
    // Without the body its colliders become static where they stand.
    DestroyImmediate(rb.get());
    EXPECT_TRUE(rightBox->attachedRigidbody() == nullptr);
    ASSERT_TRUE(Physics::Raycast(Vector3{-1, 5, 0}, Vec3::down, hit));
    EXPECT_TRUE(hit.collider->gameObject().name() == "left");
}

TEST_F(ContactTest, ATriggerFollowsItsScaleAndTouchesNothingWhileScaledToNothing) {
    // A volume stretched along +z from its near end, as a growing crack is.
    auto mover = Ball("ball", {0, 0, 3}, 0.25f);
    mover->GetComponent<Rigidbody>()->SetUseGravity(false);
    mover->AddComponent<ContactLog>(&log);
    auto volume = GameObject::Create("volume");
    auto box = volume->AddComponent<BoxCollider>();
    box->SetCenter({0, 0, 0.5f});
    box->SetIsTrigger(true);
    volume->transform().SetLocalScale({1, 1, 0});
    Fixed(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(_log.Problems(), 0) << "scaled to nothing on purpose: no warning";
    volume->transform().SetLocalScale({1, 1, 2});
    Fixed(3);
    EXPECT_TRUE(log.empty()) << "two units long: short of the ball";
    volume->transform().SetLocalScale({1, 1, 4});
    Fixed(3);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:volume"), 1);
    volume->transform().SetLocalScale({1, 1, 5});
    Fixed(3);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:volume"), 1) << "growing further is a stay, not a new entry";
    EXPECT_GE(Count(log, "ball.TriggerStay:volume"), 3);
    volume->transform().SetLocalScale({0, 0, 0});
    Fixed(2);
    EXPECT_EQ(Count(log, "ball.TriggerExit:volume"), 1);
    volume->transform().SetLocalScale({1, 1, 4});
    Fixed(2);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:volume"), 2);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ContactTest, ASphereTriggerScaledEachStepEntersOnceStaysAndLeavesWhenItShrinksAway) {
    // A blast that swells and fades, rescaled every step: the ball sits 3 from its centre.
    auto target = Ball("ball", {0, 0, 3}, 0.25f);
    target->GetComponent<Rigidbody>()->SetUseGravity(false);
    target->AddComponent<ContactLog>(&log);
    auto blast = GameObject::Create("blast");
    auto sphere = blast->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1.0f);  // so the scale is the radius
    struct Stage {
        float scale;
        int enters, exits;
        const char* why;
    };
    const Stage stages[] = {
        {1.0f, 0, 0, "radius 1: short of the ball"},
        {2.0f, 0, 0, "radius 2: still short"},
        {2.9f, 1, 0, "reaches the ball"},
        {3.5f, 1, 0, "growing further is a stay"},
        {4.0f, 1, 0, "and so is more"},
        {2.0f, 1, 1, "shrunk away without vanishing: an exit, no stale touch left behind"},
        {1.0f, 1, 1, "smaller still: nothing new"},
        {3.0f, 2, 1, "grown back: a second entry"},
        {0.5f, 2, 2, "and a second exit"},
    };
    for (const Stage& s : stages) {
        // Three steps at each size, each step a new scale, as a tween gives.
        for (int i = 0; i < 3; ++i) {
            blast->transform().SetLocalScale(Vector3(s.scale + 0.001f * static_cast<float>(i)));
            Fixed();
        }
        EXPECT_EQ(Count(log, "ball.TriggerEnter:blast"), s.enters) << s.why;
        EXPECT_EQ(Count(log, "ball.TriggerExit:blast"), s.exits) << s.why;
    }
    EXPECT_GE(Count(log, "ball.TriggerStay:blast"), 6);
    EXPECT_EQ(_log.Problems(), 0);
}

// Each hears one contact hook only, counting its calls.
struct Heard {
    int calls = 0;
};
class OnlyTriggerEnter : public Behaviour {
public:
    explicit OnlyTriggerEnter(Heard* h) : _h(h) {}
    void OnTriggerEnter(Ptr<Collider>) override { ++_h->calls; }
    Heard* _h;
};
class OnlyTriggerStay : public Behaviour {
public:
    explicit OnlyTriggerStay(Heard* h) : _h(h) {}
    void OnTriggerStay(Ptr<Collider>) override { ++_h->calls; }
    Heard* _h;
};
class OnlyTriggerExit : public Behaviour {
public:
    explicit OnlyTriggerExit(Heard* h) : _h(h) {}
    void OnTriggerExit(Ptr<Collider>) override { ++_h->calls; }
    Heard* _h;
};
class OnlyCollisionEnter : public Behaviour {
public:
    explicit OnlyCollisionEnter(Heard* h) : _h(h) {}
    void OnCollisionEnter(const Collision&) override { ++_h->calls; }
    Heard* _h;
};
class OnlyCollisionStay : public Behaviour {
public:
    explicit OnlyCollisionStay(Heard* h) : _h(h) {}
    void OnCollisionStay(const Collision&) override { ++_h->calls; }
    Heard* _h;
};
class OnlyCollisionExit : public Behaviour {
public:
    explicit OnlyCollisionExit(Heard* h) : _h(h) {}
    void OnCollisionExit(const Collision&) override { ++_h->calls; }
    Heard* _h;
};
// Overrides one hook of a class that overrides another: both count.
class EnterThenStay : public OnlyTriggerEnter {
public:
    using OnlyTriggerEnter::OnlyTriggerEnter;
    void OnTriggerStay(Ptr<Collider>) override { ++_h->calls; }
};

TEST_F(ContactTest, EachContactPhaseReachesTheHooksWrittenForIt) {
    struct Mask {
        const char* what;
        std::uint32_t mask, expected;
    };
    const Mask masks[] = {
        {"trigger enter", HookMaskOf<OnlyTriggerEnter>(), kHookTriggerEnter},
        {"trigger stay", HookMaskOf<OnlyTriggerStay>(), kHookTriggerStay},
        {"trigger exit", HookMaskOf<OnlyTriggerExit>(), kHookTriggerExit},
        {"collision enter", HookMaskOf<OnlyCollisionEnter>(), kHookCollisionEnter},
        {"collision stay", HookMaskOf<OnlyCollisionStay>(), kHookCollisionStay},
        {"collision exit", HookMaskOf<OnlyCollisionExit>(), kHookCollisionExit},
        {"enter inherited, stay added", HookMaskOf<EnterThenStay>(), kHookTriggerEnter | kHookTriggerStay},
        {"contact log", HookMaskOf<ContactLog>(), kHookTrigger | kHookCollision},
    };
    std::uint32_t seen = 0;
    for (const Mask& m : masks) {
        EXPECT_EQ(m.mask, m.expected) << m.what;
        if (std::has_single_bit(m.expected)) {
            EXPECT_EQ(seen & m.expected, 0u) << m.what << " shares its bit";
            seen |= m.expected;
        }
    }
    // A ball through a trigger door, and a ball dropped on a floor.
    SetUpPass();
    Heard tEnter, tStay, tExit, both;
    door->AddComponent<OnlyTriggerEnter>(&tEnter);
    door->AddComponent<OnlyTriggerStay>(&tStay);
    ball->AddComponent<OnlyTriggerExit>(&tExit);
    ball->AddComponent<EnterThenStay>(&both);
    auto floor = Box("floor", {0, -20, 0}, {10, 1, 10});
    auto drop = Ball("drop", {0, -19.2f, 0}, 0.25f);
    Heard cEnter, cStay, cExit;
    floor->AddComponent<OnlyCollisionEnter>(&cEnter);
    drop->AddComponent<OnlyCollisionStay>(&cStay);
    drop->AddComponent<OnlyCollisionExit>(&cExit);
    Fixed(50);
    EXPECT_EQ(tEnter.calls, 1);
    EXPECT_EQ(tExit.calls, 1);
    EXPECT_EQ(tStay.calls, Count(log, "door.TriggerStay:ball"));
    EXPECT_GE(tStay.calls, 10);
    EXPECT_EQ(both.calls, 1 + Count(log, "ball.TriggerStay:door"));
    EXPECT_EQ(cEnter.calls, 1);
    EXPECT_GE(cStay.calls, 30);
    EXPECT_EQ(cExit.calls, 0);
    // Lifted off the floor for good: the collision ends.
    drop->GetComponent<Rigidbody>()->SetIsKinematic(true);
    drop->transform().SetPosition({0, 0, 30});
    Fixed(2);
    EXPECT_EQ(cExit.calls, 1);
    EXPECT_EQ(cEnter.calls, 1);
}

// In its first stay with one ball, switches another ball off and on again.
class Flicker : public Behaviour {
public:
    explicit Flicker(Ptr<GameObject> victim) : _victim(victim) {}
    void OnTriggerStay(Ptr<Collider>) override {
        if (done || !_victim) return;
        done = true;
        _victim->SetActive(false);
        _victim->SetActive(true);
    }
    bool done = false;

private:
    Ptr<GameObject> _victim;
};

// The second ball's pair ended inside that step: its stay due later in the same pass is not sent
// after the exit, and the pair starts again with an enter at the next step.
TEST_F(ContactTest, APairEndedByAnEarlierHookOfTheSameStepSendsNoStayAfterItsExit) {
    auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto first = Ball("first", {-1, 0, 0}, 0.25f);
    auto second = Ball("second", {1, 0, 0}, 0.25f);
    for (const auto& b : {first, second})
        b->GetComponent<Rigidbody>()->SetUseGravity(false);
    zone->AddComponent<ContactLog>(&log);
    Fixed(1);
    ASSERT_EQ(Count(log, "zone.TriggerEnter:second"), 1);
    auto flicker = zone->AddComponent<Flicker>(second);
    log.clear();
    Fixed(1);
    ASSERT_TRUE(flicker->done);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerStay:first", "zone.TriggerExit:second"}));
    log.clear();
    Fixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerStay:first", "zone.TriggerEnter:second"}));
}


// Each collision's points are its own pair's, with trigger pairs in the same lists, and an exit sent
// for a destroyed object still carries the points of the last contact.
class PointsLog : public Behaviour {
public:
    void OnCollisionStay(const Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("Exit", c); }
    struct Entry {
        std::string what;
        std::string other;
        int count = 0;
        Vector3 point{0};
        Vector3 normal{0};
    };
    std::vector<Entry> entries;

private:
    void Note(const char* what, const Collision& c) {
        Entry e{what, c.gameObject ? c.gameObject->name() : "null", c.contactCount};
        if (c.contactCount > 0) {
            e.point = c.GetContact(0).point;
            e.normal = c.GetContact(0).normal;
        }
        entries.push_back(e);
    }
};

TEST_F(ContactTest, CollisionPointsStayWithTheirPairAmongTriggerPairs) {
    auto floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto points = floor->AddComponent<PointsLog>();
    const float xs[] = {-3, 0, 3};
    std::vector<Ptr<GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
        balls.push_back(Ball(fmt::format("ball{}", i), {xs[i], 0.5f, 0}));
        // Triggers around each ball and over the floor: trigger pairs sorted in among the collisions.
        Box(fmt::format("zone{}", i), {xs[i], 0.5f, 0}, {1.5f, 1.5f, 1.5f}, 0, true);
    }
    Fixed(30);
    int stays = 0;
    for (const PointsLog::Entry& e : points->entries) {
        ASSERT_EQ(e.what, "Stay");
        const int i = e.other.back() - '0';
        ASSERT_TRUE(e.other.starts_with("ball") && i >= 0 && i < 3) << e.other;
        ASSERT_GE(e.count, 1);
        EXPECT_NEAR(e.point.x, xs[i], 0.05f) << e.other;
        EXPECT_NEAR(e.point.y, 0.0f, 0.05f) << e.other;
        EXPECT_NEAR(std::abs(e.normal.y), 1.0f, 1e-3f) << e.other;
        ++stays;
    }
    EXPECT_GT(stays, 60);
    points->entries.clear();
    Destroy(balls[1]);
    Fixed(1);
    int exits = 0;
    for (const PointsLog::Entry& e : points->entries) {
        if (e.what != "Exit") continue;
        ++exits;
        EXPECT_EQ(e.other, "ball1");
        ASSERT_GE(e.count, 1);
        EXPECT_NEAR(e.point.x, 0.0f, 0.05f);
        EXPECT_NEAR(e.point.y, 0.0f, 0.05f);
    }
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine::testing
