#pragma once
// The economy's types as data can name them, registered with a TypeRegistry before
// the assets load:
//
//   records     Currency, CurrencyAccount, RewardData, IncrementalValue, Upgrade
//               (data assets, and values inside other records and shared vars)
//   components  CurrencyAccountView, CurrencyAccountViewAdder, CurrencyWithdrawalTest,
//               DepositCurrency, WithdrawCurrency, UpgradeCell, WeaponCell, and the UI
//               adapter UiProgressBarTarget ("bar", "animate"); the reward screen's
//               RewardView, ClaimReward, MultiplyRewardOffer, MultiplyFloatVariable;
//               the rewarded-video glue PlayRewardedVideo and
//               RewardedAdAvailableUpdater
//
// Fields go by their member names; an upgrade's name and description are
// localised terms, {"term": "upgrade_health"}. A balance or an upgrade's level, value and price
// is a SharedRef: a constant or "var:Name" (a persistent var keeps it across runs);
// "runtimeCollection" and "runtimeUpgradeCells" are run-time lists, "list:Name",
// made on first mention; text, image and progress targets may name UiText, UiImage
// and UiProgressBar elements (ReactiveTypeCodecs.h).
//
// Methods that wired events can call:
//   CurrencyWithdrawalTest   DoCheck()
//   DepositCurrency          DepositAmount(), FinishAnimatedDeposit()
//   WithdrawCurrency         AttemptWithdrawal()
//   UpgradeCell              Refresh(), OnClicked(), DoUpgrade(), SetFree(bool),
//                            SetAvailable(bool), OnBalanceChanged(), AdAvailabilityChanged()
//   UiProgressBarTarget      SetProgress(float)
//   WeaponCell               Refresh()
//   RewardView               Refresh()
//   ClaimReward              DoClaim()
//   MultiplyRewardOffer      Reinitialize(), ResumeMultiplierDecrease(), OfferAccepted(),
//                            OfferDeclined()
//   MultiplyFloatVariable    DoMultiply(), SetMultiplier(float)
//   PlayRewardedVideo        DoPlayRewardedVideo()
//
// An "ease" field names an Ease ("OutQuad"): the data needs the engine's tween types
// (RegisterTweenTypes) too.
//
// The weapon cell names the game's weapon records (RegisterDataTypes) and their
// icons (the engine's Sprite). Data using these types needs the reactive and UI
// types (RegisterReactiveTypes, RegisterUiTypes) as well.
//
// After the assets load, EnableUpgrades(assets) must run once, before anything reads
// an upgrade: it gives every Upgrade asset its OnEnable (value and price computed
// from the loaded level). Registering twice throws std::logic_error.

#include "game/economy/UiProgressBarTarget.h"
#include "game/reactive/ReactiveTypes.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

class AssetDatabase;

void RegisterEconomyTypes(TypeRegistry& registry);

// Calls OnEnable on every Upgrade asset of `assets` (none before a load).
void EnableUpgrades(const AssetDatabase& assets);

}  // namespace duel
