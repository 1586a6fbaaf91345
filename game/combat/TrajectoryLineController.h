#pragma once
// TrajectoryLineController: the two-point aim line of a weapon, drawn from the muzzle
// (`originTransform`, also the point shots leave from) in the direction the shot will
// take, as far as the first obstacle within 10 units.
//
// Visibility: Show() turns the line on 0.05 s (game time) later, nearly transparent,
// and it fades in over the following frames; Hide() turns it off at once and cancels
// a pending show; Blink() drops it to transparent at a shot and it fades back in. A
// line turned on while its object is inactive (or that was on when the object was
// switched off) shows again when the object becomes active.
//
// Every frame after animation (LateUpdate) the line is placed: point 0 at the muzzle,
// point 1 along the muzzle's forward blended a quarter of the way towards `aim`, as
// long as a sphere cast of half the line's width along `aim` reaches (10 without a
// hit); and the opacity steps towards 1 (see LateUpdate in the source). The colour is
// the line material's "_TintColor", whose alpha is `alpha`.
//
// The renderer's material is this line's own copy (LineRenderer::material()); the
// colour it had when the component was enabled is put back when it is disabled.

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class LineRenderer;
class Transform;

class TrajectoryLineController : public Component {
  public:
    static constexpr float kShowDelay = 0.05f;    // seconds of game time
    static constexpr float kMaxLength = 10.0f;    // units
    static constexpr float kShownAlpha = 0.005f;  // the opacity a line shows up with

    Ref<LineRenderer> lineRenderer;        // the renderer on this object when unset
    Ref<Transform> originTransform;        // the muzzle; this object's transform when unset
    float lineWidth = 0.067f;              // units, both ends
    float alpha = 1.0f;                    // current opacity
    glm::vec3 aim{0.0f};                   // the shot direction, written every frame by the shooter
    Color color = Color::White();          // the line's colour; its alpha follows `alpha`
    Color originalColor = Color::White();  // the material colour when enabled
    RoutineHandle showRoutine;             // the pending show
    bool turnedOn = false;                 // the line should be visible

    void Show();
    void Hide();
    void Blink() { alpha = 0.0f; }
    // The renderer is disabled (true without a renderer).
    bool IsHidden() const;
    void SetAim(const glm::vec3& newAim) { aim = newAim; }
    void SetColor(const Color& newColor);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Routine ShowSequence(float delay);
    LineRenderer* Line();
    Transform& Origin() const;
};

}  // namespace duel
