#pragma once
// A group of triggers placed along a SplinePath, all raising the group's callback:
// the encounter points of a walk, its stops, the shop. Plain record, filled by data
// (the asset layer wires `onTrigger` to an editor event list).
//
// A trigger fires when a follower with triggers enabled moves forward past it: from
// a distance before it to one at or after it. A follower attached at (or beyond) a
// trigger's distance does not fire it. Distances past the path's end count as its end.

#include "platform/path/PathTriggerEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace duel {

struct PathTriggerGroup {
    std::string name;
    std::vector<float> distances;  // along the path, in units from its start
    std::function<void(const PathTriggerEvent&)> onTrigger;
};

}  // namespace duel
