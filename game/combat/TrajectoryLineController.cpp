#include "game/combat/TrajectoryLineController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/math/Vector.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

LineRenderer* TrajectoryLineController::Line() {
    // Also asked for before the first frame (OnEnable runs first), so the look-up is shared.
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<LineRenderer>();
    return lineRenderer.Get();
}

Transform& TrajectoryLineController::Origin() const {
    Transform* origin = originTransform.Get();
    return origin ? *origin : transform();
}

void TrajectoryLineController::Start() {
    LineRenderer* line = Line();
    if (!line) return;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    color = line->material().GetColor(Material::kTintColor);
}

void TrajectoryLineController::OnEnable() {
    if (LineRenderer* line = Line())
        originalColor = line->material().GetColor(Material::kTintColor);
    if (turnedOn) Show();
}

void TrajectoryLineController::OnDisable() {
    if (LineRenderer* line = lineRenderer.Get())
        line->material().SetColor(Material::kTintColor, originalColor);
}

void TrajectoryLineController::Show() {
    if (gameObject().activeInHierarchy()) {
        // Only one show may be pending: an older one left running would turn the line on
        // after a Hide that cancelled only the newer.
        StopRoutine(showRoutine);
        showRoutine = StartRoutine(ShowSequence(kShowDelay));
    }
    turnedOn = true;
}

Routine TrajectoryLineController::ShowSequence(float delay) {
    co_await WaitSeconds(delay);
    if (LineRenderer* line = Line()) line->SetEnabled(true);
    alpha = kShownAlpha;
    color.a = kShownAlpha;
}

void TrajectoryLineController::Hide() {
    StopRoutine(showRoutine);
    showRoutine = {};
    if (LineRenderer* line = Line()) line->SetEnabled(false);
    turnedOn = false;
}

bool TrajectoryLineController::IsHidden() const {
    const LineRenderer* line = lineRenderer.Get();
    return !line || !line->enabled();
}

void TrajectoryLineController::SetColor(const Color& newColor) {
    color = Color{newColor.r, newColor.g, newColor.b, alpha};
    // The given alpha shows for the rest of this frame; the next placement restores `alpha`.
    if (LineRenderer* line = Line()) line->material().SetColor(Material::kTintColor, newColor);
}

void TrajectoryLineController::LateUpdate() {
    LineRenderer* line = Line();
    if (!line) return;
    const Transform& origin = Origin();
    const glm::vec3 start = origin.position();
    // Three quarters the muzzle's own direction, one quarter the aim.
    const glm::vec3 direction = Lerp(origin.forward(), aim, 0.25f);
    // The cast goes along the aim itself; the blended direction only draws.
    float length = kMaxLength;
    if (auto hit =
            world().Get<PhysicsService>().SphereCast(start, lineWidth / 2.0f, aim, kMaxLength)) {
        length = hit->distance;
    }
    line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, start + direction * length);

    if (alpha > 0.99f) {
        alpha = 1.0f;
    } else {
        alpha += std::max(alpha, kShownAlpha) * 0.3f;
    }
    color.a = alpha;
    line->material().SetColor(Material::kTintColor, color);
}

}  // namespace duel
