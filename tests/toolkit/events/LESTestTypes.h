/*
 * Gives the hub tests a listener that writes what it hears to a shared journal. Answer adds a
 * container pairing an event value with a tag; when the hub delivers that event, the listener
 * appends its object's name and the tag. RegisterTestTypes has to run before data that uses these
 * types is loaded.
 */
#pragma once
// Small listeners and enumerations for the local event hub tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/events/LESEnumTypes.h"
#include "toolkit/events/LESListenerBase.h"

namespace lestest {

// Two enumerations with equal numbers, as the hero's jetpack and health events have.
ENGINE_ENUM(JetpackEvents, int, OnSetJetpack = 0, OnResetJetpack = 1)
ENGINE_ENUM(MainHeroEvents, int, OnPlayerHealth = 0)

struct Payload {
    int n = 0;
};
struct DerivedPayload : Payload {};

// Everything the listeners hear, in order, as "<object>:<tag>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct TagContainer : Quarn::Events::LESContainerBase {
    std::string tag;
    template <class V>
    void Fields(V& v) {
        // The selector's fields are visited first, so the event choice is carried along with the
        // tag.
        LESEventSelector::Fields(v);
        v("tag", tag);
    }
};

class TagListener : public Quarn::Events::LESListenerBase<TagContainer> {
public:
    void OnLocalEventRecieved(TagContainer& c) override {
        Journal().push_back(gameObject().name() + ":" + c.tag);
    }
    void OnLocalServiceConnectChanged(bool isActive) override {
        // The sign is the new state and the word tells whether a hub is set during the call, as in
        // "+hub".
        connectLog.push_back(std::string(isActive ? "+" : "-") + (CurrEventService() ? "hub" : "none"));
    }
    template <class E>
    TagContainer& Answer(E value, std::string tag) {
        TagContainer c;
        c.SetValue(value);
        c.tag = std::move(tag);
        // The returned reference points into events, so use it before the list changes again.
        events.push_back(std::move(c));
        return events.back();
    }
    std::vector<std::string> connectLog;
};

inline void RegisterTestTypes() {
    engine::RegisterComponent<TagListener>("lestest::TagListener");
    Quarn::Events::LESEnumTypes::Register<JetpackEvents>("lestest::JetpackEvents");
    Quarn::Events::LESEnumTypes::Register<MainHeroEvents>("lestest::MainHeroEvents");
}

}  // namespace lestest
