#pragma once
// NeedleShotFragmentController: on a needle fragment that a bullet stuck into what it
// hit. Every frame, once the thing it sticks in has lost its collider (a parent whose
// collider is disabled: a target hidden or being destroyed), the fragment starts its
// spawner (found on its own object on the first frame; may be none) and returns itself
// to the ObjectPool.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class NeedleShotFragmentSpawner;

class NeedleShotFragmentController : public Component {
  public:
    Ref<NeedleShotFragmentSpawner> spawner;

    void Start() override;
    void Update() override;
};

}  // namespace duel
