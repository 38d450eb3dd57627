/*
 * Defines the settings for one show-or-hide reaction and the listener that carries it out. Which
 * container lists matter depends on behavior. The white and black list modes work against the
 * listener's own allObjects, so that list has to be filled for them to have an effect.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Reflect.h"
#include "toolkit/events/LESContainerBase.h"
#include "toolkit/events/LESListenerBase.h"

namespace Quarn::Events::Components {

struct ModelObjEventContainer : LESContainerBase {
    ENGINE_NESTED_ENUM(Actions, int, Default = 0, WhiteList = 1, BlackList = 2)

    Actions behavior = Actions::Default;
    // Not read in BlackList mode; in WhiteList mode it is the set to keep active.
    std::vector<engine::Ptr<engine::GameObject>> activateObjsList;
    std::vector<engine::Ptr<engine::GameObject>> deactivateObjsList;

    template <class V>
    void Fields(V& v) {
        LESEventSelector::Fields(v);
        v("behavior", behavior);
        v("activateObjsList", activateObjsList);
        v("deactivateObjsList", deactivateObjsList);
    }
};

// Shows and hides objects on local events: plain lists, or a white or black list over allObjects.
class LES_GObjActivator : public LESListenerBase<ModelObjEventContainer> {
public:
    void OnLocalEventRecieved(ModelObjEventContainer& container) override;

    template <class V>
    void Fields(V& v) {
        LESListenerBase::Fields(v);
        v("allObjects", allObjects);
    }

    // A chosen object that is absent from this list is left as it is by ApplyList.
    std::vector<engine::Ptr<engine::GameObject>> allObjects;

private:
    void ApplyList(const std::vector<engine::Ptr<engine::GameObject>>& chosen, bool activeWhenChosen);

    std::vector<const engine::GameObject*> _chosen;  // reused by every handling
};

}  // namespace Quarn::Events::Components
