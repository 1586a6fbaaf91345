#pragma once
// ABTestManager: the player's A/B cohort turned into the game's global switches.
//
// The switches are static and read by any component at the moment a behaviour
// runs. The component sets them on creation (Awake), so it must be made before the
// components that read them; they never change after that. ResetSwitches() puts
// every switch back to its default, for tests and for a new World.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace duel {

class ABTestManager : public Component {
  public:
    static inline bool WeakPoints = true;
    static inline bool BossOnlyAds = false;
    static inline bool Transition = true;
    static inline bool LinearLevelProgression = false;
    static inline bool FSBeforeWinScreen = false;
    static inline bool DifferentControls = false;
    static inline bool DifferentControlsTap = false;
    static inline bool ReworkOnboarding = false;
    static inline bool BonusStagesWithoutCountdown = true;
    static inline bool BonusStagesWithCountdown = false;
    static inline bool InteractiveObjects = true;
    static inline bool DecreasingRVMultiplier = true;
    static inline bool NoAdsOnboarding = false;
    static inline bool MultipleEnemiesPerStage = false;
    static inline bool NoDeathOnboarding = false;
    static inline bool NextEnvAfterVisitingAllBackdrops = false;
    static inline bool PowerupsWithSpinner = false;
    static inline bool PowerupsWithSpinnerPerEncounter = false;
    static inline bool AdjustedBalancing = false;
    static inline bool ImprovedBosses = true;
    static inline bool MultiStageBosses = false;
    static inline bool BossesWithPowerupAbilities = false;
    static inline bool SkinLevelProgression = true;
    static inline bool InGameShop = false;
    static inline bool AdjustedBalancingV2 = false;
    static inline bool ConstrainArmSwing = false;
    static inline bool SelectPowerup = true;
    static inline bool TouchPointAim = false;
    static inline bool AdjustedBalancingV3 = false;

    static bool BonusStages() { return BonusStagesWithoutCountdown || BonusStagesWithCountdown; }

    // The cohort names that set a switch (matched exactly, case-sensitively).
    static const std::array<std::string_view, 26>& CohortNames();
    // Sets the switches from `cohort`; any other name (or none) keeps the defaults.
    static void ApplyCohort(std::string_view cohort);
    static void ResetSwitches();

    void Awake() override;
    void Update() override;

    // The analytics dimension value for a cohort: the cohort, or "Control 1" for none.
    static std::string DimensionValue(std::string_view cohort);

  private:
    std::string cohort_;
    bool dimensionConfirmed_ = false;
};

}  // namespace duel
