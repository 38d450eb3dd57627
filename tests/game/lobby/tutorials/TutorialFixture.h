/*
 * Provides the base fixture for the tutorial tests, along with helpers that read what the player
 * would see. Prepare() writes the saved tutorial state before the lobby opens, and derived
 * fixtures choose that state through _stored. The helpers look objects up afresh at each call, by
 * scene path, type or singleton, so they go on working after a test opens the lobby again. World
 * positions are turned into screen points before they are compared with the hand, which lives on a
 * canvas. TearDown() empties the shared hooks so that nothing carries over to the next test.
 */
#pragma once
// The lobby with its tutorials, on a prepared profile, driven as a player would.
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/LobbyButton.h"
#include "game/lobby/MergeCamera.h"
#include "game/lobby/TutorialHooks.h"
#include "game/lobby/screens/MergeManager.h"
#include "game/lobby/screens/NewGridScreen.h"
#include "game/lobby/tutorials/DynamicTutorial.h"
#include "game/lobby/tutorials/GridsTutorial.h"
#include "game/lobby/tutorials/HandTutorial.h"
#include "game/lobby/tutorials/Tutorial.h"
#include "game/services/Services.h"
#include "tests/game/lobby/ShopFixture.h"

namespace lobbytest {

using Gorvane::Merge::DynamicTutorial;
using Gorvane::Merge::GridsTutorial;
using Gorvane::Merge::HandTutorial;
using Gorvane::Merge::ItemGhost;
using Gorvane::Merge::Tutorial;

class TutorialTest : public ShopTest {
protected:
    void TearDown() override {
        Gorvane::Merge::TutorialHooks::Instance().Clear();
        ShopTest::TearDown();
    }
    // A fresh profile: the first visit's tutorial.
    void Prepare() override { engine::PlayerPrefs::SetInt(Tutorial::kStateKey, _stored); }

    static engine::Ptr<Tutorial> Tut() { return Tutorial::Instance(); }
    static engine::Ptr<DynamicTutorial> Hints() {
        return Find("Tutorials")->transform().Find("DynamicTutorial")->gameObject().GetComponent<DynamicTutorial>();
    }
    // Searches only the root objects of the active scene; children are reached through
    // transform().Find() on the result. Returns nullptr when no root has the name, and the pointer
    // does not own the object.
    static engine::GameObject* Find(const char* root) {
        for (const auto& go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (go && go->name() == root) return go.get();
        return nullptr;
    }
    // Gives a null pointer for an unknown child name, but the "Tutorials" root itself must exist.
    static engine::Ptr<HandTutorial> HandOf(const char* name) {
        const auto t = Find("Tutorials")->transform().Find(name);
        return t ? t->gameObject().GetComponent<HandTutorial>() : nullptr;
    }
    static engine::Ptr<HandTutorial> Hand() { return HandOf("TutorialHand"); }
    // The default argument is evaluated at each call, so it picks up the hand of the current scene
    // even after the lobby was reopened.
    static float HandAlpha(const engine::Ptr<HandTutorial>& hand = Hand()) { return hand->Hand()->alpha(); }
    static engine::Vector3 HandAt(const engine::Ptr<HandTutorial>& hand = Hand()) {
        return hand->Hand()->transform().position();
    }
    static engine::Vector3 AnchorAt(const char* name) {
        return Find("Tutorials")->transform().Find(name)->position();
    }
    // Judged by whether the button can be pressed, not by its position or alpha.
    static bool StartShown() {
        return engine::FindObjectOfType<Gorvane::Merge::LobbyButton>()->GetComponent<engine::Button>()->IsInteractable();
    }
    // -1 stands for a key that was never written. A stored 0 is thus different from nothing
    // stored.
    static int Stored(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
    // The screen point of a world position, as the hand takes it.
    static engine::Vector3 OnScreen(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        // Depth is dropped because the hand's position is compared as a flat screen point.
        return {p.x, p.y, 0};
    }
    // Does nothing when no merge screen is up, so it can be called without checking first.
    static void CloseMergeScreen() {
        if (const auto screen = engine::FindObjectOfType<Gorvane::Merge::MergeManager>()) screen->Close();
    }
    // The world point the first-visit demos fly to.
    static engine::Vector3 SlotAnchor() { return Find("TutorialSlotAnchor")->transform().position(); }
    // Distance on the ground: a ghost's jump ends on its target's spot.
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
    // The hand follows its target after the frame's moves: a frame's step apart at most.
    static bool Near(const engine::Vector3& a, const engine::Vector3& b, float pixels = 40) {
        // Works in pixels and ignores z; for example, an offset of 30 by 20 is about 36 and passes
        // the default of 40.
        return std::hypot(a.x - b.x, a.y - b.y) <= pixels;
    }
    // Counts warnings whose text contains the given part. Errors and plain messages with the same
    // text are not counted, and repeated warnings each add one.
    int Warnings(const std::string& part) const {
        int n = 0;
        for (const auto& e : _log.entries())
            if (e.type == engine::LogType::Warning && e.condition.find(part) != std::string::npos) ++n;
        return n;
    }

    // The tutorial state written to the profile by Prepare(). It has to be set in a derived
    // constructor, since a change made in a test body comes after the lobby has opened.
    int _stored = 0;
};

}  // namespace lobbytest
