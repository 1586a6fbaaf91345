#include "game/bot/ScreenView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/bot/ScreenAngle.h"
#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/flow/TutorialView.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RendererKind.h"

namespace duel::bot {

namespace {

// A standing body is about 1.8 m tall; a fallen one lies below this.
constexpr float kStandingHeight = 1.0f;
constexpr float kHeadBelowTop = 0.15f;
constexpr float kChestBelowTop = 0.55f;
constexpr float kHipsBelowTop = 0.95f;
constexpr float kBodyRadiusMetres = 0.25f;
// Trajectory lines are at most this long when nothing cuts them short.
constexpr float kFullLineLength = 10.0f;

bool OnScreen(const glm::vec3& p, const glm::vec2& size) {
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y;
}

std::optional<LineOnScreen> Drawn(TrajectoryLineController& trajectory, const Camera& camera) {
    LineRenderer* renderer = trajectory.lineRenderer
                                 ? trajectory.lineRenderer.Get()
                                 : trajectory.gameObject().GetComponent<LineRenderer>();
    if (!renderer || !renderer->isActiveAndEnabled() || renderer->positionCount() < 2)
        return std::nullopt;
    const glm::vec3 from = renderer->WorldPosition(0);
    const glm::vec3 to = renderer->WorldPosition(renderer->positionCount() - 1);
    const glm::vec3 a = camera.WorldToScreenPoint(from);
    const glm::vec3 b = camera.WorldToScreenPoint(to);
    if (a.z <= 0.0f || b.z <= 0.0f) return std::nullopt;
    LineOnScreen line;
    line.from = glm::vec2(a);
    line.to = glm::vec2(b);
    line.open = glm::length(to - from) >= kFullLineLength * 0.98f;
    return line;
}

std::optional<LineOnScreen> LineOf(World& world, const Camera& camera) {
    GameObject* player = world.FindWithTag("Player");
    if (!player) return std::nullopt;
    auto* shooter = player->GetComponent<ShooterController>();
    if (!shooter || !shooter->TrajectoryLine()) return std::nullopt;
    return Drawn(*shooter->TrajectoryLine(), camera);
}

// The part of a drawn box that the screen shows, in pixels: none when the box is behind
// the camera or shows less than a sliver a player would notice.
struct ScreenPart {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Clamp(const glm::vec2& p) const { return glm::clamp(p, min, max); }
};

constexpr float kSliverPixels = 6.0f;
constexpr float kMuzzleBeyondPixels = 24.0f;

std::optional<ScreenPart> Shown(const Camera& camera, const Bounds& box, const glm::vec2& size) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        const glm::vec3 p = camera.WorldToScreenPoint(box.center + sign * box.extents);
        if (p.z <= 0.0f) return std::nullopt;
        low = glm::min(low, glm::vec2(p));
        high = glm::max(high, glm::vec2(p));
    }
    ScreenPart part{glm::max(low, glm::vec2(0.0f)), glm::min(high, size)};
    if (part.max.x - part.min.x < kSliverPixels || part.max.y - part.min.y < kSliverPixels)
        return std::nullopt;
    return part;
}

// The box around every mesh shown under `object` (not its line or effects); none
// when nothing of it is drawn.
std::optional<Bounds> DrawnBounds(GameObject& object) {
    std::optional<Bounds> drawn;
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        if (renderer->kind() != RendererKind::Mesh && renderer->kind() != RendererKind::SkinnedMesh)
            continue;
        if (drawn) {
            drawn->Encapsulate(renderer->bounds());
        } else {
            drawn = renderer->bounds();
        }
    }
    return drawn;
}

float DistanceToLine(const LineOnScreen& line, const glm::vec2& p) {
    const glm::vec2 along = line.to - line.from;
    const float length2 = glm::dot(along, along);
    if (length2 < 1e-6f) return glm::length(p - line.from);
    float t = glm::dot(p - line.from, along) / length2;
    t = std::max(t, 0.0f);
    if (!line.open) t = std::min(t, 1.0f);
    return glm::length(line.from + t * along - p);
}

// The drawn lines, other than a shooter's own, that start on the player's drawn body.
std::vector<LineOnScreen> OtherLinesOf(World& world, const Camera& camera, const glm::vec2& size) {
    std::vector<LineOnScreen> out;
    GameObject* player = world.FindWithTag("Player");
    if (!player) return out;
    const std::optional<Bounds> body = DrawnBounds(*player);
    const std::optional<ScreenPart> shown = body ? Shown(camera, *body, size) : std::nullopt;
    if (!shown) return out;
    for (TrajectoryLineController* trajectory :
         world.FindObjectsOfType<TrajectoryLineController>()) {
        bool someonesOwn = false;
        for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>())
            someonesOwn = someonesOwn || shooter->TrajectoryLine() == trajectory;
        if (someonesOwn) continue;
        const std::optional<LineOnScreen> line = Drawn(*trajectory, camera);
        // The muzzle stands a little beyond the gun's drawn barrel.
        if (line && glm::length(shown->Clamp(line->from) - line->from) <= kMuzzleBeyondPixels)
            out.push_back(*line);
    }
    return out;
}

}  // namespace

ScreenView ScreenView::Look(World& world) {
    ScreenView view;
    view.size = world.Get<Screen>().size();
    Camera* camera = Camera::main(world);
    if (!camera) return view;
    // Every shooter but the player's own: the extra enemies of a several-enemy stage carry
    // no tag, but a player sees them as plainly as the main one.
    GameObject* playerObject = world.FindWithTag("Player");
    for (ShooterController* shooter : world.FindObjectsOfType<ShooterController>()) {
        GameObject* object = &shooter->gameObject();
        if (object == playerObject || !shooter->isActiveAndEnabled()) continue;
        // The body as drawn: a dummy's, a character's, whatever it wears.
        const std::optional<Bounds> body = DrawnBounds(*object);
        if (!body) continue;
        // A body cut by the screen's edge is seen by the part shown, and aimed at there.
        const std::optional<ScreenPart> shown = Shown(*camera, *body, view.size);
        if (!shown) continue;
        const glm::vec3 feet = object->transform().position();
        const float top = body->max().y;
        const glm::vec3 middle = body->center;
        const glm::vec3 chestWorld(middle.x, top - kChestBelowTop, middle.z);
        const glm::vec3 head =
            camera->WorldToScreenPoint(glm::vec3(middle.x, top - kHeadBelowTop, middle.z));
        const glm::vec3 chest = camera->WorldToScreenPoint(chestWorld);
        const glm::vec3 edge =
            camera->WorldToScreenPoint(chestWorld + glm::vec3(0.0f, kBodyRadiusMetres, 0.0f));
        OpponentOnScreen seen;
        seen.head = shown->Clamp(glm::vec2(head));
        seen.chest = shown->Clamp(glm::vec2(chest));
        seen.bodyRadius = std::max(2.0f, glm::length(glm::vec2(edge) - glm::vec2(chest)));
        seen.hips = shown->Clamp(glm::vec2(
            camera->WorldToScreenPoint(glm::vec3(middle.x, top - kHipsBelowTop, middle.z))));
        seen.standing = top - feet.y > kStandingHeight;
        view.opponents.push_back(seen);
    }
    // A bonus stage's targets: whatever a shot should break (not the scenery that merely reacts).
    for (ShootableTargetController* target : world.FindObjectsOfType<ShootableTargetController>()) {
        if (!target->isActiveAndEnabled() || target->interactiveObject) continue;
        const std::optional<Bounds> shape = DrawnBounds(target->gameObject());
        if (!shape) continue;
        const std::optional<ScreenPart> shown = Shown(*camera, *shape, view.size);
        if (!shown) continue;
        const glm::vec3 middle = camera->WorldToScreenPoint(shape->center);
        const glm::vec3 upper = camera->WorldToScreenPoint(
            shape->center + glm::vec3(0.0f, shape->extents.y * 0.5f, 0.0f));
        const float half = std::min(std::max(shape->extents.x, shape->extents.z), shape->extents.y);
        const glm::vec3 edge =
            camera->WorldToScreenPoint(shape->center + glm::vec3(0.0f, half * 0.7f, 0.0f));
        OpponentOnScreen seen;
        seen.chest = shown->Clamp(glm::vec2(middle));
        seen.head = shown->Clamp(glm::vec2(upper));
        seen.bodyRadius = std::max(2.0f, glm::length(glm::vec2(edge) - glm::vec2(middle)));
        view.opponents.push_back(seen);
    }
    view.line = LineOf(world, *camera);
    view.otherLines = OtherLinesOf(world, *camera, view.size);
    if (const ShooterController* own =
            playerObject ? playerObject->GetComponent<ShooterController>() : nullptr) {
        for (BulletController* bullet : world.FindObjectsOfType<BulletController>()) {
            if (!bullet->isActiveAndEnabled() || bullet->shooter.Get() != own) continue;
            const glm::vec3 p = camera->WorldToScreenPoint(bullet->transform().position());
            if (OnScreen(p, view.size)) view.shots.emplace_back(p);
        }
    }
    for (TutorialView* tutorial : world.FindObjectsOfType<TutorialView>()) {
        MeshRenderer* ring = tutorial->swingTutorialAimTargetRing.Get();
        if (!ring || !ring->isActiveAndEnabled()) continue;
        const Bounds bounds = ring->bounds();
        const glm::vec3 centre = camera->WorldToScreenPoint(bounds.center);
        const glm::vec3 edge =
            camera->WorldToScreenPoint(bounds.center + glm::vec3(bounds.extents.x, 0.0f, 0.0f));
        if (!OnScreen(centre, view.size)) continue;
        view.ring = RingOnScreen{glm::vec2(centre),
                                 std::max(4.0f, glm::length(glm::vec2(edge) - glm::vec2(centre)))};
        break;
    }
    return view;
}

const OpponentOnScreen* ScreenView::Target() const {
    const OpponentOnScreen* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const glm::vec2 from = line ? line->to : size * 0.5f;
    for (const OpponentOnScreen& o : opponents) {
        if (!o.standing) continue;
        const float d = glm::length(o.chest - from);
        if (d < bestDistance) {
            bestDistance = d;
            best = &o;
        }
    }
    return best;
}

bool Crosses(const LineOnScreen& line, const OpponentOnScreen& opponent, float slack) {
    const float reach = opponent.bodyRadius * slack;
    return DistanceToLine(line, opponent.chest) <= reach ||
           DistanceToLine(line, opponent.head) <= reach;
}

bool WillPointAt(const LineOnScreen& now, float turn, const OpponentOnScreen& opponent,
                 float slack) {
    const glm::vec2 along = now.to - now.from;
    if (glm::dot(along, along) < 1e-6f) return false;
    const float ahead = Bearing(along) + turn;
    // A body from the hips up to the chest: a shot aimed higher on the screen flies over
    // the shoulders more often than it strikes the head (what is drawn above the head, a
    // hat, and the view's perspective both lift the head as seen against the line). A
    // target without hips (a bottle, a crate) is aimed at from its lower to its upper half.
    const glm::vec2 low =
        (opponent.hips ? *opponent.hips : 2.0f * opponent.chest - opponent.head) - now.from;
    const glm::vec2 high = (opponent.hips ? opponent.chest : opponent.head) - now.from;
    const float distance = std::min(glm::length(low), glm::length(high));
    if (distance < 1e-3f) return true;
    const float tolerance = std::atan2(opponent.bodyRadius * slack, distance);
    const float toLow = Wrapped(Bearing(low) - ahead);
    const float toHigh = Wrapped(Bearing(high) - ahead);
    // Aimed when the two ends lie on either side of the line, or one is within tolerance.
    if (toLow * toHigh <= 0.0f && std::fabs(toLow - toHigh) < 3.14159265f) return true;
    return std::min(std::fabs(toLow), std::fabs(toHigh)) <= tolerance;
}

}  // namespace duel::bot
