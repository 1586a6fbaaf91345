/*
 * Drives the static TesselKit calls against a TesselKitSimulation and checks what reaches the
 * callbacks, the counters and the save directory. Apart from the first test, each takes the
 * simulation from a World and calls Configure with settings, a cohort string and a directory
 * before it uses TesselKit. Stepping the World then moves time on, so ads and consent answers
 * finish after a known number of frames. Callbacks append to local vectors or counters, so a
 * completion that is lost or doubled shows up as a wrong count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

constexpr float kFrame = 1.f / 60.f;

// The half added before the cast rounds to the nearest whole frame. 1.1 s is 66 frames, and a
// quotient a hair under 66 would otherwise be cut to 65.
void RunFor(World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
}

TEST(TesselKit, WithNothingInstalledCompletionsStillRunOnce) {
    // TesselKit is reached through static calls, so the test clears its state first and does not
    // depend on which test ran before it.
    TesselKit::Reset();
    int interstitials = 0;
    std::vector<bool> rewarded;
    TesselKit::ShowInterstitial([&] { ++interstitials; });
    TesselKit::ShowRewardedVideo([&](bool watched) { rewarded.push_back(watched); });
    EXPECT_EQ(interstitials, 1);
    // Both callbacks have run although no world was stepped. The rewarded one gets false, so a
    // caller goes on without granting anything.
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_FALSE(TesselKit::IsRewardedVideoAvailable());
    EXPECT_EQ(TesselKit::GetPlayerCohort(), "");
}

TEST(TesselKit, InterstitialsFollowTheDisplayConditions) {
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    TesselSettings settings;
    settings.interstitialSeconds = 1.f;
    sdk.Configure(settings, "", {});
    TesselKit::SetInterstitialAdsDisplayConditions(5, 5, 1, -1);
    int done = 0;
    auto request = [&] { TesselKit::ShowInterstitial([&] { ++done; }, false); };

    TesselKit::OnGameStarted("1");
    request();  // before the first 5 s: nothing shows, completion at once
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sdk.interstitialsShown(), 0);

    // 306 frames, six more than the 5 s wait, so rounding in the summed frame times cannot decide
    // the result.
    RunFor(world, 5.1f);
    request();
    EXPECT_TRUE(sdk.playingAd().has_value());
    EXPECT_EQ(done, 1) << "completes when the ad ends";
    // The ad lasts interstitialSeconds, 1 s, and 66 frames carry it past its end.
    RunFor(world, 1.1f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(sdk.playingAd().has_value());

    RunFor(world, 5.1f);
    request();  // no game started since the last one
    EXPECT_EQ(sdk.interstitialsShown(), 1);
    TesselKit::OnGameStarted("2");
    request();
    EXPECT_EQ(sdk.interstitialsShown(), 2);
    // The count has reached 3 by now: the refused first request, the ad that ran out, and the
    // request refused for want of a new game. Closing this ad makes the fourth.
    sdk.CloseAd();
    EXPECT_EQ(done, 4) << "closing an interstitial completes it, once";
}

TEST(TesselKit, RewardedVideoIsWatchedOnlyWhenItRunsToItsEnd) {
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    TesselSettings settings;
    settings.rewardedVideoSeconds = 2.f;
    sdk.Configure(settings, "", {});
    std::vector<bool> results;
    TesselKit::ShowRewardedVideo([&](bool w) { results.push_back(w); });
    RunFor(world, 1.f);
    sdk.CloseAd();  // the player closed it early
    TesselKit::ShowRewardedVideo([&](bool w) { results.push_back(w); });
    RunFor(world, 2.1f);
    // Under this policy the third video ends unwatched within 6 frames, far short of its 2 s, with
    // no CloseAd from the test.
    sdk.SetRewardedPolicy(RewardedPolicy::DismissEarly);
    TesselKit::ShowRewardedVideo([&](bool w) { results.push_back(w); });
    RunFor(world, 0.1f);
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));

    settings.rewardedAvailability = RewardedAvailability::Never;
    // Configuring the same simulation again replaces its settings. With Never the callback gets
    // false inside the call, so no frames are run before the checks.
    sdk.Configure(settings, "", {});
    TesselKit::ShowRewardedVideo([&](bool w) { results.push_back(w); });
    EXPECT_EQ(results.back(), false);
    EXPECT_EQ(results.size(), 4u);
}

TEST(TesselKit, FillRateGivesASteadyAnswerWithinASecondAndBothAnswersOverTime) {
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    TesselSettings settings;
    settings.rewardedAvailability = RewardedAvailability::FillRate;
    settings.rewardedFillRate = 0.5f;
    sdk.Configure(settings, "", {});
    int available = 0;
    for (int second = 0; second < 40; ++second) {
        // Sampled at the start of a pass; every answer up to the next whole second has to equal
        // it.
        const bool first = TesselKit::IsRewardedVideoAvailable();
        for (int i = 0; i < 50; ++i) {
            world.Step(1.f / 60.f);
            // Leaves once the clock enters another second, where the answer may differ. Early
            // passes step 50 frames here and 12 below, 62 in all, so they drift by 2 frames a
            // pass; the break stops that drift from comparing across a boundary.
            if (static_cast<int>(world.time().unscaledTime()) != second) break;
            EXPECT_EQ(TesselKit::IsRewardedVideoAvailable(), first);
        }
        RunFor(world, 0.2f);
        available += first ? 1 : 0;
    }
    // A rate of 0.5 gives about 20 of the 40 samples. The bounds are loose and only ask that each
    // answer comes up at least 6 times.
    EXPECT_GT(available, 5);
    EXPECT_LT(available, 35);
}

TEST(TesselKit, GameCountLaunchFlagAndAnalyticsLiveInTheSaveDirectory) {
    test::TempDir dir;
    {
        // This world ends with the block, so the second one can learn of the launch and the game
        // only from the directory.
        World world;
        auto& sdk = world.Get<TesselKitSimulation>();
        sdk.Configure(TesselSettings{}, "Transition", dir.path());
        EXPECT_TRUE(TesselKit::IsFirstAppLaunch());
        EXPECT_EQ(TesselKit::GetPlayerCohort(), "Transition");
        TesselKit::OnGameStarted("3");
        TesselKit::TrackCustomEvent("Transaction", {{"quantity", -1}, {"type", std::string("RV")}},
                                    "custom", {1, 2, 0});
    }
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    sdk.Configure(TesselSettings{}, "", dir.path());
    EXPECT_FALSE(TesselKit::IsFirstAppLaunch());
    EXPECT_EQ(TesselKit::GetGameCount(), 1);

    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // OnGameStarted wrote the first line and TrackCustomEvent the second; configuring the second
    // simulation added none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "game_started");
    EXPECT_EQ(lines[1]["name"], "Transaction");
    EXPECT_EQ(lines[1]["properties"]["quantity"], -1);
    // The json library finds -1 equal to -1.0, so the check above would also accept a float.
    EXPECT_TRUE(lines[1]["properties"]["quantity"].is_number_integer());
    EXPECT_EQ(lines[1]["destinations"], nlohmann::json::array({1, 2, 0}));
    EXPECT_EQ(lines[1]["type"], "custom");
    EXPECT_TRUE(lines[1].contains("gameTime"));
    EXPECT_TRUE(lines[1].contains("realTime"));
}

// The saved state is held to what the SDK can count on: the game count stops at the
// int's end rather than wrapping, and a negative count or a flag of the wrong kind is
// damage (the file kept aside, the value started over).
TEST(TesselKit, TheSavedGameCountIsCheckedAndNeverOverflows) {
    struct Case {
        const char* name;
        const char* entries;
        int countAfterAGame;
        bool firstLaunch;
        bool keptAside;
    };
    // A damaged count starts over at 0, so the one game played makes 1. The float 12.0 is whole,
    // so it is taken as 12 and becomes 13 with no file kept aside.
    const Case cases[] = {
        {"the int's end", R"("gameCount":{"kind":"int","value":2147483647})", 2147483647, true,
         false},
        {"negative", R"("gameCount":{"kind":"int","value":-5})", 1, true, true},
        {"a text", R"("gameCount":{"kind":"text","value":"12"})", 1, true, true},
        {"a whole float", R"("gameCount":{"kind":"float","value":12.0})", 13, true, false},
        {"a flag of text", R"("launchedBefore":{"kind":"text","value":"yes"})", 1, true, true},
        {"a sound save",
         R"("gameCount":{"kind":"int","value":4},"launchedBefore":{"kind":"int","value":1})", 5,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Configure reads it.
        std::ofstream(dir / "tesselkit.json") << R"({"version":1,"entries":{)" << c.entries << "}}";
        World world;
        auto& sdk = world.Get<TesselKitSimulation>();
        sdk.Configure(TesselSettings{}, "", dir.path());
        TesselKit::OnGameStarted("1");
        EXPECT_EQ(TesselKit::GetGameCount(), c.countAfterAGame);
        EXPECT_EQ(TesselKit::IsFirstAppLaunch(), c.firstLaunch);
        int aside = 0;
        // Matches on the prefix alone, since the rest of the name is not fixed by this test.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            aside += e.path().filename().string().starts_with("tesselkit.json.corrupt-") ? 1 : 0;
        EXPECT_EQ(aside, c.keptAside ? 1 : 0);
    }
}

TEST(TesselKit, ConsentAnswersArriveOnALaterFrameOnce) {
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    TesselSettings settings;
    settings.gdprApplicable = true;
    sdk.Configure(settings, "", {});
    std::vector<bool> answers;
    TesselKit::RequestGdprApplicability([&](bool a) { answers.push_back(a); });
    // The answer is not delivered inside the request, so callers must not count on it when the
    // call returns.
    EXPECT_TRUE(answers.empty());
    RunFor(world, 0.1f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    int closed = 0;
    TesselKit::ShowGDPRSettings([&] { ++closed; });
    EXPECT_TRUE(sdk.gdprSettingsOpen());
    sdk.CloseGdprSettings();
    // Nothing is open any more, so the second close must not run the callback again.
    sdk.CloseGdprSettings();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace duel
