#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

// Owns assets made at run time (material copies, procedural meshes, textures, clips made by code)
// so game code can hold them by Ptr like the assets loaded from data. Destroy releases one.
class AssetStore final : public System {
public:
    AssetStore();
    ~AssetStore() override;

    template <class T, class... Args>
    static Ptr<T> Create(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        World::Current()->GetSystem<AssetStore>().Adopt(std::move(owned));
        return Ptr<T>(raw);
    }

    void Adopt(std::unique_ptr<Object> o);
    std::size_t count() const { return _owned.size(); }

    void OnDestroying(Object& o) override;
    void FrameEnd() override;

private:
    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<std::unique_ptr<Object>> _released;  // freed after the world has let go of them
};

}  // namespace engine
