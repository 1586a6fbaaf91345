#pragma once
// ControlScheme: how a touch becomes a shot in the build being played, as the
// player learns it from the help prompt (or, when no prompt has been seen, from
// the cohort the run was started with).
//
//   Swing       the gun swings freely; a tap fires along wherever it points
//   HoldRelease hold to make the arm sweep, release to fire
//   SweepTap    the arm sweeps by itself; a tap fires
//   TouchPoint  tap the point to shoot at

#include <optional>
#include <string_view>

namespace duel::bot {

enum class ControlScheme { Swing, HoldRelease, SweepTap, TouchPoint };

std::string_view ToString(ControlScheme scheme);

// The scheme a cohort name switches on; Swing for every other cohort and for none.
ControlScheme ControlSchemeForCohort(std::string_view cohort);

// The scheme a help or play prompt text announces (line breaks and case do not
// matter); none when the text is not one of the game's prompts.
std::optional<ControlScheme> ControlSchemeForPrompt(std::string_view text);

// Whether a powerup's description, as the player reads it when taking the powerup, says
// that the gun fires on while the touch is held ("Hold to fire ...").
bool FiresWhileHeld(std::string_view powerupDescription);

}  // namespace duel::bot
