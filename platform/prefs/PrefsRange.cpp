#include "platform/prefs/PrefsRange.h"

#include <fmt/format.h>

namespace duel {

std::string PrefsRange::Text() const {
    if (min && max) return fmt::format("{} to {}", *min, *max);
    if (min) return fmt::format("at least {}", *min);
    if (max) return fmt::format("at most {}", *max);
    return {};
}

}  // namespace duel
