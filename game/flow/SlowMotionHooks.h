#pragma once
// SlowMotionHooks: what the slow motion needs to know about the fight that the
// level controller's view of shooters does not tell (it lives with the combat
// module, which sits above this one). Each hook that is not set answers "no".

#include <functional>

namespace duel {

class GameManagerShooter;
class GameObject;

struct SlowMotionHooks {
    // The scene object of the first opponent of the damaging thing (a bullet) on
    // `target`; null when it carries none or its opponents are empty.
    std::function<GameObject*(GameObject& target)> firstOpponentOf;
    // Whether the shooter is walking (moving along a path) or stumbling: such a
    // shooter is left out of the fight when the slow motion ends.
    std::function<bool(const GameManagerShooter& shooter)> isWalking;
    std::function<bool(const GameManagerShooter& shooter)> isStumbling;
};

}  // namespace duel
