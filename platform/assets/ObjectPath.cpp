/*
 * Splits a written path into the names to follow, refusing malformed text as a whole.
 */
#include "platform/assets/ObjectPath.h"

namespace duel {

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    ObjectPath path;
    path.text = std::string(text);
    std::string_view rest = text.substr(kPrefix.size());
    if (rest.empty()) return path;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // For "@A/" nothing is left after the slash, so the next pass finds an empty part and
        // fails.
        if (part.empty()) return std::nullopt;
        path.names.emplace_back(part);
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return path;
}

}  // namespace duel
