// The bonus stage's countdown: whole seconds on its shared value, a single
// "CountdownEnded" per enabling, game time; its view popping in and out; and the
// level controller ending a bonus fight when it runs out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/CountdownController.h"
#include "game/flow/CountdownViewController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/shared/SharedVar.h"
#include "tests/game/flow/GameManagerFixture.h"

namespace duel::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CountdownTest : public ::testing::Test {
  protected:
    CountdownTest() {
        countdown = world.CreateGameObject("GameManager")->AddComponent<CountdownController>();
        countdown->countdownReference = SharedRef<int>(shown);
        writes = shown.OnChanged([this](const int& v) { written.push_back(v); });
        ended = world.Get<EventBus>().Subscribe([this](const EventMessage& m) {
            if (m.name == "CountdownEnded") {
                ++endedCount;
                EXPECT_EQ(m.source.Get(), &countdown->gameObject());
            }
        });
        world.Step(kFrame);  // the first frame switches it off
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    void StartFrom(float seconds) {
        countdown->SetCountdownFrom(seconds);
        written.clear();
        countdown->SetEnabled(true);
    }

    SharedVar<int> shown{"Countdown", -1};
    World world;
    CountdownController* countdown = nullptr;
    std::vector<int> written;
    int endedCount = 0;
    Connection writes;
    Connection ended;
};

TEST_F(CountdownTest, RunsOnlyOnceSwitchedOn) {
    EXPECT_FALSE(countdown->enabled());
    EXPECT_EQ(shown.Value(), 0);
    RunFor(2.0f);
    EXPECT_EQ(endedCount, 0);
}

TEST_F(CountdownTest, ShowsEveryWholeSecondOnceAndEndsOnce) {
    StartFrom(45.0f);
    EXPECT_EQ(shown.Value(), 45);
    world.Step(kFrame);
    EXPECT_EQ(shown.Value(), 44) << "the fraction is dropped as soon as time has passed";
    RunFor(45.5f);
    std::vector<int> expected;
    for (int s = 45; s >= 0; --s) expected.push_back(s);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(endedCount, 1);
    EXPECT_FLOAT_EQ(countdown->countdownValue, 0.0f);
    RunFor(3.0f);  // it keeps running at 0
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(written.size(), expected.size());

    countdown->SetEnabled(false);
    EXPECT_EQ(shown.Value(), 0);
    StartFrom(2.0f);
    EXPECT_EQ(shown.Value(), 2);
    RunFor(2.5f);
    EXPECT_EQ(endedCount, 2) << "once per enabling";
}

TEST_F(CountdownTest, CountsGameTime) {
    StartFrom(10.0f);
    world.time().SetTimeScale(0.5f);
    RunFor(4.1f);
    EXPECT_EQ(shown.Value(), 7);  // 2.05 s of game time gone
    RunFor(16.5f);
    EXPECT_EQ(endedCount, 1);
}

TEST(CountdownView, PopsInWhileCountingAndOutAtZero) {
    SharedVar<int> shown{"Countdown", 0};
    World world;
    GameObject* view = world.CreateGameObject("CountdownView");
    GameObject* content = world.CreateGameObject("Content", &view->transform());
    auto* controller = view->AddComponent<CountdownViewController>();
    controller->countdownReference = SharedRef<int>(shown);
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    };
    run(kFrame);
    EXPECT_EQ(controller->content.Get(), &content->transform());
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(content->transform().localScale(), glm::vec3(0.0f));

    shown.SetValue(30);
    controller->Refresh();
    run(2 * kFrame);
    EXPECT_TRUE(content->activeSelf()) << "on as the pop starts";
    run(0.3f);
    EXPECT_EQ(content->transform().localScale(), glm::vec3(1.0f));

    shown.SetValue(0);
    controller->Refresh();
    run(0.1f);
    EXPECT_TRUE(content->activeSelf()) << "off only when it has shrunk";
    run(0.2f);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(content->transform().localScale(), glm::vec3(0.0f));

    // A countdown that starts again while the view shrinks stays on screen.
    shown.SetValue(20);
    controller->Refresh();
    run(0.1f);
    shown.SetValue(0);
    controller->Refresh();
    run(0.1f);
    shown.SetValue(45);
    controller->Refresh();
    run(0.5f);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(content->transform().localScale(), glm::vec3(1.0f));
}

class CountdownGameTest : public GameManagerTest {};

// In a bonus stage with a countdown the level controller starts it from the
// environment's duration; running out decides the stage once and switches it off.
TEST_F(CountdownGameTest, RunningOutEndsTheBonusStageOnce) {
    MakeController();
    stagesVar.SetValue(LevelStages{{&bonus}});
    SetHealth(enemy, 0);  // a bonus stage has no enemy standing
    SharedVar<int> shown{"Countdown", 0};
    auto* real = gm->gameObject().AddComponent<CountdownController>();
    real->countdownReference = SharedRef<int>(shown);
    Step();  // its first frame switches it off
    gm->SetCountdown(real);
    gm->SetTestCountdown(true);
    const float start = world.time().time();
    Send("PlayGame");
    EXPECT_TRUE(real->enabled());
    EXPECT_EQ(shown.Value(), 30);
    ASSERT_NE(RunUntil("CountdownEnded", 31.0f), nullptr);
    EXPECT_NEAR(Find("CountdownEnded")->gameTime - start, 30.0f, 2 * kFrame);
    EXPECT_FALSE(real->enabled());
    EXPECT_EQ(shown.Value(), 0);
    EXPECT_NE(Find("FinalVictoryScreen"), nullptr);
    ASSERT_NE(RunUntil("LevelCompleted", 3.5f), nullptr);
    EXPECT_EQ(Count("CountdownEnded"), 1);
}

}  // namespace
}  // namespace duel::testing
