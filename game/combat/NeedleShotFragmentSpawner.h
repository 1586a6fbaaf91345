#pragma once
// NeedleShotFragmentSpawner: the pool spawner a needle fragment carries. Spawn() takes
// `spawnTemplate` from the ObjectPool at the spawner's world position and rotation, at
// the root of the scene (what it spawns does not follow the fragment back into the
// pool). Nothing without a template.

#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"

namespace duel {

class NeedleShotFragmentSpawner : public Component {
  public:
    TemplateRef spawnTemplate;

    void Spawn();
};

}  // namespace duel
