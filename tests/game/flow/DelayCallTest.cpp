/*
 * Checks that a delayed call reaches its listener once, after its delay in game time, and whether
 * activating its object again rearms it. The fixture builds a configured call, steps the world in
 * frames of a sixtieth of a second, and counts the listener's runs for the tests to read.
 */
#include <gtest/gtest.h>

#include "game/flow/DelayCall.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct DelayCallTest : ::testing::Test {
    World world;
    DelayCall* call = nullptr;
    int calls = 0;
    Connection listener;

    // The object stays inactive while the delay, flag and listener are set, so it first becomes
    // active with them in place.
    void Make(float delay, bool resetOnEnable = true) {
        GameObject* go = world.CreateGameObject("Delay");
        go->SetActive(false);
        call = go->AddComponent<DelayCall>();
        call->delay = SharedRef<float>(delay);
        call->resetOnEnable = resetOnEnable;
        listener = call->onExecute.AddListener([this] { ++calls; });
        go->SetActive(true);
    }
    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world.Step(kFrame);
    }
};

TEST_F(DelayCallTest, RunsOnceWhenTheDelayOfGameTimeHasPassed) {
    Make(0.5f);
    RunFor(0.45f);
    EXPECT_EQ(calls, 0);
    RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->executed);
    RunFor(1.0f);
    EXPECT_EQ(calls, 1) << "once only";

    // Game time: at a quarter of the speed the same delay takes four times as long.
    call->ResetCall();
    // 114 frames at quarter speed make 0.475 s of game time, short of 0.5; 12 more reach 0.525.
    world.time().SetTimeScale(0.25f);
    RunFor(1.9f);
    EXPECT_EQ(calls, 1);
    RunFor(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayCallTest, EnablingAgainRestartsOnlyWithResetOnEnable) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        calls = 0;
        Make(0.2f, reset);
        RunFor(0.3f);
        ASSERT_EQ(calls, 1);
        call->gameObject().SetActive(false);
        call->gameObject().SetActive(true);
        RunFor(0.3f);
        EXPECT_EQ(calls, reset ? 2 : 1);
    }
}

}  // namespace
}  // namespace duel
