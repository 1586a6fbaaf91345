// The pooled timed effect: back to the pool when its lifetime runs out, restarts,
// the despawn animation's real-time wait, effects the pool did not spawn.

#include <gtest/gtest.h>

#include "game/combat/DespawnMe.h"
#include "platform/base/Log.h"
#include "platform/math/Rotation.h"
#include "tests/game/combat/BulletTestScene.h"

namespace duel::test {
namespace {

// Runs the pooled timed effect through whole frames and checks when the pool gets it back. The
// fixture writes two templates and loads them before each test, which then spawns one and steps
// the world to the frame where the lifetime ends. Flash returns to the pool in that same frame,
// while Fade first spends its despawnTimer in the despawning state. The last test builds its
// effect without the pool.
class DespawnMeTest : public BulletTestScene {
  protected:
    void SetUp() override {
        Write("templates/effects/flash.json",
              R"({"name": "Flash", "components": [{"type": "despawnMe", "deathtimer": 0.25}]})");
        Write(
            "templates/effects/fade.json",
            R"({"name": "Fade", "components": [{"type": "despawnMe", "deathtimer": 0.1, "despawnTimer": 0.5}]})");
        Load();
    }

    GameObject* Spawn(const char* id) {
        return pool.Spawn(Template(id), {1, 2, 3}, IdentityRotation());
    }

    // Frames of 1/60 s until the effect's clock, stepped as the game steps it, reaches `seconds`.
    static int FramesToReach(float seconds) {
        float timer = 0.0f;
        int frames = 0;
        while (!(seconds <= timer)) {
            timer += kFrame;
            ++frames;
        }
        return frames;
    }
};

TEST_F(DespawnMeTest, ReturnsToThePoolInTheFrameItsLifetimeRunsOut) {
    GameObject* flash = Spawn("effects/flash");
    auto* effect = flash->GetComponent<despawnMe>();
    // Stopping one frame short and then stepping once pins the return to an exact frame, neither
    // early nor late.
    const int frames = FramesToReach(0.25f);
    Frames(frames - 1);
    EXPECT_TRUE(pool.IsSpawned(flash));
    EXPECT_TRUE(effect->IsPlaying());
    Frames(1);
    EXPECT_FALSE(pool.IsSpawned(flash));
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(pool.InactiveCount(Template("effects/flash")), 1);

    // Spawned again, it lives its whole lifetime again.
    EXPECT_EQ(Spawn("effects/flash"), flash);
    // The pool handed back the same object, so the component pointer from the first life still
    // serves, and its clock must have restarted at zero.
    EXPECT_FLOAT_EQ(effect->timer, 0.0f);
    Frames(frames - 1);
    EXPECT_TRUE(pool.IsSpawned(flash));
    Frames(1);
    EXPECT_FALSE(pool.IsSpawned(flash));
}

TEST_F(DespawnMeTest, ARestartExtendsTheLifetime) {
    GameObject* flash = Spawn("effects/flash");
    auto* effect = flash->GetComponent<despawnMe>();
    // Ten frames is about 0.17 s, still inside the 0.25 s lifetime, so the restart reaches a live
    // effect.
    Frames(10);
    effect->ResetTimer();
    EXPECT_FLOAT_EQ(effect->timer, 0.0f);
    const int frames = FramesToReach(0.25f);
    Frames(frames - 1);
    EXPECT_TRUE(pool.IsSpawned(flash)) << "10 frames past its first lifetime";
    Frames(1);
    EXPECT_FALSE(pool.IsSpawned(flash));
}

TEST_F(DespawnMeTest, TheDespawnAnimationWaitsInRealTime) {
    GameObject* fade = Spawn("effects/fade");
    auto* effect = fade->GetComponent<despawnMe>();
    Frames(FramesToReach(0.1f));
    ASSERT_TRUE(effect->isDespawning);
    const float since = world.time().unscaledTime();
    const float timer = effect->timer;
    world.time().SetTimeScale(0.0f);  // game time stops; the animation's wait does not
    while (pool.IsSpawned(fade) && world.time().unscaledTime() - since < 2.0f) Frames(1);
    EXPECT_FALSE(pool.IsSpawned(fade));
    // The return can only be seen between frames, hence a tolerance of one frame plus a little for
    // float rounding.
    EXPECT_NEAR(world.time().unscaledTime() - since, 0.5f, kFrame + 1e-4f);
    EXPECT_FALSE(effect->isDespawning);
    EXPECT_FLOAT_EQ(effect->timer, timer) << "the clock stands while despawning";
}

TEST_F(DespawnMeTest, ARestartDuringTheDespawnAnimationKeepsTheEffect) {
    GameObject* fade = Spawn("effects/fade");
    auto* effect = fade->GetComponent<despawnMe>();
    // Three frames into the half-second wait, so the return is still pending when the restart
    // comes.
    Frames(FramesToReach(0.1f) + 3);
    ASSERT_TRUE(effect->isDespawning);
    effect->ResetTimer();
    EXPECT_FALSE(effect->isDespawning);
    Frames(FramesToReach(0.1f) - 1);
    EXPECT_TRUE(pool.IsSpawned(fade)) << "the old return was called off";
    Frames(1);
    EXPECT_TRUE(effect->isDespawning) << "a new lifetime ran out";
    // 40 frames are about 0.67 s, enough to outlast the 0.5 s wait.
    Frames(40);
    EXPECT_FALSE(pool.IsSpawned(fade));
}

TEST_F(DespawnMeTest, AnEffectThePoolDidNotSpawnIsSwitchedOffWithoutAWarning) {
    GameObject* placed = world.CreateGameObject("Placed");
    auto* effect = placed->AddComponent<despawnMe>();
    effect->deathtimer = 0.1f;
    LogCapture log;
    Frames(FramesToReach(0.1f));
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    effect->Despawn();  // not active: nothing to end
    EXPECT_FALSE(placed->activeSelf());
}

}  // namespace
}  // namespace duel::test
