#pragma once
// The values an analytics event's properties can take.

#include <map>
#include <string>
#include <variant>

namespace duel {

using AnalyticsValue = std::variant<bool, int, float, std::string>;
using EventProperties = std::map<std::string, AnalyticsValue>;

}  // namespace duel
