/*
 * Static front for an SDK object that is installed from outside and shared by every call here
 * through one pointer. With an object installed, calls are passed straight on to it. With none,
 * queries give fixed defaults, most requests that carry a callback answer it on the spot so the
 * caller can carry on, and the rest do nothing.
 */
#include "platform/sdk/TesselKit.h"

#include "platform/sdk/TesselKitSimulation.h"

namespace duel {

namespace {
// Not owned: nothing here deletes it, so whoever installs the object must keep it alive until
// Reset or another Install.
TesselKitSimulation* g_sdk = nullptr;
}  // namespace

void TesselKit::Install(TesselKitSimulation* sdk) {
    g_sdk = sdk;
}
TesselKitSimulation* TesselKit::Installed() {
    return g_sdk;
}
void TesselKit::Reset() {
    g_sdk = nullptr;
}

// Without an SDK the callback is not run, since no banner appears; code must not wait on it.
void TesselKit::ShowBanner(std::function<void()> onBannerDisplayed) {
    if (g_sdk) g_sdk->ShowBanner(std::move(onBannerDisplayed));
}

// Without an SDK onComplete runs before this returns, so the caller must have its own state ready
// first. The callback is moved only in the SDK branch and is still whole in the other, where the
// test avoids calling an empty std::function, which would throw.
void TesselKit::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                 const std::string& interstitialType) {
    if (g_sdk) {
        g_sdk->ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
    } else if (onComplete) {
        onComplete();
    }
}

// The conditions are not remembered when no SDK is installed, so Install has to come first.
void TesselKit::SetInterstitialAdsDisplayConditions(float delayBeforeFirst, float delayBetween,
                                                    int maxGamesBetween, float delayAfterRewarded) {
    if (g_sdk)
        g_sdk->SetConditions(InterstitialConditions{delayBeforeFirst, delayBetween, maxGamesBetween,
                                                    delayAfterRewarded});
}

bool TesselKit::IsRewardedVideoAvailable() {
    return g_sdk && g_sdk->IsRewardedVideoAvailable();
}

// Without an SDK the answer is an immediate false, in keeping with IsRewardedVideoAvailable.
void TesselKit::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                  const std::string& rewardedType) {
    if (g_sdk) {
        g_sdk->ShowRewardedVideo(std::move(onComplete), rewardedType);
    } else if (onComplete) {
        onComplete(false);
    }
}

// The properties pointer is passed on as it is, without a null test.
void TesselKit::OnGameStarted(const std::string& levelNumber,
                              const EventProperties* eventProperties) {
    if (g_sdk) g_sdk->OnGameStarted(levelNumber, eventProperties);
}

void TesselKit::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const EventProperties* eventProperties) {
    if (g_sdk) g_sdk->OnGameFinished(levelComplete, score, levelNumber, eventProperties);
}

void TesselKit::TrackCustomEvent(const std::string& eventName,
                                 const EventProperties& eventProperties, const std::string& type,
                                 const std::vector<int>& analyticsProviders) {
    if (g_sdk) g_sdk->TrackCustomEvent(eventName, eventProperties, type, analyticsProviders);
}

std::string TesselKit::GetPlayerCohort() {
    return g_sdk ? g_sdk->cohort() : std::string();
}
std::vector<std::string> TesselKit::GetAbTests() {
    return g_sdk ? g_sdk->abTests() : std::vector<std::string>{};
}
void TesselKit::ShowCohortDebugMenu() {
    if (g_sdk) g_sdk->ShowCohortDebugMenu();
}

// Without an SDK the callback gets false at once, before this returns.
void TesselKit::RequestGdprApplicability(std::function<void(bool)> callback) {
    if (g_sdk) {
        g_sdk->RequestGdprApplicability(std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void TesselKit::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    if (g_sdk) {
        g_sdk->ShowGDPRSettings(std::move(onSettingsClosed));
    } else if (onSettingsClosed) {
        onSettingsClosed();
    }
}

void TesselKit::ShowGDPRBanner() {
    if (g_sdk) g_sdk->ShowGDPRBanner();
}

// Without an SDK the count is 0 and IsFirstAppLaunch is true, so the two defaults agree on a
// player who has not played yet.
int TesselKit::GetGameCount() {
    return g_sdk ? g_sdk->gameCount() : 0;
}
bool TesselKit::IsFirstAppLaunch() {
    return g_sdk ? g_sdk->firstAppLaunch() : true;
}
bool TesselKit::IsChinaApp() {
    return g_sdk && g_sdk->settings().IsChinaApp;
}

}  // namespace duel
