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
//
// The weapon types are parameters: WeaponAssetT needs a `weaponIcon` (a Picture),
// WeaponUpgradeDataT an integer `upgradesBetweenWeaponChange`. The game uses
// WeaponCell<WeaponAsset, WeaponUpgradeData>.

#include <cstdint>
#include <optional>
#include "platform/graphics/Sprite.h"

#include "game/economy/IProgressTarget.h"
#include "game/economy/WeaponCellProgress.h"
#include "game/reactive/IImageTarget.h"
#include "game/reactive/ViewRef.h"
#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/shared/SharedRef.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

// A weapon's icon as the picture an image target shows: a picture id as it is, or a
// sprite asset by its name.
inline const Picture& PictureOf(const Picture& picture) {
    return picture;
}
inline Picture PictureOf(const Sprite* sprite) {
    return sprite ? sprite->name : Picture();
}

template <class WeaponAssetT, class WeaponUpgradeDataT>
class WeaponCell : public Component {
  public:
    SharedRef<const WeaponAssetT*> nextWeapon;  // kept current by the level controller
    const WeaponUpgradeDataT* weaponUpgradeData = nullptr;
    SharedRef<std::int32_t> currentPowerLevel;
    ViewRef<IImageTarget> iconContainer;
    ViewRef<IProgressTarget> progressor;
    std::optional<float> progress;  // the progress last shown; empty until the first refresh
    float weaponChangeHoldSeconds = 1.5f;

    void OnEnable() override { Refresh(); }

    void Refresh() {
        const std::int32_t n =
            weaponUpgradeData ? weaponUpgradeData->upgradesBetweenWeaponChange : 0;
        if (n < 1) {
            log::Error(
                "Weapon cell '{}': upgradesBetweenWeaponChange must be above 0 (weapon data {})",
                gameObject().name(), weaponUpgradeData ? "holds " + std::to_string(n) : "missing");
        }
        const float shown = WeaponCellProgress(currentPowerLevel.Value(), n);
        StopRoutine(sequence_);
        sequence_ = {};
        if (shown == 0.f && progress.has_value() && n >= 1 && gameObject().activeInHierarchy())
            sequence_ = StartRoutine(ShowWeaponChange(shown));
        if (!sequence_) {
            ShowProgress(shown);
            ShowNextWeapon();
        }
        progress = shown;
    }

  private:
    Routine ShowWeaponChange(float shown) {
        ShowProgress(1.f);
        co_await WaitSeconds(weaponChangeHoldSeconds);
        ShowProgress(shown);
        ShowNextWeapon();
        sequence_ = {};
    }
    void ShowProgress(float value) {
        if (IProgressTarget* bar = progressor.Get()) bar->SetProgress(value);
    }
    void ShowNextWeapon() {
        const WeaponAssetT* weapon = nextWeapon.Value();
        IImageTarget* image = iconContainer.Get();
        if (weapon && image) image->SetImage(PictureOf(weapon->weaponIcon));
    }

    RoutineHandle sequence_;
};

}  // namespace duel
