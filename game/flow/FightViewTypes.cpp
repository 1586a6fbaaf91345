/*
 * Describes the fight view's types to the type registry, one chained block per type. Each block
 * gives the type's name and then pairs strings with member pointers, so that the asset layer can
 * reach a member by name. RegisterFightViewTypes keeps no state of its own; what it adds goes into
 * the registry it is given. The strings stand apart from the C++ identifiers: a renamed member can
 * keep its string, while a changed string breaks data that uses the old one.
 */
#include "game/flow/FightViewTypes.h"

#include "game/flow/CameraFocusPoint.h"
#include "game/flow/CountdownController.h"
#include "game/flow/CountdownViewController.h"
#include "game/flow/GameManager.h"
#include "game/flow/SlowMotionController.h"
#include "game/flow/StageProgressController.h"
#include "game/flow/StageProgressNodeController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"

namespace duel {

void RegisterFightViewTypes(TypeRegistry& r) {
    r.Record<SlowMotionSettings>("SlowMotionSettings")
        .Field("checks", &SlowMotionSettings::checks)
        .Field("dropDurationFactor", &SlowMotionSettings::dropDurationFactor)
        .Field("returnDurationFactor", &SlowMotionSettings::returnDurationFactor);
    // SetSlowMotionCamera is the one name here that differs from its member,
    // SetSlowMotionCameraOn; search for both when tracing a call from data.
    r.Component<SlowMotionController>("SlowMotionController")
        .Field("gameManager", &SlowMotionController::gameManager)
        .Field("settings", &SlowMotionController::settings)
        .Field("bindingDuration", &SlowMotionController::bindingDuration)
        .Method("SetSlowMotionCamera", &SlowMotionController::SetSlowMotionCameraOn);

    // The spelling orignalIcon is part of the registered name, so data has to use it as it stands.
    r.Component<StageProgressNodeController>("StageProgressNodeController")
        .Field("progressNodeAnimator", &StageProgressNodeController::progressNodeAnimator)
        .Field("iconImage", &StageProgressNodeController::iconImage)
        .Field("ProgressNodeValue", &StageProgressNodeController::ProgressNodeValue)
        .Field("completeIcon", &StageProgressNodeController::completeIcon)
        .Field("orignalIcon", &StageProgressNodeController::orignalIcon)
        .Field("isComplete", &StageProgressNodeController::isComplete)
        .Method("UpdateState", &StageProgressNodeController::UpdateState);
    // SetProgress is overloaded, so its bare address would be ambiguous; the casts pick the form
    // taking an int and the one without arguments. Both go in under the same string.
    r.Component<StageProgressController>("StageProgressController")
        .Field("progressNodesParent", &StageProgressController::progressNodesParent)
        .Field("progressNodeTemplate", &StageProgressController::progressNodeTemplate)
        .Field("progressor", &StageProgressController::progressor)
        .Field("levelStages", &StageProgressController::levelStages)
        .Field("currentStage", &StageProgressController::currentStage)
        .Field("completeIcon", &StageProgressController::completeIcon)
        .Field("followStages", &StageProgressController::followStages)
        .Method("BuildStageProgress", &StageProgressController::BuildStageProgress)
        .Method("SetProgress", static_cast<void (StageProgressController::*)(int)>(
                                   &StageProgressController::SetProgress))
        .Method("SetProgress", static_cast<void (StageProgressController::*)()>(
                                   &StageProgressController::SetProgress))
        .Method("Hide", &StageProgressController::Hide)
        .Method("RemoveAllProgressNodes", &StageProgressController::RemoveAllProgressNodes);

    // Min(0) belongs to the field added just before it, countdownFrom, so the two must stay
    // together when fields are reordered.
    r.Component<CountdownController>("CountdownController")
        .Field("countdownFrom", &CountdownController::countdownFrom)
        .Min(0)
        .Field("countdownReference", &CountdownController::countdownReference)
        .Method("Init", &CountdownController::Init)
        .Method("SetCountdownFrom", &CountdownController::SetCountdownFrom);
    r.Component<CameraFocusPoint>("CameraFocusPoint")
        .Field("weight", &CameraFocusPoint::weight)
        .Field("radius", &CameraFocusPoint::radius);
    r.Component<CountdownViewController>("CountdownViewController")
        .Field("countdownReference", &CountdownViewController::countdownReference)
        .Method("Refresh", &CountdownViewController::Refresh);
}

}  // namespace duel
