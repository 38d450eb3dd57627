#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Reflect.h"

namespace HyperUtils {

// The framework's static helpers: timed calls, list shuffles and small object, text and screen aids.
class Utilities {
public:
    // --- timed calls: routines the caller starts on one of its own components, so they stop when
    // its object is disabled or destroyed.
    // After `seconds` of game time (scaled; at least one frame, frozen at time scale 0).
    static engine::Routine SecondsMethod(float seconds, std::function<void()> action);
    template <class T>
    static engine::Routine SecondsMethod(float seconds, std::function<void(T)> action, T parameter) {
        co_await Wait(seconds);
        if (action) action(std::move(parameter));
    }
    // At the end of the current frame.
    static engine::Routine FramedMethod(std::function<void()> action);
    // After max(1, frameSkip) ends of frame in a row.
    static engine::Routine N_FramedMethod(int frameSkip, std::function<void()> action);

    // --- lists
    // A new list with the same elements in random order; the input is left as it is. Draws come from
    // the engine's one shared generator, so two calls in the same tick give independent orders and a
    // seeded run repeats.
    template <class T>
    static std::vector<T> RandomizeList(const std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        std::vector<T> result;
        result.reserve(list.size());
        std::vector<bool> taken(list.size(), false);
        while (static_cast<int>(result.size()) < n) {
            const int k = engine::Random::Range(0, n);
            if (taken[static_cast<std::size_t>(k)]) continue;
            taken[static_cast<std::size_t>(k)] = true;
            result.push_back(list[static_cast<std::size_t>(k)]);
        }
        return result;
    }
    template <class T>
    static std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
        return list;
    }
    // A random named member of E (declared with ENGINE_ENUM); E{} for an enumeration without names.
    template <class E>
    static E RandomEnumValue() {
        const engine::EnumInfo* info = engine::EnumInfoOf<E>();
        if (!info || info->members.empty()) return E{};
        const int i = engine::Random::Range(0, static_cast<int>(info->members.size()));
        return static_cast<E>(info->members[static_cast<std::size_t>(i)].second);
    }

    // --- text
    static std::string RemoveWhitespace(std::string_view input);
    // Parts between occurrences of `splitter`, empty parts left out.
    static std::vector<std::string> SplitString(std::string_view source, std::string_view splitter);
    static std::string GenerateRandomString(int size);

    // --- objects and positions
    static engine::Color ConvertColor(int r, int g, int b);
    static void SetPosition(engine::Transform& transform, float x, float y, float z, bool local);
    static void SetXPosition(engine::Transform& transform, float value, bool local);
    static void SetYPosition(engine::Transform& transform, float value, bool local);
    static void SetZPosition(engine::Transform& transform, float value, bool local);
    // Destroys the object of every direct child.
    static void ClearContainer(engine::Transform& container);
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    static void ActivateGoRecursively(engine::GameObject* object, bool active);

    // --- screen
    // A linear map of the aspect ratio: minMaxPosY.x at 4:3, minMaxPosY.y at 16:9, extrapolated beyond.
    static float CalculateDistanceByAspect(engine::Vector2 screenSize, engine::Vector2 minMaxPosY);

    // Runs the action and logs "Execution time: " with the real seconds it took.
    static void ShowExecutionTime(const std::function<void()>& action);

private:
    static engine::Routine Wait(float seconds);
};

}  // namespace HyperUtils
