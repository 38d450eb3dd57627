/*
 * Checks how Resources lets go of cached templates: what Unload removes, what stays because
 * something else holds it, and what happens to handles and copies. A release has two stages that
 * the tests keep apart: the path leaves the cache during Unload, and the prototype itself is
 * destroyed when the frame ends, so checks on handles come after Step(). A file stays cached while
 * code has asked for it or another cached file places or names it. Trees are compared as text
 * through Describe, and leaks are found by counting live objects.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectCount.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Resources;
using engine::Transform;

// Lets a test run its own code at the moment the engine destroys an object.
class OnDestroyHook : public engine::Behaviour {
public:
    std::function<void()> hook;
    void OnDestroy() override {
        // Calling an empty std::function throws, so a component without a hook has to be skipped.
        if (hook) hook();
    }
};

class ResourceUnloadTest : public SceneTest {
protected:
    // Names, probe values and where each probe's target sits, so two trees compare as text.
    static std::string Describe(const GameObject& root) {
        // Addresses and the root's path are left out, because a tree read again has new objects
        // but must give the same text. An active child one level down with count 9 and its own
        // Unit1 as target becomes "  Left count=9 target=Unit1".
        std::string out;
        // The lambda calls itself, which needs a named std::function captured by reference; auto
        // could not be used inside its own initializer.
        std::function<void(const Transform&, int)> walk = [&](const Transform& t, int depth) {
            out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + t.gameObject().name();
            if (auto p = t.gameObject().GetComponent<Probe>()) {
                out += " count=" + std::to_string(p->count);
                if (p->target) {
                    // Compares the topmost object above the target with `root`, so Describe has to
                    // be given the top of a tree. For a child, targets within its own subtree
                    // would read as outside.
                    const bool inside = &p->target->transform().root().gameObject() == &root;
                    out += inside ? " target=" + p->target->name() : " target=outside";
                }
            }
            // Uses the object's own flag, since a prototype reports activeInHierarchy as false and
            // would have its objects marked inactive throughout.
            out += t.gameObject().activeSelf() ? "\n" : " (inactive)\n";
            for (int i = 0; i < t.childCount(); ++i)
                walk(*t.GetChild(i), depth + 1);
        };
        walk(root.transform(), 0);
        return out;
    }
    // Releases `path` from an object's OnDestroy, inside the frame's destroy pass as a scene module
    // does it, and steps past the end of that frame.
    void ReleaseFromOnDestroy(const char* path) {
        const Ptr<GameObject> holder = GameObject::Create("Holder");
        // The hook runs later, during the second Step(), while this function and its `path` are
        // still alive. Callers then check the handle or IsLoaded, which also shows that the hook
        // ran.
        holder->AddComponent<OnDestroyHook>()->hook = [path] { EXPECT_TRUE(Resources::Unload(path)); };
        Step();
        engine::Destroy(holder);
        Step();
        // The release happened in the middle of a destroy pass; one more frame lets a prototype
        // queued at that point be destroyed before the caller looks.
        Step();
    }
};

TEST_F(ResourceUnloadTest, UnloadThenLoadReadsAFreshEqualTree) {
    const Ptr<GameObject> first = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(first);
    // Taken now, because the first tree is gone by the end of the test.
    const std::string before = Describe(*first);

    EXPECT_TRUE(Resources::Unload("Nested/Platoon"));
    EXPECT_FALSE(Resources::IsLoaded("Nested/Platoon"));
    EXPECT_EQ(Resources::PathOf(*first), "") << "the old tree is no longer the path's";
    const Ptr<GameObject> second = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(second);
    // Both trees are alive here, as the old one lasts until the Step() below, so the new one
    // cannot have been given the old address.
    EXPECT_NE(second.get(), first.get()) << "the file is read again";
    EXPECT_EQ(Describe(*second), before);
    EXPECT_EQ(Resources::PathOf(*second), "Nested/Platoon");

    Step();
    EXPECT_FALSE(first) << "the released prototype is destroyed at the end of the frame";
    ASSERT_TRUE(second);
    EXPECT_EQ(Resources::Load<GameObject>("Nested/Platoon"), second) << "the new tree is the cached one";
    EXPECT_EQ(Errors(), 0) << Lines();
    EXPECT_TRUE(Calls().empty()) << "nothing of a prototype wakes, nor hears its end";
}

TEST_F(ResourceUnloadTest, AnInstanceOutlivesItsReleasedTemplate) {
    const Ptr<GameObject> clone = engine::Instantiate(Resources::Load<GameObject>("Nested/Platoon"));
    ASSERT_TRUE(clone);
    const std::string before = Describe(*clone);
    // This Load counts as code asking for Probe/Squad. Without it Platoon would be the one holder,
    // and the template would leave the cache together with it.
    const Ptr<GameObject> squad = Resources::Load<GameObject>("Probe/Squad");

    ASSERT_TRUE(Resources::Unload("Nested/Platoon"));
    Step(3);
    ASSERT_TRUE(clone);
    EXPECT_EQ(Describe(*clone), before) << "the copy's references point into the copy, not the prototype";
    auto left = clone->transform().Find("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->gameObject().GetComponent<Probe>()->target, Ptr<GameObject>(left->Find("Unit1")->gameObject()));
    EXPECT_TRUE(squad) << "a template placed inside the released one stays cached";
    EXPECT_TRUE(Resources::IsLoaded("Probe/Squad"));

    engine::Destroy(clone);
    Step();
    EXPECT_FALSE(clone);
    EXPECT_EQ(Errors(), 0) << Lines();
}

// A cached template that refers to the released one sees an empty handle, never a dangling one.
TEST_F(ResourceUnloadTest, ReferencesIntoAReleasedTemplateGoEmpty) {
    const Ptr<GameObject> all = Resources::Load<GameObject>("Probe/AllKinds");
    ASSERT_TRUE(all);
    const Ptr<Probe> probe = all->GetComponent<Probe>();
    ASSERT_TRUE(probe && probe->prefab && probe->prefabProbe);

    // Unload by name succeeds although Probe/AllKinds still names this template; being held by
    // another file does not block a direct release.
    ASSERT_TRUE(Resources::Unload("Probe/Bullet"));
    // The handles go empty when the prototype is destroyed, which takes the end of the frame.
    Step();
    EXPECT_FALSE(probe->prefab);
    EXPECT_FALSE(probe->prefabProbe);
    EXPECT_TRUE(probe->tuning) << "assets are not released";
    EXPECT_TRUE(Resources::Load<GameObject>("Probe/Bullet")) << "and the file loads again";
}

TEST_F(ResourceUnloadTest, UnloadingWhatIsNotACachedTemplateIsHarmless) {
    // Sets up one path of each kind: a template, an asset, a file that fails to parse and a file
    // that does not exist.
    ASSERT_TRUE(Resources::Load<GameObject>("Probe/Squad"));
    ASSERT_TRUE(Resources::Load("Tuning/Fast"));
    EXPECT_FALSE(Resources::Load("bad/Malformed"));
    EXPECT_FALSE(Resources::Load("no/such/file"));
    // Counted after the failing loads above, so that whatever they logged is not charged to the
    // releases.
    const int errorsBefore = Errors();
    const std::size_t linesBefore = _log.entries().size();

    struct Case {
        const char* path;
        bool released;
        const char* why;
    };
    // The order matters: the second Probe/Squad row expects false because the first row has
    // already released it.
    const Case cases[] = {
        {"Probe/Squad", true, "released once"},
        {"Probe/Squad", false, "released twice"},
        {"Probe/Bullet", false, "never loaded"},
        {"no/such/file", false, "a missing file"},
        {"bad/Malformed", false, "a file that failed"},
        {"Tuning/Fast", false, "an asset"},
        {"", false, "an empty path"},
        {"../../etc/passwd", false, "a path outside the resources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Resources::Unload(c.path), c.released) << c.path;
        Step();
    }
    EXPECT_EQ(Errors(), errorsBefore) << Lines();
    EXPECT_EQ(_log.entries().size(), linesBefore) << "no line for any of them: " << Lines();
    EXPECT_TRUE(Resources::IsLoaded("Tuning/Fast"));
    EXPECT_FALSE(Resources::Load("bad/Malformed")) << "a failed path stays failed, without a second warning";
    EXPECT_EQ(_log.entries().size(), linesBefore) << Lines();
    EXPECT_TRUE(Resources::Load<GameObject>("Probe/Squad"));
}

// Released from inside the frame's destroy pass, as a scene object's OnDestroy does it.
TEST_F(ResourceUnloadTest, ReleasingFromOnDestroyIsSafe) {
    const Ptr<GameObject> proto = Resources::Load<GameObject>("Probe/Squad");
    ASSERT_TRUE(proto);
    ReleaseFromOnDestroy("Probe/Squad");
    EXPECT_FALSE(proto);
    EXPECT_FALSE(Resources::IsLoaded("Probe/Squad"));
    EXPECT_TRUE(Resources::Load<GameObject>("Probe/Squad"));
}

// What a released template placed or named goes with it unless code, a scene or another cached file
// still holds it: a long run must not keep every file any level ever placed.
TEST_F(ResourceUnloadTest, WhatOnlyTheReleasedTemplateHeldGoesWithIt) {
    // After `load` and then `release`, the paths in `gone` must have left the cache and those in
    // `kept` must still be in it.
    struct Case {
        const char* why;
        std::vector<const char*> load;  // asked for by code, in this order
        const char* release;
        std::vector<const char*> gone;
        std::vector<const char*> kept;
    };
    // Platoon and Company both place Probe/Squad. With Platoon alone, Squad goes along with it; if
    // code asked for Squad, before or after, or Company is cached, it stays. Ping and Pong name
    // each other, so a plain count of holders would not reach zero for either: the pair has to go
    // once nothing outside it holds one of them. If code also asked for Pong, Pong stays and Ping
    // still goes.
    const Case cases[] = {
        {"a placed template only it held", {"Nested/Platoon"}, "Nested/Platoon",
         {"Nested/Platoon", "Probe/Squad"}, {"Tuning/Fast"}},
        {"a placed template code asked for first", {"Probe/Squad", "Nested/Platoon"}, "Nested/Platoon",
         {"Nested/Platoon"}, {"Probe/Squad"}},
        {"a placed template code asked for later", {"Nested/Platoon", "Probe/Squad"}, "Nested/Platoon",
         {"Nested/Platoon"}, {"Probe/Squad"}},
        {"a placed template a second file holds", {"Nested/Platoon", "Nested/Company"}, "Nested/Platoon",
         {"Nested/Platoon"}, {"Probe/Squad", "Nested/Company"}},
        {"a named template that names itself", {"Probe/AllKinds"}, "Probe/AllKinds",
         {"Probe/AllKinds", "Probe/Bullet"}, {"Tuning/Fast"}},
        {"two files naming each other", {"Cycle/Ping"}, "Cycle/Ping", {"Cycle/Ping", "Cycle/Pong"}, {}},
        {"the other of a pair code asked for", {"Cycle/Ping", "Cycle/Pong"}, "Cycle/Ping", {"Cycle/Ping"},
         {"Cycle/Pong"}},
    };
    // Lists the templates the cases can bring into the cache, placed and named ones included. A
    // case using another file needs it added here, or the cleanup and the object count at the end
    // of the loop no longer fit.
    const char* const templates[] = {"Nested/Platoon", "Nested/Company", "Probe/Squad", "Probe/AllKinds",
                                     "Probe/Bullet",   "Cycle/Ping",     "Cycle/Pong"};
    ASSERT_TRUE(Resources::Load("Tuning/Fast"));  // assets stay for good; loaded before counting
    Step();
    const std::size_t objectsBefore = engine::LiveObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<Ptr<GameObject>> loaded;
        for (const char* path : c.load)
            loaded.push_back(Resources::Load<GameObject>(path));
        // What the loaded files name, seen through their fields without asking the cache for it.
        std::vector<Ptr<GameObject>> named;
        for (const auto& root : loaded) {
            ASSERT_TRUE(root);
            // Goes through the field because calling Load for the named template would make code a
            // holder of it and change the result. For Probe/AllKinds this collects Probe/Bullet.
            if (const auto probe = root->GetComponent<Probe>(); probe && probe->prefab) named.push_back(probe->prefab);
        }

        EXPECT_TRUE(Resources::Unload(c.release));
        // Checked before Step(), as the paths must leave the cache within Unload itself.
        for (const char* path : c.gone)
            EXPECT_FALSE(Resources::IsLoaded(path)) << path;
        for (const char* path : c.kept)
            EXPECT_TRUE(Resources::IsLoaded(path)) << path;
        Step();
        for (const auto& prototype : named) {
            // A destroyed prototype gives false on both sides and passes; the && also keeps PathOf
            // from being called on an empty handle. One that is alive and still cached gives true
            // on both sides. One that is alive without a path gives true against false and fails:
            // it was dropped from the cache but not destroyed.
            const bool kept = prototype && !Resources::PathOf(*prototype).empty();
            EXPECT_EQ(static_cast<bool>(prototype), kept) << "a named prototype is destroyed or still the path's";
        }
        for (const char* path : c.gone)
            EXPECT_TRUE(Resources::Load<GameObject>(path)) << path << " reads again";

        // The result is ignored, since many of these paths are not loaded in a given case or have
        // already gone with their holder.
        for (const char* path : templates)
            Resources::Unload(path);
        Step();
        for (const char* path : templates)
            EXPECT_FALSE(Resources::IsLoaded(path)) << path;
        // Back at the starting count, the next case begins from the same state. The handles in
        // `loaded` and `named` still exist here, but they do not keep their objects alive.
        EXPECT_EQ(engine::LiveObjectCount(), objectsBefore) << "no released tree is left alive";
    }
    EXPECT_EQ(Errors(), 0) << Lines();
}

// A file released by name while a cached file still held it, then read anew: the new copy belongs to
// whoever holds it now, and the old holder's release does not take it.
TEST_F(ResourceUnloadTest, AFileReleasedUnderItsHolderAndReadAnewKeepsItsNewHolders) {
    ASSERT_TRUE(Resources::Load<GameObject>("Nested/Platoon"));
    // Platoon stays cached and still counts as a holder of the Squad copy released here.
    ASSERT_TRUE(Resources::Unload("Probe/Squad"));
    Step();
    EXPECT_FALSE(Resources::IsLoaded("Probe/Squad"));
    const Ptr<GameObject> company = Resources::Load<GameObject>("Nested/Company");
    ASSERT_TRUE(company);
    EXPECT_TRUE(Resources::IsLoaded("Probe/Squad")) << "read anew for the second holder";

    // Platoon's hold was on the old copy. If it were matched by path alone, this release could
    // take the copy that Company brought in.
    ASSERT_TRUE(Resources::Unload("Nested/Platoon"));
    Step();
    EXPECT_TRUE(Resources::IsLoaded("Probe/Squad")) << "the second holder still has it";
    ASSERT_TRUE(Resources::Unload("Nested/Company"));
    Step();
    EXPECT_FALSE(company);
    EXPECT_FALSE(Resources::IsLoaded("Probe/Squad")) << "its last holder gone, it goes";
    EXPECT_EQ(Errors(), 0) << Lines();
}

// A prototype destroyed from outside the cache: the path reads again, and what only the old tree held is
// handed to the new one rather than kept for good.
TEST_F(ResourceUnloadTest, ATemplateDestroyedFromOutsideIsReadAgainWithItsHolds) {
    const Ptr<GameObject> first = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(first);
    // Goes past Unload, so the cache is not told and has to find out on the next Load that its
    // prototype is dead.
    engine::Destroy(first);
    Step();
    const Ptr<GameObject> second = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(second);
    EXPECT_TRUE(Resources::IsLoaded("Probe/Squad"));
    ASSERT_TRUE(Resources::Unload("Nested/Platoon"));
    // If the hold of the destroyed tree were kept beside that of the new one, Squad would have a
    // holder that can no longer be released and would still be loaded here.
    EXPECT_FALSE(Resources::IsLoaded("Probe/Squad"));
    Step();
    EXPECT_EQ(Errors(), 0) << Lines();
}

// The game scene releases its level from OnDestroy, inside the frame's destroy pass; what the level
// placed goes at the same time.
TEST_F(ResourceUnloadTest, ReleasingFromOnDestroyTakesWhatOnlyItHeld) {
    const Ptr<GameObject> proto = Resources::Load<GameObject>("Nested/Platoon");
    ASSERT_TRUE(proto);
    // Code has not asked for Squad in this test; it is cached because Platoon places it, which is
    // why it must go along with Platoon.
    ASSERT_TRUE(Resources::IsLoaded("Probe/Squad"));
    ReleaseFromOnDestroy("Nested/Platoon");
    EXPECT_FALSE(proto);
    EXPECT_FALSE(Resources::IsLoaded("Probe/Squad"));
    ASSERT_TRUE(Resources::Load<GameObject>("Nested/Platoon"));
    EXPECT_TRUE(Resources::IsLoaded("Probe/Squad"));
    EXPECT_EQ(Errors(), 0) << Lines();
}
}  // namespace
}  // namespace scenetest
