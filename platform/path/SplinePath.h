#pragma once
// SplinePath: a smooth curve through a list of points, walked by PathFollowers.
//
// `points` are local to the path's own transform, so a path placed on a spawn point
// moves and turns with it; every query answers in world space. The curve is a
// centripetal Catmull-Rom spline through every point (it never loops or overshoots
// between points; points in a line give a straight path), with the ends continued in
// a straight line. Points closer than a millimetre to the previous one are dropped.
//
// Distances are world units along the curve from its first point (arc length): equal
// steps of distance are equal lengths of path. The length table is rebuilt whenever
// the points or the transform changed since the last query.
//
// The path keeps the list of followers attached to it, in attach order.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/path/PathTriggerGroup.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace duel {

class PathFollower;

class SplinePath : public Component {
  public:
    std::vector<glm::vec3> points;  // local to this object's transform
    std::vector<PathTriggerGroup> triggerGroups;

    // Length in world units (0 with fewer than two points).
    float length() const;
    // World position at `distance` along the path, clamped to [0, length]. With no
    // points, the path object's own position.
    glm::vec3 GetPositionAtDistance(float distance) const;
    // Unit world direction of travel at `distance` (clamped); +z of the path object
    // when the path has no length.
    glm::vec3 GetDirectionAtDistance(float distance) const;
    // The distance along the path of the curve point closest to `worldPoint`.
    float GetClosestDistance(const glm::vec3& worldPoint) const;

    // A trigger's distance as followers see it: clamped to [0, length].
    float TriggerDistance(float distance) const;
    // Triggers of all groups lying strictly beyond `distance`.
    int CountTriggersBeyond(float distance) const;

    // Followers attached now, in attach order (destroyed ones are gone).
    std::vector<PathFollower*> followers() const;
    PathFollower* firstFollower() const;

  private:
    friend class PathFollower;
    void AddFollower(PathFollower& follower);
    void RemoveFollower(PathFollower& follower);

    struct Table {
        std::vector<glm::vec3> localPoints;  // the points the table was built from
        glm::mat4 localToWorld{1.f};
        std::vector<glm::vec3> curve;    // deduplicated local points the curve runs through
        std::vector<float> cumulative;   // world arc length at each sample
        std::vector<glm::vec3> samples;  // world positions along the curve
        std::vector<float> parameters;   // curve parameter of each sample
        bool built = false;
    };
    const Table& table() const;
    // Local curve point at parameter u in [0, segments].
    glm::vec3 CurveAt(const Table& t, float u) const;
    // The curve parameter at `distance` (clamped).
    float ParameterAt(const Table& t, float distance) const;

    mutable Table table_;
    mutable std::vector<Ref<PathFollower>> followers_;
};

}  // namespace duel
