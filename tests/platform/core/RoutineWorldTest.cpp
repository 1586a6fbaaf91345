// Routines on components, on the World's clocks.

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/time/RoutineWaits.h"

namespace duel {
namespace {

// Adds no hooks or state; the tests need only what it inherits, above all StartRoutine and
// SetEnabled.
class Host : public Component {};

// The coroutine frame keeps doneAt and world as references, so both must outlive the routine. The
// stamp is read after the wait resumes and comes from the unscaled clock, which makes the two
// kinds of wait comparable on one scale.
Routine MarkAfterGameSeconds(float seconds, float& doneAt, World& world) {
    co_await WaitSeconds(seconds);
    doneAt = world.time().unscaledTime();
}

Routine MarkAfterRealSeconds(float seconds, float& doneAt, World& world) {
    co_await WaitRealtime(seconds);
    doneAt = world.time().unscaledTime();
}

TEST(RoutinesOnTheWorld, GameTimeWaitsStretchUnderSlowMotionRealTimeWaitsDoNot) {
    World world;
    auto* host = world.CreateGameObject("Host")->AddComponent<Host>();
    world.time().SetTimeScale(0.055f);
    float gameDone = -1.f, realDone = -1.f;
    host->StartRoutine(MarkAfterGameSeconds(0.75f, gameDone, world));
    host->StartRoutine(MarkAfterRealSeconds(0.75f, realDone, world));
    // 1200 frames make 20 s of real time, enough for the slower wait to finish; a shorter loop
    // would leave gameDone at -1.
    for (int i = 0; i < 60 * 20; ++i) world.Step(1.f / 60.f);
    // 0.75 s of game time at 0.055 is 13.6 s of real time; real time waits 0.75 s.
    EXPECT_NEAR(realDone, 0.75f, 1.f / 60.f + 1e-4f);
    EXPECT_NEAR(gameDone, 0.75f / 0.055f, 2.f / 60.f);  // float steps may cost a frame
}

TEST(RoutinesOnTheWorld, DeactivationAndDestructionStopThemButDisablingDoesNot) {
    World world;
    GameObject* go = world.CreateGameObject("Host");
    auto* host = go->AddComponent<Host>();
    int ticks = 0;
    // A coroutine lambda's captures live in the closure and not in the coroutine frame, so ticker
    // has to stay a named local for as long as its routines can run.
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    // Started between frames, a routine's next frame is the second Step from now.
    RoutineHandle handle = host->StartRoutine(ticker());
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);
    // The first tick falls at the start, the first Step adds none and the second adds one.
    ASSERT_EQ(ticks, 2);
    host->SetEnabled(false);
    world.Step(1.f / 60.f);
    EXPECT_EQ(ticks, 3) << "a disabled component's routine goes on";
    EXPECT_TRUE(world.routines().IsRunning(handle));

    go->SetActive(false);
    world.Step(1.f / 60.f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(world.routines().IsRunning(handle));

    // The component was disabled before its object was deactivated, so both switches are turned
    // back on before the new start. The stopped routine does not come back with them, and the
    // count goes on from 3.
    go->SetActive(true);
    host->SetEnabled(true);
    handle = host->StartRoutine(ticker());
    world.Destroy(go);
    world.Step(1.f / 60.f);
    // A routine that survived the destruction would tick again by this second Step and bring the
    // count to 5.
    world.Step(1.f / 60.f);
    EXPECT_FALSE(world.routines().IsRunning(handle));
    EXPECT_EQ(ticks, 4) << "only the tick at its start";
}

TEST(RoutinesOnTheWorld, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
    World world;
    GameObject* go = world.CreateGameObject("Sleeper");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        // Nothing is awaited before this line, so a false flag shows that not even the first
        // stretch of the body ran.
        ran = true;
        co_return;
    };
    LogCapture log;
    RoutineHandle handle = host->StartRoutine(body());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(world.routines().IsRunning(handle));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sleeper"));
}

}  // namespace
}  // namespace duel
