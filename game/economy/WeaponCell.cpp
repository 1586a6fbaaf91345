/*
 * Each refresh either shows the new progress at once or hands the display to a routine that holds
 * a full bar first. sequence_ links the two: while it is set, Refresh leaves the drawing to
 * ShowWeaponChange, which clears it at its end.
 */
#include "game/economy/WeaponCell.h"

#include <string>

#include "game/economy/WeaponCellProgress.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

void WeaponCell::OnEnable() {
    Refresh();
}

void WeaponCell::Refresh() {
    const std::int32_t n = weaponUpgradeData ? weaponUpgradeData->upgradesBetweenWeaponChange : 0;
    if (n < 1) {
        log::Error("Weapon cell '{}': upgradesBetweenWeaponChange must be above 0 (weapon data {})",
                   gameObject().name(),
                   weaponUpgradeData ? "holds " + std::to_string(n) : "missing");
    }
    const float shown = WeaponCellProgress(currentPowerLevel.Value(), n);
    // An older routine left running would later draw its own outdated progress over this one.
    StopRoutine(sequence_);
    sequence_ = {};
    // n >= 1 is tested because faulty data also gives 0. With n = 5, level 5 stores 0.8 and level
    // 6 gives 0, so the full bar plays.
    if (shown == 0.f && progress.has_value() && n >= 1 && gameObject().activeInHierarchy())
        sequence_ = StartRoutine(ShowWeaponChange(shown));
    if (!sequence_) {
        ShowProgress(shown);
        ShowNextWeapon();
    }
    progress = shown;
}

Routine WeaponCell::ShowWeaponChange(float shown) {
    ShowProgress(1.f);
    co_await WaitSeconds(weaponChangeHoldSeconds);
    ShowProgress(shown);
    ShowNextWeapon();
    sequence_ = {};
}

void WeaponCell::ShowProgress(float value) {
    if (IProgressTarget* bar = progressor.Get()) bar->SetProgress(value);
}

void WeaponCell::ShowNextWeapon() {
    const WeaponAsset* weapon = nextWeapon.Value();
    IImageTarget* image = iconContainer.Get();
    // A weapon without an icon sets an empty Picture, so the previous weapon's icon does not stay.
    if (weapon && image) image->SetImage(weapon->weaponIcon ? weapon->weaponIcon->name : Picture());
}

}  // namespace duel
