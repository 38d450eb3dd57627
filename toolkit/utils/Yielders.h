#pragma once
#include <unordered_map>

#include "engine/routine/Routine.h"

namespace Quarn::Utils {

// Shared wait objects, so routines that wait the same time do not each make their own.
//   co_await Yielders::Get(0.5f);
class Yielders {
public:
    // One wait per distinct duration (compared exactly), made on the first request and kept.
    static const engine::WaitForSeconds& Get(float seconds);

    static inline const engine::EndOfFrame EndOfFrame{};
    static inline const engine::WaitForFixedUpdate FixedStep{};

    // Distinct durations asked for so far.
    static std::size_t CachedCount();

private:
    static std::unordered_map<float, engine::WaitForSeconds>& Table();
};

}  // namespace Quarn::Utils
