#pragma once
// PrefsRange: the numbers a stored value may hold (both ends included; an end left out
// is open). Doubles hold every 32-bit integer and float exactly, so one type serves both.

#include <optional>
#include <string>

namespace duel {

struct PrefsRange {
    std::optional<double> min;
    std::optional<double> max;

    bool Contains(double value) const { return (!min || value >= *min) && (!max || value <= *max); }
    // "1 to 1000000", "at least 0", "at most 5", or "" when both ends are open.
    std::string Text() const;
};

}  // namespace duel
