/*
 * Passes the name on to the world's scenes and returns without waiting for the load.
 */
#include "game/universe/OpenSceneManager.h"

#include "platform/core/World.h"

namespace duel {

void OpenSceneManager::OpenScene(const std::string& name) {
    world().scenes().LoadSceneAsync(name, LoadSceneMode::Single);
}

}  // namespace duel
