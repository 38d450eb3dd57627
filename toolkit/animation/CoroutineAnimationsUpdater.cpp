/*
 * Steps running animations from four lists, one per update method. AddListener files an animation,
 * starts it and ticks it at once; after that the engine phases run Pass over their lists, which
 * ticks entries and removes those that are destroyed, halted or finished. Callbacks fired on the
 * way may start, stop or destroy animations, so entries are copied and their handles resolved
 * again after such calls. A scene load can also end everything through ForceClean.
 */
#include "toolkit/animation/CoroutineAnimationsUpdater.h"

#include "engine/core/CallbackScope.h"
#include "engine/core/Ptr.h"
#include "engine/scene/SceneManager.h"

namespace Quarn::Animation {

CoroutineAnimationsUpdater::CoroutineAnimationsUpdater() {
    // Room for every animation of ordinary play, so the lists never grow mid-game.
    updateAnimations.reserve(1024);
    lateUpdateAnimations.reserve(1024);
    fixedUpdateAnimations.reserve(1024);
    realtimeUpdateAnimations.reserve(1024);
}

CoroutineAnimationsUpdater::List* CoroutineAnimationsUpdater::ListOf(Animation::UpdateMethod method) {
    switch (method) {
        case Animation::UpdateMethod::Frame:
            return &updateAnimations;
        case Animation::UpdateMethod::LateFrame:
            return &lateUpdateAnimations;
        case Animation::UpdateMethod::FixedStep:
            return &fixedUpdateAnimations;
        case Animation::UpdateMethod::RealtimeFrame:
            return &realtimeUpdateAnimations;
    }
    // Reached for a value outside the four enumerators; AddListener then ignores the animation.
    return nullptr;
}

// Includes paused and stopped animations that no pass has dropped yet. The const_cast only reuses
// ListOf; nothing is modified.
int CoroutineAnimationsUpdater::Count(Animation::UpdateMethod method) const {
    return static_cast<int>(const_cast<CoroutineAnimationsUpdater*>(this)->ListOf(method)->size());
}

void CoroutineAnimationsUpdater::AddListener(ICoroutineAnimation& animation) {
    List* list = ListOf(animation.UpdateMethod());
    if (!list) return;
    const engine::Object* owner = animation.AnimObject();
    // Without an owner object the entry gets a default handle.
    list->push_back({owner ? owner->handle() : engine::ObjectHandle{}, &animation});
    animation.OnStarted();
    animation.Tick();
}

void CoroutineAnimationsUpdater::Pass(List& list) {
    const engine::CallbackScope scope;
    // The length is re-read every step: listeners may start or stop animations while called.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy, because a listener appending to the list may reallocate it and invalidate a
        // reference.
        const Entry e = list[i];
        if (!engine::detail::Resolve(e.handle)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Cancels the loop's increment so the entry that slid into this slot is visited. At i
            // = 0 the unsigned value wraps and the increment brings it back to 0.
            --i;
            continue;
        }
        if (e.raw->IsPlaying()) e.raw->Tick();
        if (!engine::detail::Resolve(e.handle)) continue;  // removed at the next pass
        // A looping animation has already rewound its time in Tick, so it stays here; a paused or
        // stopped one falls through to removal.
        if (e.raw->IsPlaying() && e.raw->CurrAnimationTime() < 1) continue;
        // The entry may have moved if a listener appended to this list; find it from here.
        std::size_t at = i;
        while (at < list.size() && list[at].raw != e.raw)
            ++at;
        // Already taken out during the callback, for instance by ForceClean.
        if (at == list.size()) continue;
        // Erased before OnStopped, so an end listener that restarts the animation adds a fresh
        // entry instead of a duplicate. With A, B, C and B ending at i = 1, the list becomes A, C
        // and the next step visits C.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        --i;
        e.raw->OnStopped();
    }
}

void CoroutineAnimationsUpdater::Update() {
    Pass(updateAnimations);
    // Realtime animations share the Update phase and run after the frame ones.
    Pass(realtimeUpdateAnimations);
}
void CoroutineAnimationsUpdater::LateUpdate() {
    Pass(lateUpdateAnimations);
}
void CoroutineAnimationsUpdater::FixedUpdate() {
    Pass(fixedUpdateAnimations);
}

void CoroutineAnimationsUpdater::ForceClean() {
    const engine::CallbackScope scope;
    for (List* list :
         {&updateAnimations, &lateUpdateAnimations, &fixedUpdateAnimations, &realtimeUpdateAnimations}) {
        // Taken out first: end listeners may start animations again into the fresh list.
        List ending;
        ending.swap(*list);
        // The swap gave this list's storage away, so the reserved room is set up again.
        list->reserve(1024);
        for (const Entry& e : ending)
            if (engine::detail::Resolve(e.handle)) e.raw->OnStopped();
    }
}

void CoroutineAnimationsUpdater::OnEnable() {
    // The subscription lasts until OnDestroy, not OnDisable, so enabling again must not add a
    // second one.
    if (_subscribed || IsDoomed()) return;
    _sceneLoaded = engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>(
        this, &CoroutineAnimationsUpdater::OnSceneLoaded);
    engine::SceneManager::sceneLoaded().AddListener(_sceneLoaded);
    _subscribed = true;
}

void CoroutineAnimationsUpdater::OnDestroy() {
    if (!_subscribed) return;
    engine::SceneManager::sceneLoaded().RemoveListener(_sceneLoaded);
    _subscribed = false;
}

void CoroutineAnimationsUpdater::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    if (cleanupOnSceneLoad) ForceClean();
}

}  // namespace Quarn::Animation
