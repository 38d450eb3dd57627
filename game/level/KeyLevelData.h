/*
 * Holds a serialized list of level numbers and gives callers read-only access to it.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Gorvane {

// The levels that hold a key.
class KeyLevelData : public engine::Object {
public:
    struct Data {
        int LevelNumber = 0;

        template <class V>
        void Fields(V& v) {
            // The string is the name this field has in the serialized data, so renaming it breaks
            // the link.
            v("LevelNumber", LevelNumber);
        }
    };

    const std::vector<Data>& Datas() const { return _data; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

private:
    std::vector<Data> _data;
};

}  // namespace Gorvane
