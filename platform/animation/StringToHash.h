#pragma once
// Name hashes for animator parameters and states, so that code setting a parameter
// every frame can skip the string compare: hash once (`static const int kRun =
// StringToHash("run")`), then use the int overloads of Animator.
//
// The hash is 32-bit FNV-1a of the name's bytes, read as a signed int: stable across
// runs and machines, so it may be stored in data. A controller refuses two parameter
// (or state) names with the same hash.

#include <string_view>

namespace duel {

int StringToHash(std::string_view name);

}  // namespace duel
