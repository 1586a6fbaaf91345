/*
 * Checks how the cohort name given by the SDK turns into static A/B switches, and what follows
 * from them. Some tests launch the manager against a simulated SDK and read back the analytics
 * dimension, the ad behaviour or the state of toggled objects; the cohort table applies names
 * directly, without a world. Switches are shared by the whole program, so they are reset around
 * each test and between table rows.
 */
#include <gtest/gtest.h>

#include "game/data/ABTestManager.h"
#include "game/data/ABTestToggles.h"
#include "platform/core/World.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"

namespace duel {
namespace {

class ABTest : public ::testing::Test {
  protected:
    void SetUp() override { ABTestManager::ResetSwitches(); }
    void TearDown() override { ABTestManager::ResetSwitches(); }

    // Starts the manager under `cohort`, as the game does at launch.
    void Launch(const std::string& cohort) {
        // The SDK is configured before the manager is added, because adding it already reports the
        // cohort: the launch test reads the dimension without a step in between.
        sdk_ = &world_.Get<TesselKitSimulation>();
        TesselSettings settings;
        settings.abTests = {"TestA", "TestB"};
        sdk_->Configure(settings, cohort, {});
        world_.CreateGameObject("ABTestManager")->AddComponent<ABTestManager>();
    }
    World world_;
    TesselKitSimulation* sdk_ = nullptr;
};

// The lists hold addresses of the static switches, so a row is read after its cohort was applied,
// not when the table is built.
struct CohortCase {
    const char* cohort;
    std::vector<bool*> on;   // switches expected on that are off by default
    std::vector<bool*> off;  // switches expected off that are on by default
};

TEST_F(ABTest, EachCohortTurnsOnItsSwitchAndNothingElse) {
    using M = ABTestManager;
    const std::vector<CohortCase> cases = {
        {"", {}, {}},
        {"Transition", {}, {}},     // no cohort sets it
        {"touchpointaim", {}, {}},  // names are case-sensitive
        {"TouchPointAim", {&M::TouchPointAim}, {}},
        {"MultiStageBosses", {&M::MultiStageBosses}, {}},
        {"BonusStagesWithCountdown", {&M::BonusStagesWithCountdown}, {}},
        {"CounterSkinProgressionAndSelectPowerUp",
         {},
         {&M::SkinLevelProgression, &M::SelectPowerup}},
    };
    for (const CohortCase& c : cases) {
        SCOPED_TRACE(c.cohort);
        // Without this, a switch turned on by the previous row would still be on and spoil the
        // count below.
        ABTestManager::ResetSwitches();
        ABTestManager::ApplyCohort(c.cohort);
        EXPECT_TRUE(M::WeakPoints && M::Transition && M::InteractiveObjects &&
                    M::DecreasingRVMultiplier && M::ImprovedBosses &&
                    M::BonusStagesWithoutCountdown);
        for (bool* s : c.on) EXPECT_TRUE(*s);
        for (bool* s : c.off) EXPECT_FALSE(*s);
        // Adds up the switches that are off by default, each true one counting 1. The row's own
        // switches were just found on, so an equal total means no other came on.
        const int onCount =
            M::BossOnlyAds + M::LinearLevelProgression + M::FSBeforeWinScreen +
            M::DifferentControls + M::DifferentControlsTap + M::ReworkOnboarding +
            M::BonusStagesWithCountdown + M::NoAdsOnboarding + M::MultipleEnemiesPerStage +
            M::NoDeathOnboarding + M::NextEnvAfterVisitingAllBackdrops + M::PowerupsWithSpinner +
            M::PowerupsWithSpinnerPerEncounter + M::AdjustedBalancing + M::MultiStageBosses +
            M::BossesWithPowerupAbilities + M::InGameShop + M::AdjustedBalancingV2 +
            M::ConstrainArmSwing + M::TouchPointAim + M::AdjustedBalancingV3;
        EXPECT_EQ(onCount, static_cast<int>(c.on.size()));
        // For a row with nothing to turn off, both default-on switches must still be on.
        EXPECT_EQ(M::SkinLevelProgression && M::SelectPowerup, c.off.empty());
    }
}

TEST_F(ABTest, LaunchReportsTheCohortAsTheAnalyticsDimension) {
    Launch("");
    EXPECT_EQ(sdk_->customDimension01(), "Control 1");
    EXPECT_EQ(sdk_->customDimension01Values(), (std::vector<std::string>{"TestA", "TestB"}));
    // Overwriting the value shows that the manager sends the dimension again in a later frame and
    // does not rely on the first report alone.
    sdk_->SetCustomDimension01("overwritten");
    world_.Step(1.f / 60.f);
    world_.Step(1.f / 60.f);
    EXPECT_EQ(sdk_->customDimension01(), "Control 1") << "set again once the service is up";
}

TEST_F(ABTest, BossOnlyAdsChangesTheInterstitialConditions) {
    Launch("BossOnlyAds");
    EXPECT_TRUE(ABTestManager::BossOnlyAds);
    int done = 0;
    TesselKit::OnGameStarted("1");
    // The callback must run even though no ad is shown, or a caller waiting for it would stall. No
    // step runs before the check, so it is called within ShowInterstitial.
    TesselKit::ShowInterstitial([&] { ++done; });
    EXPECT_EQ(sdk_->interstitialsShown(), 0) << "5 s must pass before the first";
    EXPECT_EQ(done, 1);
}

TEST_F(ABTest, TogglesAndTheDebugButton) {
    // With the switch on, the plain toggle keeps its object and the inverse one hides it.
    Launch("TouchPointAim");
    GameObject* shown = world_.CreateGameObject("Shown");
    shown->AddComponent<TouchPointAimToggle>();
    GameObject* hidden = world_.CreateGameObject("Hidden");
    hidden->AddComponent<TouchPointAimToggle>()->inverseToggle = true;
    GameObject* constraint = world_.CreateGameObject("Constraint");
    constraint->AddComponent<ArmSwingContraintABTestHelper>();
    world_.Step(1.f / 60.f);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(constraint->activeSelf());

    auto* button = world_.CreateGameObject("Debug")->AddComponent<ABTestDebugButton>();
    // No step runs between the clicks, so the button counts clicks and not frames.
    button->OnDebugButtonClicked();
    button->OnDebugButtonClicked();
    EXPECT_FALSE(sdk_->cohortMenuOpen());
    button->OnDebugButtonClicked();
    EXPECT_TRUE(sdk_->cohortMenuOpen()) << "the third click opens it";
}

}  // namespace
}  // namespace duel
