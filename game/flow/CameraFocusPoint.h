#pragma once
// CameraFocusPoint: a spot of a backdrop scene that the fight camera frames with
// the shooters while the backdrop is loaded, such as a bonus stage's targets, which
// stand where no enemy does.
//
// While live it is a member of the level controller's default camera target group
// (found on the object tagged "GameManager"); it leaves the group when disabled or
// unloaded. Without a level controller or a group it does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class TargetGroup;

class CameraFocusPoint : public Component {
  public:
    float weight = 0.5f;  // as an enemy of a one-against-one fight counts
    float radius = 1.5f;  // world units

    void OnEnable() override;
    void OnDisable() override;

  private:
    Ref<TargetGroup> group_;
};

}  // namespace duel
