#pragma once
#include "engine/core/Ptr.h"

namespace engine {
class SkinnedMeshRenderer;
}  // namespace engine

namespace Quarn::ModelSkinComponent {

// One skin to put on in a batch: the slot, main or sub, and the skin's template. Shared by both skin
// components.
template <class TSkinType>
struct SkinPreset {
    TSkinType type{};
    bool isSub = false;
    engine::Ptr<engine::SkinnedMeshRenderer> skinTemplate;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("isSub", isSub);
        v("skinTemplate", skinTemplate);
    }
};

}  // namespace Quarn::ModelSkinComponent
