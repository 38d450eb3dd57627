#pragma once
#include <cstddef>

#include "engine/routine/Routine.h"

namespace Quarn::Utils {

// Shared wait objects, so routines that wait the same time do not each make their own.
//   co_await Yielders::Get(0.5f);
class Yielders {
public:
    // One wait per distinct duration (compared exactly), made on the first request and kept, for the
    // first kKept durations. Spells ask for random durations all game long: past kKept a duration gets
    // one of kScratch rotating waits instead, which holds its time until kScratch more such requests,
    // so it is good for the co_await that asked for it (a wait reads its time when it suspends).
    static const engine::WaitForSeconds& Get(float seconds);

    static inline const engine::EndOfFrame EndOfFrame{};
    static inline const engine::WaitForFixedUpdate FixedStep{};

    // Distinct durations kept so far (at most kKept).
    static std::size_t CachedCount();

    static constexpr std::size_t kKept = 256;
    static constexpr std::size_t kScratch = 64;
};

}  // namespace Quarn::Utils
