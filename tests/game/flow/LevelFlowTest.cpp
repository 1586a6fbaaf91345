// The level flow on the real main scene and backdrops, played as a person would:
// launch, the play prompt pressed, a fight fought with taps, the screens pressed
// through to the next "LoadGame"; and the trace of the run read back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "tests/game/flow/LevelFlowFixture.h"

namespace duel {
namespace {

using test::kFrame;
using test::Seen;
class LevelFlow : public test::LevelFlowGame {};

// Level 1 is the dummy level: a single fight at the spawn points, won by tapping
// (under the tap scheme, whose sweeping gun a player can time); its win has no
// victory screen of its own, so the level-end screen follows it.
TEST_F(LevelFlow, AWonFightLeadsThroughTheLevelEndScreenToTheNextLevelInANewBackdrop) {
    Launch(1, "DifferentControlsTap");
    ASSERT_TRUE(RunUntil("LoadGame", 1.0f)) << "the UI sends LoadGame at launch";
    const auto loaded = RunUntil("GameLoaded", 5.0f);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(backdropLoadedAt_);
    EXPECT_NEAR(seen_[*loaded].time - *backdropLoadedAt_, 0.4, 2.5 * kFrame)
        << "GameLoaded comes 0.4 s after the backdrop has loaded";
    const std::string firstBackdrop = gm().CurrentBackdropScene()->name();
    EXPECT_EQ(gm().CurrentLevel(), 1);

    ASSERT_TRUE(RunUntil("ShowHelp", 1.0f));
    EXPECT_TRUE(Shown("PlayPrompt"));
    EXPECT_FALSE(Find("PlayGame")) << "the fight waits for the player";
    Press("PlayButton");
    ASSERT_TRUE(RunUntil("PlayGame", 1.0f));

    const auto defeated = RunUntil("ShooterDefeated", 60.0f, 0, /*shoot=*/true);
    ASSERT_TRUE(defeated) << "the dummy was not shot down in a minute of tapping";
    // 2 s of game time, which a headshot's slow motion stretches in frames.
    const auto completed = RunUntil("LevelCompleted", 15.0f, *defeated);
    ASSERT_TRUE(completed) << Events();
    EXPECT_NEAR(seen_[*completed].time - seen_[*defeated].time, 2.0, 1.5 * kFrame)
        << "2 s of game time";
    EXPECT_FALSE(Find("LevelFailed"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Shown("LevelEndScreen"));
    EXPECT_EQ(gm().CurrentLevel(), 2) << "the win advanced the level";

    const std::size_t beforeClaim = seen_.size();
    PressWhenShown("ClaimButton");
    const auto next = RunUntil("LoadGame", 3.0f, beforeClaim);
    ASSERT_TRUE(next);
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f, *next));
    EXPECT_FALSE(Shown("LevelEndScreen"));
    EXPECT_NE(gm().CurrentBackdropScene()->name(), firstBackdrop)
        << "the next level is in another place";

    // The trace holds every event seen, in order, with the level controller's state.
    const std::vector<Seen> seen = seen_;
    Close();
    std::ifstream in(TracePath());
    std::vector<nlohmann::json> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    ASSERT_EQ(lines.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], seen[i].name) << i;
        EXPECT_EQ(lines[i]["frame"], seen[i].frame) << i;
        EXPECT_NEAR(lines[i]["time"].get<double>(), seen[i].time, 1e-9) << i;
    }
    const nlohmann::json& win = lines[*completed];
    EXPECT_EQ(win["level"], 1);
    EXPECT_EQ(win["stage"], 0);
    EXPECT_EQ(win["stageKind"], "regular");
    EXPECT_EQ(win["source"], "GameManager");
    EXPECT_GE(win["realTime"].get<double>(), win["time"].get<double>() - 1e-9)
        << "a headshot's slow motion only ever holds game time back";
    EXPECT_TRUE(lines.front()["source"].is_null()) << "LoadGame at launch comes from the UI";
    EXPECT_EQ(lines.back()["level"], 2);
}

// The program stops on the level-end screen of a won level, before the claim: the save
// holds the level moved on and its reward owed, and the next launch pays it, once.
TEST_F(LevelFlow, AWinLeftUnclaimedIsPaidOnceAtTheNextLaunch) {
    Launch(1, "DifferentControlsTap");
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f));
    ASSERT_TRUE(RunUntil("ShowHelp", 1.0f));
    Press("PlayButton");
    const auto defeated = RunUntil("ShooterDefeated", 60.0f, 0, /*shoot=*/true);
    ASSERT_TRUE(defeated);
    ASSERT_TRUE(RunUntil("LevelCompleted", 15.0f, *defeated)) << Events();
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(Shown("LevelEndScreen"));
    const float reward = gm().UnclaimedReward();
    EXPECT_GT(reward, 0.0f);
    Close();  // as a kill leaves it: the save is what the last write made it

    {
        PrefsStore saved(saves_.path());
        EXPECT_EQ(saved.GetInt("CurrentLevel"), 2);
        EXPECT_EQ(saved.GetFloat("UnclaimedReward"), reward);
        EXPECT_EQ(saved.GetFloat("CoinBalance"), 0.0f);
    }
    for (int start = 0; start < 2; ++start) {  // a second start pays nothing more
        Launch(2, "DifferentControlsTap");
        ASSERT_TRUE(RunUntil("LoadGame", 1.0f, seen_.size()));
        Close();
    }
    PrefsStore saved(saves_.path());
    EXPECT_EQ(saved.GetFloat("CoinBalance"), reward);
    EXPECT_EQ(saved.GetFloat("UnclaimedReward"), 0.0f);
    EXPECT_EQ(saved.GetInt("CurrentLevel"), 2);
}

// Level 2 is the first level on the encounter path. A player who never fires
// loses its first fight, declines the revive, and plays the same level again in
// the same backdrop. (Under the tap scheme the enemies' guns sweep over the player;
// under the physical swing they swing as freely as the player's and seldom hit.)
TEST_F(LevelFlow, ALostFightIsReplayedAtTheSameLevelAndBackdrop) {
    Launch(2, "DifferentControlsTap");
    const auto loaded = RunUntil("GameLoaded", 5.0f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(gm().CurrentLevel(), 2);
    const std::string backdrop = gm().CurrentBackdropScene()->name();
    for (int i = 0; i < 30; ++i) Frame();
    Press("PlayButton");
    const auto failed = RunUntil("LevelFailed", 120.0f);
    ASSERT_TRUE(failed) << "the enemy did not win in two minutes";
    EXPECT_FALSE(Find("LevelCompleted"));
    EXPECT_FALSE(Find("TransitionVictoryScreen"));
    const auto defeated = Find("ShooterDefeated");
    ASSERT_TRUE(defeated);
    EXPECT_NEAR(seen_[*failed].time - seen_[*defeated].time, 2.0, 1.5 * kFrame);
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(Shown("ReviveOffer"));
    Press("NoThanksButton");
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_TRUE(Shown("LevelEndScreen"));
    const std::size_t beforeClaim = seen_.size();
    PressWhenShown("ClaimButton");
    const auto next = RunUntil("LoadGame", 3.0f, beforeClaim);
    ASSERT_TRUE(next);
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f, *next));
    EXPECT_EQ(gm().CurrentLevel(), 2);
    EXPECT_EQ(gm().CurrentBackdropScene()->name(), backdrop);
}

}  // namespace
}  // namespace duel
