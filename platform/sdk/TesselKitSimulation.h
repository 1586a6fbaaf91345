#pragma once
// TesselKitSimulation: the local publisher SDK behind TesselKit (a World service).
//
// No ad network or analytics service exists here, so this one plays its part for
// real on this machine:
// - Ads "play" for a configured time of real time. While one plays, `playingAd()`
//   says which; the desktop front end covers the screen and offers a close button
//   (`CloseAd`); headless, the rewarded policy decides. An interstitial completes
//   when it ends or is closed; a rewarded video reports watched only when it ran to
//   its end. Every completion runs exactly once, on the main thread, from the frame
//   loop — also for requests that show nothing (then at once).
// - Interstitial display conditions: an interstitial shows only when at least
//   `delayBeforeFirst` real seconds passed since start-up, `delayBetween` since the
//   last interstitial, at least `maxGamesBetween` games started since the last
//   interstitial, and (when not negative) `delayAfterRewarded` since the last
//   rewarded video ended.
// - Analytics events are appended to `<saveDir>/analytics.jsonl`, one JSON object
//   a line: name, properties, type, destinations, game time, real time.
// - The game count and the first-launch flag live in `<saveDir>/tesselkit.json`,
//   read as the store reads any value the game relies on (a negative count or an
//   entry of the wrong kind is damage: the file is kept aside, the value starts over).

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/WorldService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AnalyticsValue.h"
#include "platform/sdk/TesselSettings.h"

namespace duel {

struct InterstitialConditions {
    float delayBeforeFirst = 0.f;
    float delayBetween = 0.f;
    int maxGamesBetween = 0;
    float delayAfterRewarded = -1.f;
};

enum class AdKind { Interstitial, RewardedVideo };

struct PlayingAd {
    AdKind kind;
    std::string placement;
    double startedAt;  // real time
    float duration;
};

struct AnalyticsRecord {
    std::string name;
    EventProperties properties;
    std::string type;
    std::vector<int> destinations;
};

class TesselKitSimulation : public WorldService {
  public:
    explicit TesselKitSimulation(World& world);
    ~TesselKitSimulation() override;

    // Reads the stored game count and launch flag from `saveDir` (empty: in memory,
    // nothing written) and installs this SDK behind TesselKit's static calls.
    void Configure(const TesselSettings& settings, std::string cohort,
                   const std::filesystem::path& saveDir);
    void SetRewardedPolicy(RewardedPolicy policy) { policy_ = policy; }

    // The SDK's operations (see TesselKit).
    void ShowBanner(std::function<void()> onDisplayed);
    void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                          const std::string& type);
    void SetConditions(const InterstitialConditions& conditions) { conditions_ = conditions; }
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& placement);
    void OnGameStarted(const std::string& level, const EventProperties* properties);
    void OnGameFinished(bool complete, float score, const std::string& level,
                        const EventProperties* properties);
    void TrackCustomEvent(const std::string& name, const EventProperties& properties,
                          const std::string& type, const std::vector<int>& destinations);
    const std::string& cohort() const { return cohort_; }
    const std::vector<std::string>& abTests() const { return settings_.abTests; }
    void ShowCohortDebugMenu();
    void RequestGdprApplicability(std::function<void(bool)> callback);
    void ShowGDPRSettings(std::function<void()> onClosed);
    void ShowGDPRBanner() { gdprBannerShown_ = true; }
    int gameCount() const { return gameCount_; }
    bool firstAppLaunch() const { return firstLaunch_; }
    const TesselSettings& settings() const { return settings_; }

    // The analytics service's custom dimension 01 and its allowed values. The service
    // reports itself initialised from the first frame after Configure.
    void SetCustomDimension01(std::string value) { customDimension01_ = std::move(value); }
    const std::string& customDimension01() const { return customDimension01_; }
    void SetCustomDimension01Values(std::vector<std::string> values) {
        dimension01Values_ = std::move(values);
    }
    const std::vector<std::string>& customDimension01Values() const { return dimension01Values_; }
    bool analyticsInitialized() const { return analyticsInitialized_; }

    // The front end's side.
    const std::optional<PlayingAd>& playingAd() const { return playing_; }
    void CloseAd();  // the player closed the ad (a rewarded video closed early is not watched)
    bool bannerShown() const { return bannerShown_; }
    bool cohortMenuOpen() const { return cohortMenuOpen_; }
    bool gdprSettingsOpen() const { return gdprSettingsOpen_; }
    void CloseGdprSettings();
    // Everything tracked so far, in order (the file holds the same).
    const std::vector<AnalyticsRecord>& analytics() const { return analytics_; }
    int interstitialsShown() const { return interstitialsShown_; }

  private:
    void Tick();
    void Later(std::function<void()> call) { later_.push_back(std::move(call)); }
    void FinishAd(bool ranToEnd);
    void WriteAnalytics(const AnalyticsRecord& record);
    double Now() const;

    World& world_;
    TesselSettings settings_;
    std::string cohort_;
    RewardedPolicy policy_ = RewardedPolicy::WatchToEnd;
    InterstitialConditions conditions_;
    std::unique_ptr<PrefsStore> store_;
    std::filesystem::path analyticsPath_;
    std::vector<AnalyticsRecord> analytics_;
    int gameCount_ = 0;
    bool firstLaunch_ = true;
    int gamesSinceInterstitial_ = 0;
    std::optional<double> lastInterstitialEnd_;
    std::optional<double> lastRewardedEnd_;
    std::optional<PlayingAd> playing_;
    std::function<void()> interstitialDone_;
    std::function<void(bool)> rewardedDone_;
    std::vector<std::function<void()>> later_;
    std::function<void()> gdprClosed_;
    bool bannerShown_ = false;
    bool cohortMenuOpen_ = false;
    bool gdprSettingsOpen_ = false;
    bool gdprBannerShown_ = false;
    int interstitialsShown_ = 0;
    std::string customDimension01_;
    std::vector<std::string> dimension01Values_;
    bool analyticsInitialized_ = false;
    Connection tick_;
};

}  // namespace duel
