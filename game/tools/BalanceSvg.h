#pragma once
// The balance report as a chart: an SVG document of two panels over the levels,
// enemy health on top and enemy power (base damage) below, each against the
// player's upgrade value at upgrade level N (one level bought per level).
//
// Each panel has three polylines, one point per level in the rows, at the middle
// split (s = 0): the regular enemy, the boss, and the player. Their ids are
// "enemy-health-regular", "enemy-health-boss", "player-health" and the same with
// "power". Axes start at 0; the title names the cohort. No rows: the empty axes.

#include <string>
#include <vector>

#include "game/tools/BalanceRow.h"

namespace duel {

std::string BalanceSvg(const std::vector<BalanceRow>& rows, const std::string& title);

}  // namespace duel
