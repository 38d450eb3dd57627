/*
 * Holds the skin sets that the skin manager picks from by index and equips entry by entry. The
 * asset offers its sets read-only; they are filled through the Fields visitor.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace engine {
class SkinnedMeshRenderer;
class Sprite;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// Tuning asset: whole-body skin sets of the hero, each a list of skins by slot.
class PlayerSkinData final : public engine::Object {
public:
    // One equip call's worth of data: the skin manager passes the slot, mesh and sub flag on
    // unchanged, in list order.
    struct SkinData {
        Quarn::Events::Components::CharacterSkinComponent::SkinType SkinType =
            Quarn::Events::Components::CharacterSkinComponent::SkinType::head;
        engine::Ptr<engine::SkinnedMeshRenderer> SkinMesh;
        bool IsSub = false;

        template <class V>
        void Fields(V& v) {
            v("SkinType", SkinType);
            v("SkinMesh", SkinMesh);
            v("IsSub", IsSub);
        }
    };
    struct Data {
        std::vector<SkinData> SkinDatas;
        engine::Ptr<engine::Sprite> IconShop;

        template <class V>
        void Fields(V& v) {
            v("SkinDatas", SkinDatas);
            v("IconShop", IconShop);
        }
    };

    // A set's position is its skin index, so inserting or reordering sets changes which skin an
    // index selects.
    const std::vector<Data>& DataSkins() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<Data> _data;
};

}  // namespace Gorvane::Unit::MainHero
