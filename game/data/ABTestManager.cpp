/*
 * Turns the player's cohort string into the values of the static switches, and reports that cohort
 * to analytics. A table pairs each switch's name with its address and its default, so resetting
 * and applying are plain walks over the table. Awake reads the cohort once, keeps it in a member,
 * applies it and makes the first report; Update repeats the report once when analytics has
 * started, then does nothing. The switches are shared by the whole program and outlive the
 * component, so a value set by one instance stays until something writes it again.
 */
#include "game/data/ABTestManager.h"

#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"

namespace duel {

namespace {
struct Switch {
    std::string_view name;
    bool* value;
    bool defaultValue;
};

// Every switch with its default; cohorts share the switch's name.
const std::array<Switch, 29>& Switches() {
    using M = ABTestManager;
    // The defaults repeat the initial values in the class, so change both together, or
    // ResetSwitches() will give a different state from a fresh start. The size must match the
    // number of entries: with a row too few, the last element would hold a null address, which
    // ResetSwitches() would write through.
    static const std::array<Switch, 29> all = {{
        {"WeakPoints", &M::WeakPoints, true},
        {"BossOnlyAds", &M::BossOnlyAds, false},
        {"Transition", &M::Transition, true},
        {"LinearLevelProgression", &M::LinearLevelProgression, false},
        {"FSBeforeWinScreen", &M::FSBeforeWinScreen, false},
        {"DifferentControls", &M::DifferentControls, false},
        {"DifferentControlsTap", &M::DifferentControlsTap, false},
        {"ReworkOnboarding", &M::ReworkOnboarding, false},
        {"BonusStagesWithoutCountdown", &M::BonusStagesWithoutCountdown, true},
        {"BonusStagesWithCountdown", &M::BonusStagesWithCountdown, false},
        {"InteractiveObjects", &M::InteractiveObjects, true},
        {"DecreasingRVMultiplier", &M::DecreasingRVMultiplier, true},
        {"NoAdsOnboarding", &M::NoAdsOnboarding, false},
        {"MultipleEnemiesPerStage", &M::MultipleEnemiesPerStage, false},
        {"NoDeathOnboarding", &M::NoDeathOnboarding, false},
        {"NextEnvAfterVisitingAllBackdrops", &M::NextEnvAfterVisitingAllBackdrops, false},
        {"PowerupsWithSpinner", &M::PowerupsWithSpinner, false},
        {"PowerupsWithSpinnerPerEncounter", &M::PowerupsWithSpinnerPerEncounter, false},
        {"AdjustedBalancing", &M::AdjustedBalancing, false},
        {"ImprovedBosses", &M::ImprovedBosses, true},
        {"MultiStageBosses", &M::MultiStageBosses, false},
        {"BossesWithPowerupAbilities", &M::BossesWithPowerupAbilities, false},
        {"SkinLevelProgression", &M::SkinLevelProgression, true},
        {"InGameShop", &M::InGameShop, false},
        {"AdjustedBalancingV2", &M::AdjustedBalancingV2, false},
        {"ConstrainArmSwing", &M::ConstrainArmSwing, false},
        {"SelectPowerup", &M::SelectPowerup, true},
        {"TouchPointAim", &M::TouchPointAim, false},
        {"AdjustedBalancingV3", &M::AdjustedBalancingV3, false},
    }};
    return all;
}

// Kept as a constant because it is both listed in CohortNames() and tested in ApplyCohort(), and
// the two must agree. No switch has this name.
constexpr std::string_view kCounterCohort = "CounterSkinProgressionAndSelectPowerUp";
}  // namespace

const std::array<std::string_view, 26>& ABTestManager::CohortNames() {
    // Not the same list as the switches: 25 of the 29 are here, plus the counter cohort.
    // Transition, InteractiveObjects, DecreasingRVMultiplier and ImprovedBosses are left out, so
    // no cohort can set them.
    static const std::array<std::string_view, 26> names = {"WeakPoints",
                                                           "BossOnlyAds",
                                                           "LinearLevelProgression",
                                                           "FSBeforeWinScreen",
                                                           "DifferentControls",
                                                           "DifferentControlsTap",
                                                           "ReworkOnboarding",
                                                           "BonusStagesWithCountdown",
                                                           "BonusStagesWithoutCountdown",
                                                           "NoAdsOnboarding",
                                                           "MultipleEnemiesPerStage",
                                                           "NoDeathOnboarding",
                                                           "NextEnvAfterVisitingAllBackdrops",
                                                           "PowerupsWithSpinner",
                                                           "PowerupsWithSpinnerPerEncounter",
                                                           "AdjustedBalancing",
                                                           "MultiStageBosses",
                                                           "BossesWithPowerupAbilities",
                                                           "SkinLevelProgression",
                                                           "InGameShop",
                                                           "AdjustedBalancingV2",
                                                           "ConstrainArmSwing",
                                                           "SelectPowerup",
                                                           "TouchPointAim",
                                                           "AdjustedBalancingV3",
                                                           kCounterCohort};
    return names;
}

void ABTestManager::ResetSwitches() {
    for (const Switch& s : Switches()) *s.value = s.defaultValue;
}

void ABTestManager::ApplyCohort(std::string_view cohort) {
    // The one cohort that turns switches off; both are on by default. It returns early because the
    // table has no entry for the search below to find.
    if (cohort == kCounterCohort) {
        SkinLevelProgression = false;
        SelectPowerup = false;
        return;
    }
    // A cohort only turns its switch on, and nothing is reset first, so switches changed by an
    // earlier call keep their values unless ResetSwitches() runs in between. "InGameShop" takes
    // its switch from false to true; "WeakPoints" is already true by default; "Transition" has a
    // switch but is not listed, so it changes nothing.
    for (std::string_view name : CohortNames()) {
        if (name != cohort) continue;
        for (const Switch& s : Switches()) {
            if (s.name == cohort) *s.value = true;
        }
    }
}

std::string ABTestManager::DimensionValue(std::string_view cohort) {
    return cohort.empty() ? std::string("Control 1") : std::string(cohort);
}

void ABTestManager::Awake() {
    cohort_ = TesselKit::GetPlayerCohort();
    ApplyCohort(cohort_);
    // Has to follow ApplyCohort(), which may just have turned this switch on.
    if (BossOnlyAds) TesselKit::SetInterstitialAdsDisplayConditions(5, 5, 1, -1);
    if (TesselKitSimulation* sdk = TesselKit::Installed()) {
        // These values come from the SDK's own test list, not from CohortNames(), so a test's name
        // has to agree in both places for its cohort to set a switch.
        sdk->SetCustomDimension01Values(TesselKit::GetAbTests());
        sdk->SetCustomDimension01(DimensionValue(cohort_));
    }
}

void ABTestManager::Update() {
    // Once a frame until the analytics service is up, then set the dimension again.
    if (dimensionConfirmed_) return;
    TesselKitSimulation* sdk = TesselKit::Installed();
    // Without an SDK, or before analytics is up, the flag stays false and the next frame tries
    // again.
    if (sdk && sdk->analyticsInitialized()) {
        sdk->SetCustomDimension01(DimensionValue(cohort_));
        dimensionConfirmed_ = true;
    }
}

}  // namespace duel
