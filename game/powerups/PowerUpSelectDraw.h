#pragma once
// PowerUpSelectDraw: which powerups the selection screen shows at each opening.
//
// Each opening draws `slots` different powerups at random from those not drawn yet;
// once every powerup has been drawn, the pool is refilled with the ones seen least
// recently, leaving out any already drawn in this opening, so a powerup shows at most
// once per opening and a catalogue just as long as the slots shows all of it each
// time. The choices are then ordered by RelativeValue, lowest first; the last one is
// the most valuable, the rewarded-video choice.
//
// `seen` holds each powerup drawn so far once, the most recent first (a powerup drawn
// again moves to the front), so it never grows past the catalogue.
// A catalogue shorter than the slots fills only as many slots as it has powerups.

#include <vector>

namespace duel {

class Random;
struct PowerupAsset;

struct PowerUpSelectDraw {
    std::vector<const PowerupAsset*> unvisited;  // not drawn since the last refill
    std::vector<const PowerupAsset*> seen;       // drawn so far, the most recent first
    std::vector<const PowerupAsset*> displayed;  // this opening's choices, in display order
    int rvDisplayedIndex = -1;                   // the rewarded-video choice in `displayed`

    // A new screen: every entry of the catalogue not drawn yet (null entries left out).
    void Start(const std::vector<const PowerupAsset*>& catalogue);
    // One opening of `slots` choices.
    void Draw(int slots, Random& random);
};

}  // namespace duel
