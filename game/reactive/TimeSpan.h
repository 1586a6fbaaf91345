#pragma once
// TimeSpan: a signed length of time in ticks of 100 nanoseconds, the unit the
// game's stored time spans use.

#include <chrono>
#include <cstdint>
#include <ratio>

namespace duel {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace duel
