/*
 * Binds the economy's C++ types to the string names by which data and editor-wired events reach
 * them. A Record or Component call opens a chain in which Field ties a name to a member pointer,
 * Required, Min and NonEmpty qualify the Field just before them, and Method exposes a call.
 * RegisterEconomyTypes runs the four groups over one registry. EnableUpgrades is a separate step
 * that works on the assets a database already holds.
 */
#include "game/economy/EconomyTypes.h"

#include "game/data/RewardData.h"
#include "game/economy/ClaimReward.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/CurrencyWithdrawalTest.h"
#include "game/economy/DepositCurrency.h"
#include "game/economy/IncrementalValue.h"
#include "game/economy/MultiplyFloatVariable.h"
#include "game/economy/MultiplyRewardOffer.h"
#include "game/economy/PayUnclaimedReward.h"
#include "game/economy/PlayRewardedVideo.h"
#include "game/economy/RewardView.h"
#include "game/economy/RewardedAdAvailableUpdater.h"
#include "game/economy/SkipOfferWithoutReward.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCell.h"
#include "game/economy/WeaponCell.h"
#include "game/economy/WithdrawCurrency.h"
#include "platform/assets/AssetDatabase.h"

namespace duel {
namespace {

// Records are plain data, without a component's life cycle. The string and the member pointer are
// independent: a C++ member can be renamed freely while its string stays, but a changed string no
// longer matches data written with the old one.
void RegisterRecords(TypeRegistry& r) {
    // Names qualifies currencyIcon, the Field before it, tying it to Sprite assets. Moved below
    // valueWeight, it would describe the weight instead.
    r.Record<Currency>("Currency")
        .Field("currencyName", &Currency::currencyName)
        .Field("currencyIcon", &Currency::currencyIcon)
        .Names("asset:Sprite")
        .Field("valueWeight", &Currency::valueWeight);
    // Both fields are required because the account keeps nothing itself: the balance reference is
    // where its money lives, and the currency is what the views take their icon from.
    r.Record<CurrencyAccount>("CurrencyAccount")
        .Field("currencyType", &CurrencyAccount::currencyType)
        .Required()
        .Field("balance", &CurrencyAccount::balance)
        .Required();
    // Nothing is required here: a RewardData left as constructed has a null currency and a
    // constant amount of 10.
    r.Record<RewardData>("RewardData")
        .Field("currencyType", &RewardData::currencyType)
        .Field("amount", &RewardData::amount);
    r.Record<IncrementalValue>("IncrementalValue")
        .Field("baseValue", &IncrementalValue::baseValue)
        .Field("maxValue", &IncrementalValue::maxValue)
        .Field("valueIncrementCurve", &IncrementalValue::valueIncrementCurve)
        .NonEmpty();
    // Value and price are parallel trios of base, max and curve, and each curve needs its own
    // NonEmpty because a check covers a single Field. Min(1) makes 1 the smallest maxLevel, so 0
    // is out of range. Of the three current fields only the level is required.
    r.Record<Upgrade>("Upgrade")
        .Field("upgradeName", &Upgrade::upgradeName)
        .Field("description", &Upgrade::description)
        .Field("icon", &Upgrade::icon)
        .Names("asset:Sprite")
        .Field("maxLevel", &Upgrade::maxLevel)
        .Min(1)
        .Field("baseValue", &Upgrade::baseValue)
        .Field("maxValue", &Upgrade::maxValue)
        .Field("valueIncrementCurve", &Upgrade::valueIncrementCurve)
        .NonEmpty()
        .Field("basePrice", &Upgrade::basePrice)
        .Field("maxPrice", &Upgrade::maxPrice)
        .Field("priceIncrementCurve", &Upgrade::priceIncrementCurve)
        .NonEmpty()
        .Field("currentUpgradeLevel", &Upgrade::currentUpgradeLevel)
        .Required()
        .Field("currentUpgradeValue", &Upgrade::currentUpgradeValue)
        .Field("currentUpgradePrice", &Upgrade::currentUpgradePrice);
}

// These components hold accounts by pointer, so several of them can name one CurrencyAccount and
// act on the same balance.
void RegisterAccountComponents(TypeRegistry& r) {
    r.Component<CurrencyAccountView>("CurrencyAccountView")
        .Field("currencyAccount", &CurrencyAccountView::currencyAccount)
        .Field("iconTransform", &CurrencyAccountView::iconTransform);
    // There is no Method because the work happens in the OnEnable, OnDisable and OnDestroy
    // overrides: data supplies the list and the view, and enabling the component does the rest.
    r.Component<CurrencyAccountViewAdder>("CurrencyAccountViewAdder")
        .Field("runtimeCollection", &CurrencyAccountViewAdder::runtimeCollection)
        .Field("currencyAccountView", &CurrencyAccountViewAdder::currencyAccountView);
    // Here `currency` is the CurrencyAccount to test, not a Currency record. The stored result
    // stays unregistered: it is run-time state that starts false and that DoCheck works out again.
    r.Component<CurrencyWithdrawalTest>("CurrencyWithdrawalTest")
        .Field("currency", &CurrencyWithdrawalTest::currency)
        .Field("withdrawalAmount", &CurrencyWithdrawalTest::withdrawalAmount)
        .Field("onCheckPassed", &CurrencyWithdrawalTest::onCheckPassed)
        .Field("onCheckFailed", &CurrencyWithdrawalTest::onCheckFailed)
        .Method("DoCheck", &CurrencyWithdrawalTest::DoCheck);
    // DepositAmount is overloaded, so a bare member pointer would be ambiguous; the cast picks the
    // version without arguments, which passes on an empty callback. depositCallback is left out,
    // as it holds functions handed over by code. FinishAnimatedDeposit pays whatever useAnimation
    // says, so wiring it to the same event as DepositAmount would pay at once instead of when the
    // coins arrive.
    r.Component<DepositCurrency>("DepositCurrency")
        .Field("currency", &DepositCurrency::currency)
        .Field("amount", &DepositCurrency::amount)
        .Field("useAnimation", &DepositCurrency::useAnimation)
        .Field("animationStart", &DepositCurrency::animationStart)
        .Field("onDeposited", &DepositCurrency::onDeposited)
        .Method("DepositAmount",
                static_cast<void (DepositCurrency::*)()>(&DepositCurrency::DepositAmount))
        .Method("FinishAnimatedDeposit", &DepositCurrency::FinishAnimatedDeposit);
    r.Component<WithdrawCurrency>("WithdrawCurrency")
        .Field("currency", &WithdrawCurrency::currency)
        .Field("withdrawalAmount", &WithdrawCurrency::withdrawalAmount)
        .Field("withdrawalFailed", &WithdrawCurrency::withdrawalFailed)
        .Field("withdrawalSuccess", &WithdrawCurrency::withdrawalSuccess)
        .Method("AttemptWithdrawal", &WithdrawCurrency::AttemptWithdrawal);
}

void RegisterUpgradeComponents(TypeRegistry& r) {
    // The fields setFree and setAvailable differ from the methods SetFree and SetAvailable only in
    // the case of the first letter, so keep the case exact in both the strings and the pointers.
    r.Component<UpgradeCell>("UpgradeCell")
        .Field("isAdAvailable", &UpgradeCell::isAdAvailable)
        .Field("runtimeUpgradeCells", &UpgradeCell::runtimeUpgradeCells)
        .Field("currencyAccount", &UpgradeCell::currencyAccount)
        .Field("upgrade", &UpgradeCell::upgrade)
        .Field("priceLabel", &UpgradeCell::priceLabel)
        .Field("currentLevelLabel", &UpgradeCell::currentLevelLabel)
        .Field("upgradeNameLabel", &UpgradeCell::upgradeNameLabel)
        .Field("descriptionLabel", &UpgradeCell::descriptionLabel)
        .Field("iconContainer", &UpgradeCell::iconContainer)
        .Field("setFree", &UpgradeCell::setFree)
        .Field("setPriced", &UpgradeCell::setPriced)
        .Field("setAvailable", &UpgradeCell::setAvailable)
        .Field("setUnavailable", &UpgradeCell::setUnavailable)
        .Field("isFree", &UpgradeCell::isFree)
        .Field("isAvailable", &UpgradeCell::isAvailable)
        .Method("Refresh", &UpgradeCell::Refresh)
        .Method("OnClicked", &UpgradeCell::OnClicked)
        .Method("DoUpgrade", &UpgradeCell::DoUpgrade)
        .Method("SetFree", &UpgradeCell::SetFree)
        .Method("SetAvailable", &UpgradeCell::SetAvailable)
        .Method("OnBalanceChanged", &UpgradeCell::OnBalanceChanged)
        .Method("AdAvailabilityChanged", &UpgradeCell::AdAvailabilityChanged);
    r.Component<WeaponCell>("WeaponCell")
        .Field("nextWeapon", &WeaponCell::nextWeapon)
        .Field("weaponUpgradeData", &WeaponCell::weaponUpgradeData)
        .Field("currentPowerLevel", &WeaponCell::currentPowerLevel)
        .Field("iconContainer", &WeaponCell::iconContainer)
        .Field("progressor", &WeaponCell::progressor)
        .Field("weaponChangeHoldSeconds", &WeaponCell::weaponChangeHoldSeconds)
        .Method("Refresh", &WeaponCell::Refresh);
    // No header of this name is included above; the declaration arrives through one of the others,
    // so take care when trimming the includes.
    r.Component<UiProgressBarTarget>("UiProgressBarTarget")
        .Field("bar", &UiProgressBarTarget::bar)
        .Field("animate", &UiProgressBarTarget::animate)
        .Method("SetProgress", &UiProgressBarTarget::SetProgress);
}

void RegisterRewardComponents(TypeRegistry& r) {
    r.Component<RewardView>("RewardView")
        .Field("rewardIconHolder", &RewardView::rewardIconHolder)
        .Field("rewardAmountLabel", &RewardView::rewardAmountLabel)
        .Field("rewardData", &RewardView::rewardData)
        .Method("Refresh", &RewardView::Refresh);
    // DoClaim ignores calls while its count-up is active, but without `animate` every call pays
    // again. With `animate` it returns before the count ends, so steps that need the full balance
    // on screen belong on onClaimed.
    r.Component<ClaimReward>("ClaimReward")
        .Field("reward", &ClaimReward::reward)
        .Field("currencyAccount", &ClaimReward::currencyAccount)
        .Field("animate", &ClaimReward::animate)
        .Field("duration", &ClaimReward::duration)
        .Field("ease", &ClaimReward::ease)
        .Field("realTime", &ClaimReward::realTime)
        .Field("onClaimed", &ClaimReward::onClaimed)
        .Field("settles", &ClaimReward::settles)
        .Method("DoClaim", &ClaimReward::DoClaim);
    r.Component<PayUnclaimedReward>("PayUnclaimedReward")
        .Field("unclaimedReward", &PayUnclaimedReward::unclaimedReward)
        .Field("currencyAccount", &PayUnclaimedReward::currencyAccount)
        .Method("Pay", &PayUnclaimedReward::Pay);
    // The Max and Min bounds are matched to their names by hand. If the two members share a type,
    // crossed pointers would still compile and silently swap the range.
    r.Component<MultiplyRewardOffer>("MultiplyRewardOffer")
        .Field("skipToClaimButton", &MultiplyRewardOffer::skipToClaimButton)
        .Field("reinitializeOnEnable", &MultiplyRewardOffer::reinitializeOnEnable)
        .Field("defaultMultiplier", &MultiplyRewardOffer::defaultMultiplier)
        .Field("multiplier", &MultiplyRewardOffer::multiplier)
        .Field("decreasingMultiplierMax", &MultiplyRewardOffer::decreasingMultiplierMax)
        .Field("decreasingMultiplierMin", &MultiplyRewardOffer::decreasingMultiplierMin)
        .Field("decreaseSpeed", &MultiplyRewardOffer::decreaseSpeed)
        .Field("declineShowDelay", &MultiplyRewardOffer::declineShowDelay)
        .Field("onReinitialize", &MultiplyRewardOffer::onReinitialize)
        .Field("onOfferAccepted", &MultiplyRewardOffer::onOfferAccepted)
        .Field("onOfferDeclined", &MultiplyRewardOffer::onOfferDeclined)
        .Field("onShowDeclineButton", &MultiplyRewardOffer::onShowDeclineButton)
        .Field("onSkipToClaimButton", &MultiplyRewardOffer::onSkipToClaimButton)
        .Method("Reinitialize", &MultiplyRewardOffer::Reinitialize)
        .Method("ResumeMultiplierDecrease", &MultiplyRewardOffer::ResumeMultiplierDecrease)
        .Method("OfferAccepted", &MultiplyRewardOffer::OfferAccepted)
        .Method("OfferDeclined", &MultiplyRewardOffer::OfferDeclined);
    // Only fields are bound, so an event has no method to call on this component by name.
    r.Component<SkipOfferWithoutReward>("SkipOfferWithoutReward")
        .Field("amount", &SkipOfferWithoutReward::amount)
        .Field("offer", &SkipOfferWithoutReward::offer);
    // The settings animate, duration, ease and realTime share their names with those of
    // ClaimReward, but each component holds its own. Where a multiplication and a claim play one
    // after the other, tune both.
    r.Component<MultiplyFloatVariable>("MultiplyFloatVariable")
        .Field("value", &MultiplyFloatVariable::value)
        .Field("multiplier", &MultiplyFloatVariable::multiplier)
        .Field("animate", &MultiplyFloatVariable::animate)
        .Field("duration", &MultiplyFloatVariable::duration)
        .Field("ease", &MultiplyFloatVariable::ease)
        .Field("realTime", &MultiplyFloatVariable::realTime)
        .Field("onSuccess", &MultiplyFloatVariable::onSuccess)
        .Method("DoMultiply", &MultiplyFloatVariable::DoMultiply)
        .Method("SetMultiplier", &MultiplyFloatVariable::SetMultiplier);
    r.Component<PlayRewardedVideo>("PlayRewardedVideo")
        .Field("onFail", &PlayRewardedVideo::onFail)
        .Field("onSuccess", &PlayRewardedVideo::onSuccess)
        .Method("DoPlayRewardedVideo", &PlayRewardedVideo::DoPlayRewardedVideo);
    r.Component<RewardedAdAvailableUpdater>("RewardedAdAvailableUpdater")
        .Field("outIsRewardedAdAvailable", &RewardedAdAvailableUpdater::outIsRewardedAdAvailable);
}

}  // namespace

// The group functions sit in the unnamed namespace, so this is their one way in: a new group must
// be called here or its types never reach the registry. Records come before the components whose
// fields point at them.
void RegisterEconomyTypes(TypeRegistry& registry) {
    RegisterRecords(registry);
    RegisterAccountComponents(registry);
    RegisterUpgradeComponents(registry);
    RegisterRewardComponents(registry);
}

// Upgrade is registered as a record, so no object's enabling reaches its OnEnable; this loop makes
// the call. Run it once the assets are loaded, since it visits just the upgrades the database
// returns at that moment and one added later is not reached. Without upgrades it does nothing. The
// pointers are to const, so OnEnable has to stay a const method.
void EnableUpgrades(const AssetDatabase& assets) {
    for (const Upgrade* upgrade : assets.GetAll<Upgrade>()) upgrade->OnEnable();
}

}  // namespace duel
