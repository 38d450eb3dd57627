#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Quarn::Utils {

// List helpers. Random draws come from the engine's shared generator, so a seeded run repeats.
class ArrayUtils {
public:
    // The empty value for an empty list, without drawing.
    template <class T>
    static T GetOneRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // In-place bubble sort; `isLarger(a, b)` says a goes after b. Stops after a pass without swaps.
    template <class T, class Larger>
    static void SortByIncrease(std::vector<T>& items, Larger isLarger) {
        const std::size_t n = items.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            bool swapped = false;
            for (std::size_t j = 0; j + 1 < n - i; ++j) {
                if (isLarger(items[j], items[j + 1])) {
                    std::swap(items[j], items[j + 1]);
                    swapped = true;
                }
            }
            if (!swapped) break;
        }
    }

    // Nearest by squared distance; the first of equals wins; empty for an empty list.
    template <class T, class PositionOf>
    static T GetClosestBy(const std::vector<T>& list, const engine::Vector3& position,
                          PositionOf positionOf) {
        T best{};
        float bestSq = 0;
        bool any = false;
        for (const T& item : list) {
            const engine::Vector3 d = positionOf(item) - position;
            const float sq = glm::dot(d, d);
            if (!any || sq < bestSq) {
                best = item;
                bestSq = sq;
                any = true;
            }
        }
        return best;
    }
    template <class T>
    static engine::Ptr<T> GetClosest(const std::vector<engine::Ptr<T>>& list,
                                     const engine::Vector3& position) {
        return GetClosestBy(list, position,
                            [](const engine::Ptr<T>& c) { return c->transform().position(); });
    }

    // In-place stable ascending order by a key.
    template <class T, class Key>
    static void OrderBy(std::vector<T>& items, Key key) {
        SortByIncrease(items, [&](const T& a, const T& b) { return key(a) > key(b); });
    }

    // In-place exchange sort by squared distance of the components to `position`.
    template <class T>
    static void OrderByDistance(std::vector<engine::Ptr<T>>& list, const engine::Vector3& position) {
        auto sq = [&](const engine::Ptr<T>& c) {
            const engine::Vector3 d = c->transform().position() - position;
            return glm::dot(d, d);
        };
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (sq(list[i]) > sq(list[j])) std::swap(list[i], list[j]);
    }

    // In-place shuffle: each position swaps with any position.
    template <class T>
    static void RandomSort(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i)
            std::swap(items[i], items[engine::Random::Range(0, n)]);
    }

    // A shuffled copy; the source is unchanged.
    template <class T>
    static void RandomSortWithCopy(const std::vector<T>& source, std::vector<T>& out) {
        out = source;
        RandomSort(out);
    }
};

}  // namespace Quarn::Utils

namespace Quarn::Extentions {
using ArrayEx = Quarn::Utils::ArrayUtils;
}  // namespace Quarn::Extentions
