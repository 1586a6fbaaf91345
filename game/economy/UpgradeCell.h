#pragma once
// UpgradeCell: the button of one upgrade on the upgrade screen. It shows the
// upgrade's name, description, icon, level and price, and buys the next level with
// coins or, when the player cannot pay and a rewarded video is ready, offers the
// level for watching one.
//
// Refresh:
//   1. labels: price (CurrentPrice rounded), name, level, description; the icon.
//   2. affordable := the account can pay CurrentPrice.
//   3. SetFree(video ready and not affordable).
//   4. not free: SetAvailable(affordable). Free: SetFree(false) on every other
//      cell of `runtimeUpgradeCells` (one video offer at a time; the cell refreshed
//      last keeps it), then SetAvailable(true).
// SetFree(free): free -> the "rv_trigger" analytics event (on every such call),
//   isFree, `setFree`; not free -> clear isFree, `setPriced`; then
//   SetAvailable(affordable or isFree).
// SetAvailable(available): isAvailable, then `setAvailable` or `setUnavailable`.
// OnClicked: free -> a rewarded video (placement: the upgrade's name), and the
//   level when it was watched to the end; otherwise pay CurrentPrice, send the
//   "Transaction" event (balance before paying, minus the price) and upgrade. A
//   purchase the balance does not cover does nothing.
// DoUpgrade: the upgrade's DoUpgrade, then Refresh.
//
// While enabled the cell follows the video availability and the balance
// (Refresh on every write) and is in `runtimeUpgradeCells`; enabling also
// recomputes the upgrade's values and refreshes. Without an upgrade, Refresh and
// OnClicked do nothing; without an account the cell cannot pay.
//
// Names are translated through the world's LocalizationService.

#include "game/economy/CurrencyAccount.h"
#include "game/economy/Upgrade.h"
#include "game/reactive/IImageTarget.h"
#include "game/reactive/TextFormatterInt.h"
#include "game/reactive/TextFormatterString.h"
#include "game/reactive/ViewRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedList.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class UpgradeCell : public Component {
  public:
    SharedRef<bool> isAdAvailable;
    SharedList<Ref<UpgradeCell>>* runtimeUpgradeCells = nullptr;
    const CurrencyAccount* currencyAccount = nullptr;
    const duel::Upgrade* upgrade = nullptr;
    Ref<TextFormatterInt> priceLabel;
    Ref<TextFormatterInt> currentLevelLabel;
    Ref<TextFormatterString> upgradeNameLabel;
    Ref<TextFormatterString> descriptionLabel;
    ViewRef<IImageTarget> iconContainer;  // optional
    EditorEvent setFree;
    EditorEvent setPriced;
    EditorEvent setAvailable;
    EditorEvent setUnavailable;
    bool isFree = false;
    bool isAvailable = false;

    const duel::Upgrade* Upgrade() const { return upgrade; }
    void SetUpgrade(const duel::Upgrade* value) { upgrade = value; }

    void Refresh();
    // Shows `data` (sets the upgrade and refreshes).
    void SetData(const duel::Upgrade* data);
    void OnClicked();
    void DoUpgrade();
    void SetFree(bool free);
    void SetAvailable(bool available);
    void OnBalanceChanged() { Refresh(); }
    void AdAvailabilityChanged() { Refresh(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Affordable() const;
    std::string UpgradeName() const;

    Connection adListener_;
    Connection balanceListener_;
};

}  // namespace duel
