// A whole encounter level on the real main scene and backdrops, played as a person
// plays it: each fight won with taps, the win screens continued, the walks to the
// next encounter, the boss, the bonus stage if the level has one, the level-end
// screen and the next level's load. Checks the order and timing of the game's
// events, the reward of each encounter paid into the coins, and the enemies
// walking in along their paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "game/flow/EncounterController.h"
#include "platform/shared/SharedVar.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace duel {
namespace {

using test::kFrame;
using test::Seen;

class EncounterLevel : public test::LevelFlowGame {
  protected:
    // One frame of a player: the control that is up, else the fight. A lost fight is
    // revived once, as the game allows; a second loss is given up.
    void PlayOn() {
        for (const char* control :
             {"PlayButton", "FightButton", "TransitionVictoryScreen/ContinueButton",
              "FinalVictoryScreen/ContinueButton", "ReviveButton", "NoThanksButton",
              "ClaimButton"}) {
            if (ui().Press(control)) {
                pressed_.push_back({control, world().time().timeAsDouble()});
                Frame();
                return;
            }
        }
        TapWhenAimed();
        Frame();
    }
    float Coins() { return session_->assets().vars().Find<float>("CoinBalance")->Value(); }
    float Reward() {
        return session_->assets().vars().Find<float>("EndOfLevelRewardAmount")->Value();
    }

    struct Press {
        std::string control;
        double time;
    };
    // The events and presses so far, for a failure's message.
    std::string Story() const {
        std::string out = Events();
        out += "| pressed:";
        for (const Press& p : pressed_) out += " " + p.control + "@" + std::to_string(p.time);
        return out;
    }
    std::vector<Press> pressed_;

    // Plays on until the level number moves on (or `maxSeconds` of game time pass),
    // calling `each` after every frame. False when the level was lost for good or
    // not done.
    bool PlayLevel(float maxSeconds, const std::function<void()>& each = {}) {
        const int level = gm().CurrentLevel();
        for (int f = 0; f < static_cast<int>(maxSeconds / kFrame) && gm().CurrentLevel() == level;
             ++f) {
            PlayOn();
            if (each) each();
            if (GaveUp()) return false;
        }
        return gm().CurrentLevel() == level + 1;
    }
    bool GaveUp() const {
        for (const Press& p : pressed_) {
            if (p.control == "NoThanksButton") return true;
        }
        return false;
    }
    // The first loads of a level launched at `level` under `cohort`, the sweeping
    // gun's tap scheme on whatever the cohort (so that the test player can aim).
    void LaunchTapping(int level, const std::string& cohort) {
        Launch(level, cohort, level + 2);
        ASSERT_TRUE(RunUntil("GameLoaded", 5.0f));
        ABTestManager::DifferentControlsTap = true;
        ASSERT_EQ(gm().CurrentLevel(), level);
    }
};

TEST_F(EncounterLevel, ALevelIsPlayedFromTheFirstEncounterThroughTheWalksToTheNextLevel) {
    Launch(2, "DifferentControlsTap", 4);
    ASSERT_TRUE(RunUntil("GameLoaded", 5.0f));
    ASSERT_EQ(gm().CurrentLevel(), 2);
    const std::string backdrop = gm().CurrentBackdropScene()->name();
    // Held by Ref: the backdrop, and its controller, go when the bonus stage loads.
    const Ref<EncounterController> encounters = world().FindObjectOfType<EncounterController>();
    ASSERT_TRUE(encounters) << backdrop << " has no encounters";
    ASSERT_TRUE(gm().OnEncounterPath());
    const int encounterCount = encounters->EncounterCount();
    ASSERT_GE(encounterCount, 3);

    // Where each encounter's enemy stands when its fight starts, and how far it came.
    struct Arrival {
        int encounter;
        glm::vec3 at;
    };
    std::vector<Arrival> arrivals;
    std::map<int, float> walked;  // by encounter: the enemy's distance covered
    GameObject* enemy = world().FindWithTag("Opponent");
    ASSERT_NE(enemy, nullptr);
    Connection fightStarts = encounters->onEncounterStart.Connect([&] {
        arrivals.push_back({encounters->encounterIndex, enemy->transform().position()});
    });

    const float coinsBefore = Coins();
    std::vector<float> rewards;  // each won fight's reward, as its LevelCompleted comes
    std::size_t rewardsSeen = 0;
    glm::vec3 last = enemy->transform().position();
    for (int f = 0; f < static_cast<int>(900.0f / kFrame) && gm().CurrentLevel() == 2; ++f) {
        PlayOn();
        const glm::vec3 now = enemy->transform().position();
        if (encounters) walked[encounters->encounterIndex] += glm::length(now - last);
        last = now;
        for (; rewardsSeen < seen_.size(); ++rewardsSeen) {
            if (seen_[rewardsSeen].name == "LevelCompleted") rewards.push_back(Reward());
        }
        ASSERT_FALSE(GaveUp()) << "the player lost level 2: " << Story();
    }
    ASSERT_EQ(gm().CurrentLevel(), 3) << "level 2 was not won in 900 s; " << Story();
    const std::size_t lastLoad = seen_.size();
    for (int f = 0; f < 600 && !Find("GameLoaded", lastLoad); ++f) PlayOn();
    ASSERT_TRUE(Find("GameLoaded", lastLoad)) << "level 3 did not load";

    // Every encounter but the last ends on the mid-level win screen, the last on the
    // final one; "LevelCompleted" comes 2 s of game time after each win.
    std::vector<std::size_t> wins;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        if (seen_[i].name == "TransitionVictoryScreen" || seen_[i].name == "FinalVictoryScreen")
            wins.push_back(i);
    }
    ASSERT_GE(wins.size(), static_cast<std::size_t>(encounterCount));
    for (int k = 0; k < encounterCount; ++k) {
        const Seen& win = seen_[wins[static_cast<std::size_t>(k)]];
        EXPECT_EQ(win.name,
                  k + 1 < encounterCount ? "TransitionVictoryScreen" : "FinalVictoryScreen")
            << k;
        const auto completed = Find("LevelCompleted", wins[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(completed) << k;
        EXPECT_NEAR(seen_[*completed].time - win.time, 2.0, 1.5 * kFrame) << k;
    }
    std::size_t moves = 0;
    for (const Seen& e : seen_) moves += e.name == "MoveToNextEncounter";
    EXPECT_EQ(moves, static_cast<std::size_t>(encounterCount - 1))
        << "one walk between two encounters";
    std::size_t plays = 0;
    for (const Seen& e : seen_) plays += e.name == "PlayGame";
    // The first encounter waits for the play prompt (and a bonus stage has its own);
    // the later ones start on arrival.
    EXPECT_LE(plays, 2u);

    // The enemies of the later encounters walked in and fought where they arrived.
    ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(encounterCount - 1));
    for (const Arrival& a : arrivals) {
        EXPECT_GT(walked[a.encounter], 3.0f)
            << "the enemy of encounter " << a.encounter << " did not walk in";
    }

    // Each won fight paid its reward into the coins, mid-level at the win screen's
    // continue and at the end on the level-end screen's claim.
    ASSERT_GE(rewards.size(), static_cast<std::size_t>(encounterCount));
    float paid = 0.0f;
    for (float r : rewards) {
        EXPECT_GT(r, 0.0f);
        paid += r;
    }
    EXPECT_NEAR(Coins() - coinsBefore, paid, 0.5f);

    // The next level is somewhere else.
    EXPECT_NE(gm().CurrentBackdropScene()->name(), backdrop);
}

// A boss with health stages stumbles at each stage's end, flees to the next stop on
// its path and fights on from there; the last stage's defeat wins the level.
TEST_F(EncounterLevel, UnderMultiStageBossesTheBossFleesToItsNextStopAndFightsOnThere) {
    LaunchTapping(2, "MultiStageBosses");
    GameObject* boss = world().FindWithTag("Opponent");
    ASSERT_NE(boss, nullptr);
    std::vector<glm::vec3> fledFrom;
    std::optional<glm::vec3> fellAt;
    std::size_t seenUpTo = 0;
    ASSERT_TRUE(PlayLevel(900.0f, [&] {
        for (; seenUpTo < seen_.size(); ++seenUpTo) {
            if (seen_[seenUpTo].name == "ShooterFleeing")
                fledFrom.push_back(boss->transform().position());
            if (seen_[seenUpTo].name == "BossDefeated") fellAt = boss->transform().position();
        }
    })) << Story();
    ASSERT_FALSE(fledFrom.empty()) << "the boss never fled: " << Story();
    ASSERT_TRUE(fellAt) << Story();
    EXPECT_GT(glm::length(*fellAt - fledFrom.back()), 2.0f)
        << "the boss fought on where it fled from";
    const auto fled = Find("ShooterFleeing");
    const auto won = Find("BossDefeated");
    ASSERT_TRUE(fled && won);
    EXPECT_LT(*fled, *won);
    // The flight is no win: one victory screen for the boss's encounter.
    std::size_t finals = 0;
    for (std::size_t i = *fled; i < *won; ++i) finals += seen_[i].name == "FinalVictoryScreen";
    EXPECT_EQ(finals, 1u);
}

// Above the level barrier the encounters with extra spawn points bring several
// enemies into one fight.
TEST_F(EncounterLevel, AboveTheBarrierUnderMultipleEnemiesPerStageSeveralEnemiesFightAtOnce) {
    LaunchTapping(11, "MultipleEnemiesPerStage");
    ASSERT_GT(gm().CurrentLevel(), gm().LevelRules()->multipleEnemyLevelBarrier)
        << "level 11 is above the barrier";
    std::size_t most = 0;
    // Levels in backdrops without encounters are single fights: on to one with them.
    // (Won or lost: what counts is who fights at once.)
    bool playedEncounters = false;
    for (int levels = 0; levels < 4 && !playedEncounters; ++levels) {
        for (int f = 0; f < 600 && !Find("GameLoaded", seen_.size() > 0 ? seen_.size() - 1 : 0);
             ++f)
            PlayOn();
        playedEncounters = world().FindObjectOfType<EncounterController>() != nullptr;
        PlayLevel(900.0f, [&] {
            std::size_t fighting = 0;
            for (ShooterController* s : world().FindObjectsOfType<ShooterController>()) {
                if (!s->IsPlayer() && s->Active() && s->CurrentHealth() > 0) ++fighting;
            }
            most = std::max(most, fighting);
        });
        if (GaveUp()) break;
    }
    ASSERT_TRUE(playedEncounters) << "four levels from 11 without encounters";
    EXPECT_GE(most, 2u) << "never more than one enemy at a time: " << Story();
}

}  // namespace
}  // namespace duel
