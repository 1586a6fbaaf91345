/*
 * Ties one upgrade to its labels, its events and its two ways of being bought. Listeners, enabling
 * and finished purchases all lead to Refresh, which reads the upgrade's shared level and price and
 * decides between a price and a free video offer. Refresh passes that choice to SetFree, and
 * OnClicked later reads the resulting isFree to pick the payment. Cells in the same runtime list
 * affect each other, because a cell that becomes free withdraws the offer from the rest.
 */
#include "game/economy/UpgradeCell.h"

#include "game/economy/EconomyAnalytics.h"
#include "game/reactive/LocalizationService.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Scalar.h"
#include "platform/sdk/TesselKit.h"

namespace duel {

void UpgradeCell::OnEnable() {
    adListener_ = isAdAvailable.OnChangedAny([this] { AdAvailabilityChanged(); });
    if (currencyAccount)
        balanceListener_ = currencyAccount->AddListener([this] { OnBalanceChanged(); });
    if (runtimeUpgradeCells) runtimeUpgradeCells->Add(Ref<UpgradeCell>(this));
    if (upgrade) {
        // Must precede Refresh, which reads the stored price for both the label and the
        // affordability test.
        upgrade->UpdateValues();
        Refresh();
    }
}

void UpgradeCell::OnDisable() {
    adListener_.Disconnect();
    balanceListener_.Disconnect();
    if (runtimeUpgradeCells) runtimeUpgradeCells->Remove(Ref<UpgradeCell>(this));
}

std::string UpgradeCell::UpgradeName() const {
    return upgrade ? upgrade->Name(FindLocalization(world())) : std::string();
}

bool UpgradeCell::Affordable() const {
    return upgrade && currencyAccount && currencyAccount->TestWithdrawal(upgrade->CurrentPrice());
}

// Does not recompute the new upgrade's values: the cell shows whatever level and price its shared
// values hold at that moment.
void UpgradeCell::SetData(const duel::Upgrade* data) {
    upgrade = data;
    Refresh();
}

void UpgradeCell::Refresh() {
    if (!upgrade) return;
    const Localization* localization = FindLocalization(world());
    if (TextFormatterInt* label = priceLabel.Get())
        label->SetValue(RoundToInt(upgrade->CurrentPrice()));
    if (TextFormatterString* label = upgradeNameLabel.Get())
        label->SetValue(upgrade->Name(localization));
    if (TextFormatterInt* label = currentLevelLabel.Get()) label->SetValue(upgrade->CurrentLevel());
    if (TextFormatterString* label = descriptionLabel.Get())
        label->SetValue(upgrade->Description(localization));
    if (IImageTarget* image = iconContainer.Get()) image->SetImage(upgrade->Icon());

    const bool affordable = Affordable();
    SetFree(isAdAvailable.Value() && !affordable);
    if (!isFree) {
        SetAvailable(affordable);
        return;
    }
    if (runtimeUpgradeCells) {
        // A copy: the other cells' events may enable or disable cells.
        const std::vector<Ref<UpgradeCell>> cells = runtimeUpgradeCells->Items();
        for (const Ref<UpgradeCell>& cell : cells) {
            // SetFree(false) rather than Refresh: a full refresh could make the other cell claim
            // the offer again and clear this one's.
            if (UpgradeCell* other = cell.Get(); other && other != this) other->SetFree(false);
        }
    }
    SetAvailable(true);
}

void UpgradeCell::SetFree(bool free) {
    if (free) {
        economy::TrackEvent("rv_trigger", {{"rv_type", UpgradeName()},
                                           {"rv_loaded", TesselKit::IsRewardedVideoAvailable()}});
        isFree = true;
        setFree.Invoke();
    } else {
        isFree = false;
        setPriced.Invoke();
    }
    // A cell that loses its free offer stays available if the account can pay, so the balance is
    // tested again here.
    SetAvailable(Affordable() || isFree);
}

void UpgradeCell::SetAvailable(bool available) {
    isAvailable = available;
    if (available)
        setAvailable.Invoke();
    else
        setUnavailable.Invoke();
}

void UpgradeCell::OnClicked() {
    if (!upgrade) return;
    if (isFree) {
        // The video ends frames later: the cell may be gone by then.
        TesselKit::ShowRewardedVideo(
            [self = Ref<UpgradeCell>(this)](bool watched) {
                // The reward skips the withdrawal and goes straight to DoUpgrade; an unfinished
                // video or a vanished cell changes nothing.
                if (watched && self) self->DoUpgrade();
            },
            UpgradeName());
        return;
    }
    if (!currencyAccount) return;
    // Read once before paying, so the withdrawal and the event use the same price.
    const float price = upgrade->CurrentPrice();
    if (!currencyAccount->Withdraw(price)) return;
    // Sent after paying, so the price is added back: with 300 coins and a price of 120 the balance
    // is now 180, and the event carries 300 and -120.
    economy::TrackEvent("Transaction", {{"source", UpgradeName()},
                                        {"total_balance", currencyAccount->Balance() + price},
                                        {"quantity", -price},
                                        {"type", std::string("coins")}});
    DoUpgrade();
}

void UpgradeCell::DoUpgrade() {
    if (!upgrade) return;
    upgrade->DoUpgrade();
    Refresh();
}

}  // namespace duel
