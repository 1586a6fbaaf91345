#pragma once
// The one argument an EditorEvent call can carry: fixed in data, or passed when the
// event is invoked.

#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace duel {

using EventArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

}  // namespace duel
