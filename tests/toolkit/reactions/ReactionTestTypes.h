/*
 * Lets the reaction tests see which events reached a hub's listeners. Answer pairs an event value
 * with a tag, and the listener appends that tag to the shared Heard list on delivery, so tests
 * compare the list with an expected order. A container added after the hub has collected the
 * listener isn't bound until the listener is removed and added again.
 */
#pragma once
// Event values and a journal listener for the reaction, effect and trigger tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESEnumTypes.h"
#include "toolkit/events/LESListenerBase.h"

namespace reacttest {

ENGINE_ENUM(BodyEvents, int, OnSpawn = 0, OnHit = 1, OnDie = 2, OnRespawn = 3, OnAnimEnd = 4, OnHalf = 5,
            OnQuarter = 6)

inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

struct RecorderContainer : Quarn::Events::LESContainerBase {
    std::string tag;
    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("tag", tag);
    }
};

// Writes the tag of every value it hears.
class Recorder : public Quarn::Events::LESListenerBase<RecorderContainer> {
public:
    void OnLocalEventRecieved(RecorderContainer& c) override { Heard().push_back(c.tag); }
    template <class E>
    void Answer(E value, std::string tag) {
        RecorderContainer c;
        c.SetValue(value);
        c.tag = std::move(tag);
        events.push_back(std::move(c));
    }
};

// Records like Recorder, then destroys its target outright.
class Destroyer : public Recorder {
public:
    void OnLocalEventRecieved(RecorderContainer& c) override {
        // Recorded first, so the journal shows that the listener ran even though its target is
        // then gone.
        Recorder::OnLocalEventRecieved(c);
        engine::DestroyImmediate(target.get());
    }
    engine::Ptr<engine::GameObject> target;
};

inline void RegisterReactionTestTypes() {
    engine::RegisterComponent<Recorder>("reacttest::Recorder");
    Quarn::Events::LESEnumTypes::Register<BodyEvents>("reacttest::BodyEvents");
    // The list is a static shared by the tests, so a setup that registers the types also starts it
    // empty.
    Heard().clear();
}

}  // namespace reacttest
