#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Material.h"

// The environment presets a level can wear (floor, wall, door and sky materials), changing every few
// levels.
class EnviromentMaterialsData : public engine::Object {
public:
    struct Data {
        std::vector<engine::Ptr<engine::Material>> FloorMateials;
        std::vector<engine::Ptr<engine::Material>> WallMateials;
        std::vector<engine::Ptr<engine::Material>> DoorMateials;  // applied by nothing
        engine::Ptr<engine::Material> Sky;

        template <class V>
        void Fields(V& v) {
            v("FloorMateials", FloorMateials);
            v("WallMateials", WallMateials);
            v("DoorMateials", DoorMateials);
            v("Sky", Sky);
        }
    };

    const std::vector<Data>& Datas() const { return _data; }
    // Levels between preset changes.
    int FrequencyOfChangeMaterials() const { return _frequencyOfChangeMaterials; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_frequencyOfChangeMaterials", _frequencyOfChangeMaterials);
    }

private:
    std::vector<Data> _data;
    int _frequencyOfChangeMaterials = 5;
};
