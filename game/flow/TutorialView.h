#pragma once
// TutorialView: the on-screen and in-scene parts of the swing tutorial of the first
// level: the target the gun should point at, the ring drawn around it, and what
// showing and hiding the tutorial does (wired in data: the hand, the ring ...).
//
// The level controller runs the tutorial (GameManager::RunTutorial) and tells the
// view how far the gun is from the target every frame; the view shrinks the ring
// and turns it from white to yellow as the gun comes close (SwingTutorialRules.h).

#include "game/flow/SwingTutorialSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class MeshRenderer;
class Transform;

class TutorialView : public Component {
  public:
    Ref<Transform> swingTutorialAimTarget;         // editor: where the gun should point
    Ref<MeshRenderer> swingTutorialAimTargetRing;  // editor: the ring around it
    EditorEvent onShowSwingingTutorial;
    EditorEvent onHideSwingingTutorial;
    SwingTutorialSettings settings;

    // Null when unset or gone.
    Transform* SwingTutorialAimTarget() const { return swingTutorialAimTarget.Get(); }

    void ShowSwingingTutorial() { onShowSwingingTutorial.Invoke(); }
    void HideSwingingTutorial() { onHideSwingingTutorial.Invoke(); }
    // The gun is `distance` world units from the target: the ring's uniform scale and
    // its own material's colour follow (nothing without a ring).
    void SetDistanceToAimTarget(float distance);
};

}  // namespace duel
