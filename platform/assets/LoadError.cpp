/*
 * Turns load faults into printable text and merges reports, keeping the faults in the order they
 * were added.
 */
#include "platform/assets/LoadError.h"

#include <fmt/format.h>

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
    // Two faults give "(2 errors)" and one gives "(1 error)"; each fault then starts its own line,
    // so the text ends without a newline.
    std::string out = fmt::format("Assets in {} failed to load ({} error{}):", root, errors_.size(),
                                  errors_.size() == 1 ? "" : "s");
    for (const LoadError& e : errors_) out += "\n  " + e.ToString();
    return out;
}

}  // namespace duel
