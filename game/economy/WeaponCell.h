#pragma once
// WeaponCell: the upgrade screen's view of the power level's way to the next
// weapon: a bar that fills over the power levels that share a weapon, and the
// next weapon's icon.
//
// It refreshes each time it is enabled (each time the screen shows):
//   - progress := WeaponCellProgress(currentPowerLevel, upgradesBetweenWeaponChange);
//   - when that is 0 and the cell has refreshed before (a new weapon came with the
//     last power level): the bar shows full, and `weaponChangeHoldSeconds` (game
//     time) later the progress and the next weapon's icon; this repeats every time
//     the screen shows while the level stays the same;
//   - otherwise the progress and the icon (when `nextWeapon` is set) show at once.
// A refresh replaces a full-bar showing still under way.

#include <cstdint>
#include <optional>

#include "game/data/WeaponAsset.h"
#include "game/economy/IProgressTarget.h"
#include "game/reactive/IImageTarget.h"
#include "game/reactive/ViewRef.h"
#include "platform/core/Component.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class WeaponCell : public Component {
  public:
    SharedRef<const WeaponAsset*> nextWeapon;  // kept current by the level controller
    const WeaponUpgradeData* weaponUpgradeData = nullptr;
    SharedRef<std::int32_t> currentPowerLevel;
    ViewRef<IImageTarget> iconContainer;
    ViewRef<IProgressTarget> progressor;
    std::optional<float> progress;  // the progress last shown; empty until the first refresh
    float weaponChangeHoldSeconds = 1.5f;

    void OnEnable() override;
    void Refresh();

  private:
    Routine ShowWeaponChange(float shown);
    void ShowProgress(float value);
    void ShowNextWeapon();

    RoutineHandle sequence_;
};

}  // namespace duel
