#pragma once
// Where the balance report finds its numbers among the game's loaded assets: the
// level rules and the health, power and replacement power upgrades, by asset id.

#include <string>
#include <string_view>
#include <vector>

#include "game/tools/BalanceReportInput.h"

namespace duel {

class AssetDatabase;

struct BalanceAssetIds {
    std::string levelRules = "flow/levelRules";
    std::string healthUpgrade = "upgrades/health";
    std::string powerUpgrade = "upgrades/power";
    // The power upgrade that the adjusted balancings (AdjustedBalancing,
    // AdjustedBalancingV2) put in place of the usual one; empty: none.
    std::string replacementPowerUpgrade = "upgrades/replacementPower";
};

// Fills `input`'s dummy levels, boss cycle and upgrade curves from `assets`, whose
// balancing switches must already be set in `input` (they choose the power
// upgrade). The curves point into `assets`, which must outlive `input`. The
// upgrades' current levels are the player's (from the save).
// A missing level rules or health or power upgrade: false, with `error` naming
// the id and what was expected. A missing replacement is not an error: the usual
// power upgrade stays, and `notes` says so.
bool FillBalanceInputFromAssets(const AssetDatabase& assets, const BalanceAssetIds& ids,
                                BalanceReportInput& input, std::string& error,
                                std::vector<std::string>& notes);

// The balancing switches the game sets for `cohort` (ABTestManager's cohort rule),
// into `input` with the cohort's name; an empty name is the control group. False
// when the name is not a cohort the game knows (the defaults are then set). It
// goes through the game's global switches and leaves them at their defaults.
bool SetBalanceSwitchesForCohort(std::string_view cohort, BalanceReportInput& input);

}  // namespace duel
