#pragma once
#include <string>

namespace Gorvane::Merge {

// Texts of the item screens for one item (editor data).
struct ItemsSpellInfo {
    std::string SpellName;
    std::string Description;
    std::string NameOfValue;
    std::string PreviousValue;
    std::string CurrentValue;

    template <class V>
    void Fields(V& v) {
        v("SpellName", SpellName);
        v("Description", Description);
        v("NameOfValue", NameOfValue);
        v("PreviousValue", PreviousValue);
        v("CurrentValue", CurrentValue);
    }
};

// A level milestone the item screens show.
struct ItemsSpecialProgression {
    int Level = 0;
    std::string Description;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Description", Description);
    }
};

}  // namespace Gorvane::Merge
