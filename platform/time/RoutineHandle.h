#pragma once
// RoutineHandle: names one routine started on a RoutineScheduler. It is a slot
// index plus the slot's generation, so a handle kept after its routine finished
// or was stopped is stale: IsRunning says false and Stop does nothing, even when
// the slot now runs another routine. A default handle names nothing.

#include <cstdint>
#include <limits>

namespace duel {

// Whose routines these are (the World uses the starting component's object id
// key); StopAll(owner) stops them together. Named in the log when one fails.
using OwnerKey = std::uint64_t;

struct RoutineHandle {
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t index = kNone;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != kNone; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace duel
