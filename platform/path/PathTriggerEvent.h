#pragma once
// What a path trigger's callback is told when a follower passes the trigger. The
// pointers are valid for the duration of the call only.

namespace duel {

class PathFollower;
class SplinePath;

struct PathTriggerEvent {
    SplinePath* path = nullptr;
    PathFollower* follower = nullptr;
    int group = 0;         // index into the path's triggerGroups
    int trigger = 0;       // index into that group's distances
    float distance = 0.f;  // where along the path it sits (units)
};

}  // namespace duel
