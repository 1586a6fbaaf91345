#pragma once
// The registry of every type the game's data can name: the engine's and the game's.

#include <memory>

#include "platform/assets/TypeRegistry.h"

namespace duel {

std::shared_ptr<TypeRegistry> MakeGameTypeRegistry();

}  // namespace duel
