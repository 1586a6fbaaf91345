/*
 * Keeps one ad slot, a queue of deferred calls and a few stored counters, all driven by the
 * world's end-of-frame phase. A show request that is accepted fills the slot and holds its
 * completion. The frame tick or an early close then empties the slot and runs that completion.
 * Banner and consent answers wait in the queue for the same tick. Game starts and finishes become
 * analytics events, kept in memory and, with a save directory, appended to a log.
 */
#include "platform/sdk/TesselKitSimulation.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/TesselKit.h"

namespace duel {

namespace {
constexpr const char* kGameCountKey = "gameCount";
constexpr const char* kLaunchedKey = "launchedBefore";

// One more, stopping at the int's end rather than wrapping.
int CountedOn(int count) {
    // Adding to the largest int would be undefined behaviour, so 2147483647 stays 2147483647.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

nlohmann::json ToJson(const EventProperties& properties) {
    // Starting from an explicit object makes an event without properties write {} rather than
    // null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : properties) {
        // Visiting passes on the value actually held, so each property keeps its own JSON type.
        std::visit([&](const auto& v) { out[key] = v; }, value);
    }
    return out;
}
}  // namespace

// Installs itself at once, so static calls already reach it before Configure, with default
// settings and a store that has no save directory.
TesselKitSimulation::TesselKitSimulation(World& world)
    : world_(world), store_(std::make_unique<PrefsStore>()) {
    tick_ = world.OnPhase(FramePhase::EndOfFrame).Connect([this] { Tick(); });
    TesselKit::Install(this);
}

TesselKitSimulation::~TesselKitSimulation() {
    // Another SDK may have been installed since; clearing the pointer without this check would
    // uninstall that one.
    if (TesselKit::Installed() == this) TesselKit::Install(nullptr);
}

void TesselKitSimulation::Configure(const TesselSettings& settings, std::string cohort,
                                    const std::filesystem::path& saveDir) {
    settings_ = settings;
    cohort_ = std::move(cohort);
    if (!saveDir.empty()) {
        std::error_code ec;
        // The directory has to exist before the first event, because opening a file for append
        // does not create its parents. The error code keeps a failure from throwing.
        std::filesystem::create_directories(saveDir, ec);
        store_ = std::make_unique<PrefsStore>(saveDir, "tesselkit.json");
        analyticsPath_ = saveDir / "analytics.jsonl";
    } else {
        store_ = std::make_unique<PrefsStore>();
        analyticsPath_.clear();
    }
    // A count is never negative; OnGameStarted stops it at the int's end.
    gameCount_ = store_->ReadInt(kGameCountKey, PrefsRange{0, std::nullopt}).value_or(0);
    // Must be read before the next line writes the flag. With no entry the value is 0, so this is
    // a first launch; the following start reads 1 and it is not.
    firstLaunch_ = store_->ReadInt(kLaunchedKey).value_or(0) != 1;
    store_->SetInt(kLaunchedKey, 1);
    store_->Flush();
    analyticsInitialized_ = false;
    TesselKit::Install(this);
}

double TesselKitSimulation::Now() const {
    return world_.time().unscaledTimeAsDouble();
}

void TesselKitSimulation::ShowBanner(std::function<void()> onDisplayed) {
    bannerShown_ = true;
    // Queued rather than called here, so the caller gets control back before its callback runs.
    if (onDisplayed) Later(std::move(onDisplayed));
}

void TesselKitSimulation::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                           const std::string& type) {
    const double now = Now();
    // An ad already playing blocks the request even when conditions are ignored; this also keeps a
    // held completion from being overwritten.
    bool show = !playing_.has_value();
    if (show && !ignoreConditions) {
        // An empty end time means no such ad has ended yet, and that condition passes. With 60
        // seconds between ads and the last one ended at 50, a request at 100 is refused (50 < 60)
        // and one at 110 passes this part.
        show = now >= conditions_.delayBeforeFirst &&
               (!lastInterstitialEnd_ || now - *lastInterstitialEnd_ >= conditions_.delayBetween) &&
               gamesSinceInterstitial_ >= conditions_.maxGamesBetween &&
               (conditions_.delayAfterRewarded < 0.f || !lastRewardedEnd_ ||
                now - *lastRewardedEnd_ >= conditions_.delayAfterRewarded);
    }
    if (!show) {
        if (onComplete) onComplete();
        return;
    }
    ++interstitialsShown_;
    // The game count restarts when the ad starts, while the delay between ads is measured from its
    // end.
    gamesSinceInterstitial_ = 0;
    playing_ = PlayingAd{AdKind::Interstitial, type, now, settings_.interstitialSeconds};
    interstitialDone_ = std::move(onComplete);
}

bool TesselKitSimulation::IsRewardedVideoAvailable() {
    if (playing_) return false;
    switch (settings_.rewardedAvailability) {
        case RewardedAvailability::Always:
            return true;
        case RewardedAvailability::Never:
            return false;
        case RewardedAvailability::FillRate: {
            // One "load" per whole second of real time: the answer holds for that second,
            // so a screen polling ten times a second sees a steady value.
            const auto second = static_cast<std::uint64_t>(Now());
            // The hash depends on the second alone, so a given second gives the same answer in
            // every run.
            std::uint64_t h = (second + 1) * 0x9E3779B97F4A7C15ull ^ 0xD1B54A32D192ED03ull;
            h ^= h >> 31;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
            // The shift leaves 24 bits, which a float holds exactly, so the roll lies from 0 up to
            // but not including 1. A fill rate of 1 therefore always passes and a rate of 0 never
            // does.
            const float roll = static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
            return roll < settings_.rewardedFillRate;
        }
    }
    return false;
}

void TesselKitSimulation::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                            const std::string& placement) {
    // Availability is asked again here: under a fill rate, a new second since the caller's own
    // check can turn the answer to false.
    if (!IsRewardedVideoAvailable()) {
        if (onComplete) onComplete(false);
        return;
    }
    playing_ = PlayingAd{AdKind::RewardedVideo, placement, Now(), settings_.rewardedVideoSeconds};
    rewardedDone_ = std::move(onComplete);
}

void TesselKitSimulation::CloseAd() {
    if (!playing_) return;
    // For a 5 second video, closing after 3 seconds reports false and closing at 5 or later
    // reports true.
    FinishAd(Now() - playing_->startedAt >= playing_->duration);
}

// Needs an ad in the slot; both callers check that first. The slot is emptied and the completion
// moved out before it is called, so a completion may start the next ad without having it wiped
// afterwards.
void TesselKitSimulation::FinishAd(bool ranToEnd) {
    const AdKind kind = playing_->kind;
    playing_.reset();
    if (kind == AdKind::Interstitial) {
        lastInterstitialEnd_ = Now();
        if (auto done = std::exchange(interstitialDone_, nullptr)) done();
    } else {
        lastRewardedEnd_ = Now();
        if (auto done = std::exchange(rewardedDone_, nullptr)) done(ranToEnd);
    }
}

void TesselKitSimulation::Tick() {
    analyticsInitialized_ = true;
    if (playing_) {
        const bool over = Now() - playing_->startedAt >= playing_->duration;
        // Nobody at the screen: the policy may dismiss a rewarded video at once.
        if (playing_->kind == AdKind::RewardedVideo && policy_ == RewardedPolicy::DismissEarly) {
            FinishAd(false);
        } else if (over) {
            FinishAd(true);
        }
    }
    if (!later_.empty()) {
        std::vector<std::function<void()>> calls;
        // Swapping first lets a callback queue another call without disturbing this loop; that
        // call waits for the next frame. Calls queued by an ad completion above still run in this
        // one.
        calls.swap(later_);
        for (auto& call : calls) call();
    }
}

void TesselKitSimulation::OnGameStarted(const std::string& level,
                                        const EventProperties* properties) {
    gameCount_ = CountedOn(gameCount_);
    gamesSinceInterstitial_ = CountedOn(gamesSinceInterstitial_);
    store_->SetInt(kGameCountKey, gameCount_);
    store_->Flush();
    EventProperties p = properties ? *properties : EventProperties{};
    // Set after copying the caller's properties, so this level replaces any entry of the same
    // name.
    p["level"] = level;
    TrackCustomEvent("game_started", p, "progression", {});
}

void TesselKitSimulation::OnGameFinished(bool complete, float score, const std::string& level,
                                         const EventProperties* properties) {
    EventProperties p = properties ? *properties : EventProperties{};
    p["level"] = level;
    p["complete"] = complete;
    p["score"] = score;
    TrackCustomEvent("game_finished", p, "progression", {});
}

void TesselKitSimulation::TrackCustomEvent(const std::string& name,
                                           const EventProperties& properties,
                                           const std::string& type,
                                           const std::vector<int>& destinations) {
    analytics_.push_back(AnalyticsRecord{name, properties, type, destinations});
    // The record is stored in memory first, so it stays available even if the file cannot be
    // written.
    WriteAnalytics(analytics_.back());
}

void TesselKitSimulation::WriteAnalytics(const AnalyticsRecord& record) {
    if (analyticsPath_.empty()) return;
    nlohmann::json line = {
        {"name", record.name},
        {"properties", ToJson(record.properties)},
        {"type", record.type.empty() ? nlohmann::json(nullptr) : nlohmann::json(record.type)},
        {"destinations", record.destinations.empty() ? nlohmann::json("default")
                                                     : nlohmann::json(record.destinations)},
        {"gameTime", world_.time().timeAsDouble()},
        {"realTime", Now()}};
    std::ofstream out(analyticsPath_, std::ios::app);
    // dump() without indentation escapes line breaks inside strings, which keeps each event on one
    // line.
    out << line.dump() << '\n';
    if (!out) log::Error("Could not append to the analytics log {}", analyticsPath_.string());
}

void TesselKitSimulation::ShowCohortDebugMenu() {
    cohortMenuOpen_ = true;
}

void TesselKitSimulation::RequestGdprApplicability(std::function<void(bool)> callback) {
    if (!callback) return;
    // The answer is fixed at request time; a Configure before the end of the frame does not change
    // it.
    const bool applies = settings_.gdprApplicable;
    Later([callback = std::move(callback), applies] { callback(applies); });
}

void TesselKitSimulation::ShowGDPRSettings(std::function<void()> onClosed) {
    gdprSettingsOpen_ = true;
    gdprClosed_ = std::move(onClosed);
}

void TesselKitSimulation::CloseGdprSettings() {
    if (!gdprSettingsOpen_) return;
    // Cleared before the callback runs, so the callback may open the settings again.
    gdprSettingsOpen_ = false;
    if (auto closed = std::exchange(gdprClosed_, nullptr)) closed();
}

}  // namespace duel
