#pragma once
#include <utility>

namespace Tolvic::Utils {

class Utilities {
public:
    // Calls action(item, index) for every item in iteration order, index counting from 0. An exception
    // from the action ends the walk and reaches the caller.
    template <class Sequence, class Action>
    static void Each(Sequence&& sequence, Action&& action) {
        int index = 0;
        for (auto&& item : sequence)
            action(item, index++);
    }
};

}  // namespace Tolvic::Utils
