/*
 * Listens to the level manager while enabled and lowers the door when an end-of-level post
 * arrives. OnEnable must find the manager for anything to happen, and OnDisable unsubscribes from
 * that same stored manager.
 */
#include "game/level/Exit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/level/LevelManager.h"
#include "game/level/PostType.h"

namespace Gorvane::Level {

void Exit::OnEnable() {
    _levelManager = LevelManager::Instance();
    if (_levelManager) _levelManager->AddEventListener(Listener());
}

void Exit::OnDisable() {
    if (_levelManager) _levelManager->RemoveEventListener(Listener());
}

void Exit::OnLevelEvent(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::PostData)) return;
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    // A missing pack or a first item of another type gives null, and the event is then ignored.
    const PostType* post = pack ? pack->Get<PostType>(0) : nullptr;
    if (!post || *post != PostType::EndLevel) return;
    if (_door) engine::TweenLocalMoveY(_door->transform(), kOpenY, kOpenTime);
    engine::Debug::Log("OPEN DOOR");
}

// Adding and removing both build the handler here, so the two describe the same object and method.
Tolvic::Observer::ChangedEventHandler Exit::Listener() {
    return {this, &Exit::OnLevelEvent};
}

}  // namespace Gorvane::Level
