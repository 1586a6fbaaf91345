#pragma once
// TesselSettings: how the local publisher SDK behaves. A data asset
// (assets/data/sdk/TesselSettings.json); the command line may override the cohort.

#include <string>
#include <vector>

namespace duel {

enum class RewardedAvailability { Always, Never, FillRate };

// What happens to a rewarded video when nobody is at the screen to watch or close it
// (the bot, tests): watched to the end, or dismissed early.
enum class RewardedPolicy { WatchToEnd, DismissEarly };

struct TesselSettings {
    bool IsChinaApp = false;
    // The running A/B test names, and the cohorts the debug menu offers.
    std::vector<std::string> abTests;
    std::vector<std::string> cohorts;
    RewardedAvailability rewardedAvailability = RewardedAvailability::Always;
    float rewardedFillRate = 1.f;      // chance that a video is ready, per check
    float interstitialSeconds = 3.f;   // real time an interstitial plays
    float rewardedVideoSeconds = 5.f;  // real time a rewarded video plays
    bool gdprApplicable = false;
};

}  // namespace duel
