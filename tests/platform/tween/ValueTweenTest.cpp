/*
 * Checks what a value tween writes: the blend for each supported type, the default ease, rounding
 * of ints, and how delay, From, speed-based duration and real time change a run. The tests pass a
 * getter and a setter over local variables, step the World and compare the variables with values
 * worked out by hand. The getter supplies the start when the tween begins, not when it is made,
 * and a tween made in the middle of a frame waits for the next one.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "tests/platform/tween/TweenFixture.h"

namespace duel {
namespace {

using test::Journal;
using test::kFrame;
using test::TweenTest;

using ValueTween = TweenTest;

// The lambdas refer to these locals, so the tweens must be finished or left unstepped once the
// locals go.
TEST_F(ValueTween, EveryValueTypeGoesFromItsStartToItsEnd) {
    float f = 2.f;
    int i = -4;
    glm::vec2 v2{1.f, 1.f};
    glm::vec3 v3{0.f, 0.f, 0.f};
    glm::vec4 v4{0.f, 1.f, 0.f, 1.f};
    Color c = Color::Black();
    glm::quat q = IdentityRotation();
    tweens.To<float>([&] { return f; }, [&](float x) { f = x; }, 6.f, 1.f).SetEase(Ease::Linear);
    tweens.To<int>([&] { return i; }, [&](int x) { i = x; }, 6, 1.f).SetEase(Ease::Linear);
    tweens.To<glm::vec2>([&] { return v2; }, [&](glm::vec2 x) { v2 = x; }, {3.f, -1.f}, 1.f)
        .SetEase(Ease::Linear);
    tweens.To<glm::vec3>([&] { return v3; }, [&](glm::vec3 x) { v3 = x; }, {2.f, 4.f, 6.f}, 1.f)
        .SetEase(Ease::Linear);
    tweens
        .To<glm::vec4>([&] { return v4; }, [&](glm::vec4 x) { v4 = x; }, {1.f, 0.f, 1.f, 0.f}, 1.f)
        .SetEase(Ease::Linear);
    tweens.To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1.f)
        .SetEase(Ease::Linear);
    tweens.To<glm::quat>([&] { return q; }, [&](glm::quat x) { q = x; }, Euler(0.f, 90.f, 0.f), 1.f)
        .SetEase(Ease::Linear);

    Frames(2, 0.25f);  // half way
    // Halfway values: 2 to 6 gives 4, -4 to 6 gives 1, and (1, 1) to (3, -1) gives (2, 0). Alpha
    // is 1 at both ends of the colour, so it stays 1.
    EXPECT_FLOAT_EQ(f, 4.f);
    EXPECT_EQ(i, 1);
    EXPECT_FLOAT_EQ(v2.x, 2.f);
    EXPECT_FLOAT_EQ(v2.y, 0.f);
    EXPECT_FLOAT_EQ(v3.y, 2.f);
    EXPECT_FLOAT_EQ(v4.w, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    EXPECT_NEAR(Angle(q, Euler(0.f, 45.f, 0.f)), 0.f, 1e-3f);

    Frames(2, 0.25f);
    // End values are compared exactly: the last write must be the target itself, not a blend that
    // comes close. The rotation is the exception, compared by angle.
    EXPECT_EQ(f, 6.f);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(v2, glm::vec2(3.f, -1.f));
    EXPECT_EQ(v3, glm::vec3(2.f, 4.f, 6.f));
    EXPECT_EQ(v4, glm::vec4(1.f, 0.f, 1.f, 0.f));
    EXPECT_EQ(c, Color::White());
    EXPECT_NEAR(Angle(q, Euler(0.f, 90.f, 0.f)), 0.f, 1e-3f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(ValueTween, TheDefaultEaseIsOutQuad) {
    float x = 0.f;
    tweens.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f);
    Frames(2, 0.25f);
    // OutQuad is 1 - (1 - t)^2, so at t = 0.5 it gives 1 - 0.25 = 0.75, where a linear tween would
    // give 0.5.
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(ValueTween, IntsAreWrittenRoundedToNearestWithHalvesToEven) {
    // At 1 s of 2 s the blends are 0.5 and 1.5: truncation would give 0 and 1,
    // rounding halves up 1 and 2; halves to even give 0 and 2.
    int a = 0;
    int b = 0;
    tweens.To<int>([&] { return a; }, [&](int v) { a = v; }, 1, 2.f).SetEase(Ease::Linear);
    tweens.To<int>([&] { return b; }, [&](int v) { b = v; }, 3, 2.f).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_EQ(b, 1);  // 0.75
    Frames(2, 0.25f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

TEST_F(ValueTween, StartValueIsReadWhenTheDelayEndsAndLeftoverTimeIsPlayed) {
    float x = 0.f;
    Journal j;
    Tween t = tweens.To<float>([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.3f)
                  .OnStart(j.Note("start"));
    // Steps of 0.125 s do not divide the 0.3 s delay, so the third frame ends the wait partway
    // through and its remainder has to be played.
    Frames(2, 0.125f);  // 0.25 s: still waiting
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(t.Elapsed(), 0.f);
    x = 5.f;            // changed during the delay: the tween starts from here
    Frames(1, 0.125f);  // 0.375 s: 0.075 s played
    EXPECT_EQ(j.entries, std::vector<std::string>{"start"});
    EXPECT_NEAR(t.Elapsed(), 0.075f, 1e-6f);
    // The run is now 5 to 10, and 0.075 of it gives 5.375. Starting from the 0 read at creation
    // would give 0.75.
    EXPECT_NEAR(x, 5.f + 5.f * 0.075f, 1e-5f);
}

// From() swaps the ends: the argument -1 becomes the start and the current 3 the end. After a
// quarter, -1 + 4 * 0.25 = 0.
TEST_F(ValueTween, FromRunsFromTheGivenValueToTheCurrentOne) {
    float x = 3.f;
    tweens.To<float>([&] { return x; }, [&](float v) { x = v; }, -1.f, 1.f)
        .SetEase(Ease::Linear)
        .From();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.f);  // -1 -> 3, a quarter of the way
    Frames(3, 0.25f);
    EXPECT_EQ(x, 3.f);
}

TEST_F(ValueTween, SpeedBasedReadsTheDurationAsUnitsPerSecond) {
    glm::vec3 p{0.f};
    Tween t =
        tweens.To<glm::vec3>([&] { return p; }, [&](glm::vec3 v) { p = v; }, {3.f, 4.f, 0.f}, 2.f)
            .SetEase(Ease::Linear)
            .SetSpeedBased();
    // The length depends on the distance, and so on the start value, which is unread until the
    // first frame.
    EXPECT_EQ(t.Duration(), 0.f);  // not known before it starts
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.5f);  // 5 units at 2 per second
    EXPECT_NEAR(glm::length(p), 0.25f, 1e-5f);
    // 2.5 s are 20 frames of 0.125 s, and one has already run. FramesUntil returns -1 if the limit
    // is reached, which would fail the check too.
    const int frames = FramesUntil([&] { return !t.IsActive(); }, 100, 0.125f);
    EXPECT_EQ(frames, 19);  // 20 frames of 0.125 s in all
    EXPECT_EQ(p, glm::vec3(3.f, 4.f, 0.f));
}

TEST_F(ValueTween, GameTimeTweenCrawlsUnderTimeScaleWhileRealTimeOneRunsOnTime) {
    world.time().SetTimeScale(0.055f);
    float game = 0.f;
    float real = 0.f;
    Tween g = tweens.To<float>([&] { return game; }, [&](float v) { game = v; }, 1.f, 1.f)
                  .SetEase(Ease::Linear);
    Tween r = tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 1.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetRealTime();
    // 61 frames are 1.017 s, one more than the 60 needed, so rounding in the summed steps cannot
    // leave the real-time tween unfinished.
    Frames(61);  // a little over one real second
    EXPECT_FALSE(r.IsActive());
    EXPECT_EQ(real, 1.f);
    EXPECT_TRUE(g.IsPlaying());
    EXPECT_NEAR(game, 61.f / 60.f * 0.055f, 1e-4f);
    // 1 s of game time is 1 / 0.055 = 18.2 s of real time.
    const int more = FramesUntil([&] { return !g.IsActive(); }, 2000);
    // 18.18 s at 60 frames a second are 1090.9 frames, so the tween ends in frame 1091, give or
    // take one for rounding.
    EXPECT_NEAR(61 + more, 1091, 1);
    EXPECT_EQ(game, 1.f);
}

// Calls `work` from its Update, once.
struct UpdateOnce : Component {
    std::function<void()> work;
    void Update() override {
        // The exchange empties work before calling it, so later Updates skip it, and work could
        // set a new job for itself without losing it.
        if (work) std::exchange(work, nullptr)();
    }
};

TEST_F(ValueTween, ATweenMadeDuringAFrameFirstAdvancesInTheNext) {
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    Tween fromUpdate;
    Tween fromCallback;
    // Made in Update of frame 1, before that frame's tween pass.
    world.CreateGameObject("Maker")->AddComponent<UpdateOnce>()->work = [&] {
        fromUpdate = tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f)
                         .SetEase(Ease::Linear);
    };
    // Made during frame 1's tween pass.
    tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.1f).OnComplete([&] {
        fromCallback = tweens.To<float>([&] { return c; }, [&](float v) { c = v; }, 1.f, 1.f)
                           .SetEase(Ease::Linear);
    });
    // One 0.125 s frame covers both cases: Update makes the first tween, and the 0.1 s tween
    // completes and makes the second. The 0.025 s left over is not passed on to it.
    Frames(1, 0.125f);
    ASSERT_TRUE(fromUpdate.IsActive());
    ASSERT_TRUE(fromCallback.IsActive());
    EXPECT_EQ(fromUpdate.Elapsed(), 0.f);
    EXPECT_EQ(fromCallback.Elapsed(), 0.f);
    EXPECT_EQ(a, 0.f);
    // Both tweens now get exactly one frame, so a and c match although they were made at different
    // points of frame 1.
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(a, 0.125f);
    EXPECT_FLOAT_EQ(c, 0.125f);
}

}  // namespace
}  // namespace duel
