/*
 * Takes the scene start off the global stream, unpacks it for the derived module and sends the
 * scene's result back as an event. Writing the module into the pack's slot makes the sequencer its
 * listener, so this has to come before the module dispatches anything. A leading text is then
 * posted as the goal and the rest goes to InitModule. The EndScene overloads finally report the
 * end type first in a pack, where OnModuleEnd reads it.
 */
#include "framework/phaser/modules/ASceneModule.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/DispatchedType.h"
#include "foundation/eventsystem/streams/GameStream.h"
#include "foundation/observer/ERespond.h"
#include "foundation/reference/Ref.h"
#include "framework/phaser/components/AStopper.h"

namespace HyperFramework::Modules {

namespace {
using Stream = Tolvic::EventSystem::Streams::GameStream<DispatchedType>;
using ModuleSlot = Tolvic::Reference::Ref<engine::Ptr<EComponent>>;
}  // namespace

void ASceneModule::OnEnable() {
    AddSceneStartListener();
}

void ASceneModule::OnDisable() {
    RemoveSceneStartListener();
}

void ASceneModule::AddSceneStartListener() {
    Stream::AddEventListener(DispatchedType::Global_OnSceneStart,
                             Tolvic::EventSystem::EventCallback(this, &ASceneModule::OnStreamEvent));
}

void ASceneModule::RemoveSceneStartListener() {
    Stream::RemoveEventListener(DispatchedType::Global_OnSceneStart,
                                Tolvic::EventSystem::EventCallback(this, &ASceneModule::OnStreamEvent));
}

void ASceneModule::OnStreamEvent(const Tolvic::EventSystem::BaseEvent& e) {
    // Key first, then the payload's type: other keys may carry anything.
    const auto* key = e.Type().As<DispatchedType>();
    if (!key || *key != DispatchedType::Global_OnSceneStart) return;
    const auto* event = dynamic_cast<const Tolvic::EventSystem::Streams::StreamEvent*>(&e);
    const auto* pack = event ? event->DataAs<Tolvic::Observer::Pack>() : nullptr;
    if (!pack) {
        engine::Debug::LogWarning("{0}: a scene start without a parameter pack is ignored",
                                  gameObject().name());
        return;
    }
    // A missing slot only costs the connection; the module is still initialised below.
    if (const auto* slot = pack->Get<ModuleSlot>(0))
        slot->SetValue(engine::Ptr<EComponent>(this));
    else
        engine::Debug::LogWarning("{0}: the scene start has no module slot; the sequencer is not connected",
                                  gameObject().name());

    std::vector<std::any> parameters;
    // The size test keeps begin() + 1 from running past the end of an empty pack.
    if (pack->size() > 1) parameters.assign(pack->Parameters.begin() + 1, pack->Parameters.end());
    if (!parameters.empty()) {
        // From [slot, "Goal", 3, 1.0f] the text is posted and InitModule gets {3, 1.0f}. The cast
        // needs an exact std::string; a const char* would stay among the parameters.
        if (const auto* goal = std::any_cast<std::string>(&parameters.front())) {
            // goal points into the first element, so it must be posted before the erase.
            DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::PostData, *goal));
            parameters.erase(parameters.begin());
        }
    }
    _flag_forceEndModuleType = false;
    if (!parameters.empty()) {
        if (const auto* forced = std::any_cast<EndModuleType>(&parameters.back())) {
            _flag_forceEndModuleType = true;
            _forcedEndType = *forced;
        }
    }
    InitModule(parameters);
}

EndModuleType ASceneModule::Resolve(EndModuleType endType) const {
    return _flag_forceEndModuleType ? _forcedEndType : endType;
}

void ASceneModule::EndScene() {
    EndScene(EndModuleType::Pass, engine::Ptr<Phaser::Components::AStopper>());
}

void ASceneModule::EndScene(EndModuleType endType, engine::Ptr<Phaser::Components::AStopper> stopper) {
    Tolvic::Observer::Pack pack{Resolve(endType)};
    // A null stopper is left out, so a win without one has a single entry and is read as plain.
    if (stopper != nullptr) pack.Parameters.emplace_back(stopper);
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish, std::move(pack)));
}

void ASceneModule::EndScene(EndModuleType endType, const Tolvic::Observer::Pack& data) {
    // The data is nested as one entry, so three values in it still make a pack of two.
    Tolvic::Observer::Pack pack{Resolve(endType), data};
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish, std::move(pack)));
}

}  // namespace HyperFramework::Modules
