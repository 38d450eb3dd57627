#include "engine/render/Asset.h"

#include <algorithm>

namespace engine {

AssetStore::AssetStore() {
    World::Current()->WatchAssets(*this);
}

AssetStore::~AssetStore() {
    // The world is going away with us: its slot table no longer needs to hear of these.
    _owned.clear();
    _released.clear();
}

void AssetStore::Adopt(std::unique_ptr<Object> o) {
    World::Current()->RegisterObject(*o);
    _owned.push_back(std::move(o));
}

void AssetStore::OnDestroying(Object& o) {
    auto it = std::find_if(_owned.begin(), _owned.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == _owned.end()) return;
    // The world unregisters the object right after this call, so it is freed at the frame's end.
    _released.push_back(std::move(*it));
    _owned.erase(it);
}

void AssetStore::FrameEnd() {
    _released.clear();
}

}  // namespace engine
