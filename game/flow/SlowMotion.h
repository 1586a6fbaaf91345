#pragma once
// SlowMotion: the timed sequence that follows a decisive shot (a headshot, an
// explosive hit) in slow motion, run as a routine of the level controller.
//
// In order: the request flag `endSlowMotion` is cleared; the opponent the target
// (a bullet) flies at is noted; the enemies in the fight are noted for the whole
// sequence; "SlowMotionStart" is sent (source: the level controller's object); the
// bullet camera looks at the target and goes on, the default camera off; the
// player and those enemies stop fighting; currentTimeScale tweens down to
// slowMotionTimeScale. Then, `checks` times, once per duration / checks seconds of
// REAL time: when the target's object is no longer active itself and it flew at
// the main enemy (the level controller's FirstOpponentOfShot), the enemy camera replaces the bullet
// camera; when `endSlowMotion` is set it is cleared and the loop ends early. Afterwards
// currentTimeScale tweens back to defaultTimeScale, the camera target returns to
// the default camera target's position, the player (unless walking along a path) and
// the noted enemies (unless walking or stumbling) fight again (the enemies shooting at
// once), the bullet and enemy cameras go off and the default camera on,
// "SlowMotionEnd" is sent and `endSlowMotion` cleared.
//
// Two slow motions may overlap; each runs its own sequence on the shared fields.
// Every object is held weakly: a missing camera, target or shooter is skipped.

#include "game/flow/SlowMotionSettings.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace duel {

class GameManager;
class GameObject;

// The sequence for `duration` seconds (real time) on `target`. Start it on the
// level controller (gameManager.StartRoutine), which it must not outlive.
Routine SlowMotionSequence(GameManager& gameManager, Ref<GameObject> target, float duration,
                           SlowMotionSettings settings);

}  // namespace duel
