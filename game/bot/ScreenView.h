#pragma once
// ScreenView: what a player sees of the fight in one frame, in screen pixels
// (origin bottom-left, y up, as touches are): the opponents standing in view and
// the player's trajectory line, both seen through the live main camera.
//
// Only what is drawn counts: an opponent is an active shooter other than the player's
// (the main enemy or an extra one), or a bonus stage's target (a shootable one, not scenery), whose
// drawn shape is in front of the camera and shows on the screen by more than a sliver. One cut by
// the screen's edge is seen by the part shown: its head, chest and hips are placed within that
// part, where a player would aim. The line is there while its renderer draws (the other lines
// likewise). The player's shots in
// flight are seen where they are. The view is a snapshot: it holds no pointers into the World.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/bot/LineOnScreen.h"
#include "game/bot/OpponentOnScreen.h"
#include "game/bot/RingOnScreen.h"

namespace duel {
class World;
}

namespace duel::bot {

struct ScreenView {
    glm::vec2 size{1080.0f, 1920.0f};
    std::vector<OpponentOnScreen> opponents;
    std::optional<LineOnScreen> line;
    // Lines of the player's other guns (a second gun in the left hand): every other drawn
    // trajectory line that starts on the player's own body.
    std::vector<LineOnScreen> otherLines;
    std::optional<RingOnScreen> ring;
    // The player's own shots in flight, where they are drawn (a player tells them from
    // the opponents' by where they came from).
    std::vector<glm::vec2> shots;

    // Looks at the World's screen now. Without a main camera it sees nothing.
    static ScreenView Look(World& world);

    // The standing opponent whose chest is nearest the line's far end; null when none stands.
    const OpponentOnScreen* Target() const;
};

// Whether the line, as drawn (and beyond its end when it is open), passes within
// `slack` body radii of the opponent's chest or head.
bool Crosses(const LineOnScreen& line, const OpponentOnScreen& opponent, float slack);

// Whether the line, turned by `turn` radians first (anticlockwise positive: how it will
// have turned by the time a shot leaves), points at the opponent's body between hips and
// chest, within `slack` body radii of it. Its direction counts, not its drawn length: a
// swinging line is cut short by the ground and grows again, while the shot flies on.
bool WillPointAt(const LineOnScreen& now, float turn, const OpponentOnScreen& opponent,
                 float slack);

}  // namespace duel::bot
