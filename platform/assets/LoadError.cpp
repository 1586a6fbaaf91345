/*
 * Turns the faults gathered by a load into text, one line each under a counted heading, and joins
 * reports so that several can end in a single summary.
 */
#include "platform/assets/LoadError.h"

#include <fmt/format.h>

#include <algorithm>

namespace duel {

std::string LoadError::ToString() const {
    if (jsonPath.empty()) return fmt::format("{}: {}", file, reason);
    return fmt::format("{}:{}: {}", file, jsonPath, reason);
}

void LoadReport::Append(const LoadReport& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

std::string LoadReport::Summary(const std::string& root) const {
    if (ok()) return fmt::format("Assets in {} loaded", root);
    std::string out = fmt::format("Assets in {} failed to load ({} error{}):", root, errors_.size(),
                                  errors_.size() == 1 ? "" : "s");
    // With 53 faults the first 50 are listed and the tail says "... and 3 more"; with 50 or fewer
    // there is no tail.
    const std::size_t shown = std::min(errors_.size(), kMaxListed);
    for (std::size_t i = 0; i < shown; ++i) out += "\n  " + errors_[i].ToString();
    if (shown < errors_.size()) out += fmt::format("\n  ... and {} more", errors_.size() - shown);
    return out;
}

}  // namespace duel
