#pragma once
// SlowMotionController: the fight's cameras and slow motion. While enabled it is
// attached to the level controller, which hands it the slow motions of headshots and
// explosive hits (each runs the slow motion sequence as a routine of the level controller)
// and the rebuilding of the cameras' targets (DetermineCameraTargets, CameraTargets.h).
//
// The level controller is `gameManager`, or, when unset, the one on the same
// object, else the one on the object tagged "GameManager" (looked up when enabled).
// Place it on the level controller's object, or anywhere in the same scene.

#include "game/flow/SlowMotionSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class GameManager;
class GameObject;

class SlowMotionController : public Component {
  public:
    Ref<GameManager> gameManager;
    SlowMotionSettings settings;
    // Seconds of the slow motion that data bindings start (SetSlowMotionCamera(target)).
    float bindingDuration = 4.75f;

    // Starts a slow motion of `duration` seconds on `target` (may be null). Does
    // nothing without a level controller.
    void SetSlowMotionCamera(float duration, GameObject* target);
    // For bindings in data: the same for bindingDuration seconds.
    void SetSlowMotionCameraOn(GameObject* target) { SetSlowMotionCamera(bindingDuration, target); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    GameManager* Controller();
};

}  // namespace duel
