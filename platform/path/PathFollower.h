#pragma once
// PathFollower: walks its object along a SplinePath.
//
// While live (enabled, object active), attached to a path and `follow` is set, each
// Update moves the follower `followSpeed` units of path per second of game time
// (negative speeds walk back towards the start) and puts its transform on the path;
// with `applyDirectionRotation` it also turns it to face along the path, about the
// vertical only (the character stays upright on slopes). When it is not following,
// or follows without moving (speed 0, or held at an end), it leaves the transform
// alone.
//
// Triggers: with triggers enabled, each trigger of the path's groups that the follower
// passes going forward raises its group's callback once (see PathTriggerGroup.h);
// several passed in one frame are raised one by one in order of distance (ties in
// group order). The follower sits exactly at each trigger while its callback runs. A
// callback that stops the walk (clears `follow`, sets the speed to 0, disables the
// follower, detaches it or attaches it elsewhere) halts it at that trigger: the later
// triggers of the frame stay unpassed.
//
// End: on arriving at the end of the path, `onEndReached` is raised once with the
// world position there; again only after a new attach or a move back from the end.

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace duel {

class SplinePath;

class PathFollower : public Component {
  public:
    bool follow = false;
    bool applyDirectionRotation = true;
    float followSpeed = 0.f;  // units of path per second of game time
    Signal<glm::vec3> onEndReached;

    // Attaches to `path` (detaching from any other) at `distance` (clamped to the
    // path), with its triggers raised or not. Does not move the transform: the first
    // followed Update does. A null path detaches.
    void AttachToPath(SplinePath* path, float distance = 0.f, bool enableTriggers = true);
    void Detach();
    // Stops following (the follower stays attached where it is).
    void Stop() { follow = false; }

    SplinePath* path() const;
    bool hasPath() const { return path() != nullptr; }
    float distance() const { return distance_; }
    bool triggersEnabled() const { return triggersEnabled_; }
    bool endReached() const { return endReached_; }
    // Moves along the attached path without passing triggers (clamped).
    void SetDistance(float distance);

    void Update() override;
    void OnDestroy() override;

  private:
    void Place(SplinePath& path);
    bool Halted(const SplinePath& path, unsigned attachSerial) const;

    struct Passed {
        float distance;
        int group;
        int trigger;
    };

    Ref<SplinePath> path_;
    std::vector<Passed> pending_;  // triggers at distance_ still to raise after a halt
    float distance_ = 0.f;
    bool triggersEnabled_ = true;
    bool endReached_ = false;
    unsigned attachSerial_ =
        0;  // counts attaches: a callback that re-attaches ends the frame's walk
};

}  // namespace duel
