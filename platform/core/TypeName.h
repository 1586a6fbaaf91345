#pragma once
// The readable name of a C++ type ("duel::ShooterController"), for messages.

#include <string>
#include <typeinfo>

namespace duel {

std::string TypeName(const std::type_info& type);

}  // namespace duel
