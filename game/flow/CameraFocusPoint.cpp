/*
 * Joins the camera's target group on enable and keeps it in group_, so that disabling leaves that
 * same group without searching for the level controller again.
 */
#include "game/flow/CameraFocusPoint.h"

#include "game/flow/GameManager.h"
#include "platform/camera/TargetGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

void CameraFocusPoint::OnEnable() {
    GameObject* holder = world().FindWithTag("GameManager");
    GameManager* gm = holder ? holder->GetComponent<GameManager>() : nullptr;
    TargetGroup* group = gm ? gm->DefaultVirtualCameraTargetGroup() : nullptr;
    if (!group) return;
    group->AddMember(&transform(), weight, radius);
    group_ = group;
}

void CameraFocusPoint::OnDisable() {
    // group_ is empty if OnEnable found no group.
    if (TargetGroup* group = group_.Get()) group->RemoveMember(&transform());
    group_.Reset();
}

}  // namespace duel
