#pragma once
// TesselKit: the publisher SDK as the game calls it, through static operations.
//
// The static calls forward to the installed SDK (a TesselKitSimulation, the local
// stand-in for the ad network, analytics and consent services). With none installed
// every call is a safe no-op: completions still run once (with false for rewarded
// videos), availability reads false, the cohort is empty. Reset() uninstalls, for
// tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsValue.h"

namespace duel {

class TesselKitSimulation;

class TesselKit {
  public:
    static void ShowBanner(std::function<void()> onBannerDisplayed = {});
    static void ShowInterstitial(std::function<void()> onComplete = {},
                                 bool ignoreConditions = false,
                                 const std::string& interstitialType = {});
    static void SetInterstitialAdsDisplayConditions(
        float delayInSecondsBeforeFirstInterstitialAd, float delayInSecondsBetweenInterstitialAds,
        int maxGamesBetweenInterstitialAds,
        float delayInSecondsBetweenRewardedVideoAndInterstitial);
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(std::function<void(bool watched)> onComplete,
                                  const std::string& rewardedType = {});
    static void OnGameStarted(const std::string& levelNumber,
                              const EventProperties* eventProperties = nullptr);
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const EventProperties* eventProperties = nullptr);
    // `analyticsProviders` empty: the default destinations.
    static void TrackCustomEvent(const std::string& eventName,
                                 const EventProperties& eventProperties,
                                 const std::string& type = {},
                                 const std::vector<int>& analyticsProviders = {});
    static std::string GetPlayerCohort();
    static std::vector<std::string> GetAbTests();
    static void ShowCohortDebugMenu();
    static void RequestGdprApplicability(std::function<void(bool applies)> callback);
    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
    static void ShowGDPRBanner();
    static int GetGameCount();
    static bool IsFirstAppLaunch();
    static bool IsChinaApp();

    static void Install(TesselKitSimulation* sdk);
    static TesselKitSimulation* Installed();
    static void Reset();
};

}  // namespace duel
