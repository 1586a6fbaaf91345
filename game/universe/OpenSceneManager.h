#pragma once
// OpenSceneManager: for user-interface bindings: OpenScene(name) loads the scene of
// that name (as the build list names it, "main") in place of every loaded scene
// (single mode). The load completes at the start of a later frame; a name that is
// not in the build list is logged and changes nothing.

#include <string>

#include "platform/core/Component.h"

namespace duel {

class OpenSceneManager : public Component {
  public:
    void OpenScene(const std::string& name);
};

}  // namespace duel
