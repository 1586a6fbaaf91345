/*
 * Checks tweens that act on transforms: how they end when their target is destroyed or killed by
 * request, and what they write to position, rotation and scale. Tests start tweens on the
 * fixture's box or on further objects, step the world, then read the transform and a journal of
 * callbacks. Destruction and KillTweensOf take different paths: the first ends tweens silently,
 * the second reports through their callbacks. The punch tests sample the scale each frame, as its
 * shape between start and end matters as much as where it settles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace duel {
namespace {

using test::Journal;
using test::kFrame;
using test::TweenTest;

struct Holder : Component {
    float value = 0.f;
};

// Compares by the angle between the two rather than by components, because q and -q describe the
// same rotation.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return Angle(a, b) < 1e-2f;
}

class TransformTweens : public TweenTest {
  protected:
    // Must stay above t, which is bound from it: members are initialized in the order they are
    // declared.
    GameObject* go = world.CreateGameObject("Box");
    Transform& t = go->transform();
    Journal j;
};

TEST_F(TransformTweens, ATweenDiesWithItsTargetWithoutItsCallbacks) {
    Tween move =
        TweenMove(t, {10.f, 0.f, 0.f}, 1.f).OnComplete(j.Note("complete")).OnKill(j.Note("kill"));
    Holder* holder = world.CreateGameObject("Holder")->AddComponent<Holder>();
    // This tween knows its object just through two lambdas. SetTarget is what ties it to the
    // holder's life; without it the lambdas would go on using a destroyed component.
    Tween value = tweens
                      .To<float>([holder] { return holder->value; },
                                 [holder](float x) { holder->value = x; }, 1.f, 1.f)
                      .SetTarget(holder)
                      .OnKill(j.Note("value kill"));
    Frames(3);
    world.Destroy(go);
    world.Destroy(holder);  // only the component
    Frames(1);              // they die at the end of this frame
    // The objects died after this frame's tweens had run, so the tween is still active here and
    // ends in the next frame.
    EXPECT_TRUE(move.IsActive());
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TransformTweens, ASequenceDiesWithTheTargetOfATweenInIt) {
    GameObject* other = world.CreateGameObject("Other");
    Sequence seq = tweens.CreateSequence();
    seq.Append(TweenScale(other->transform(), 2.f, 0.5f))
        .AppendCallback(j.Note("end"))
        .OnKill(j.Note("kill"));
    Frames(2);
    world.Destroy(other);
    // Far beyond the 0.5 s of the scale tween, so "end" would have been noted had the sequence
    // lived on.
    Frames(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(j.entries.empty());
}

TEST_F(TransformTweens, KillTweensOfKillsTheTargetsTweensAndTheSequencesHoldingThem) {
    GameObject* other = world.CreateGameObject("Other");
    Tween a = TweenMove(t, {1.f, 0.f, 0.f}, 1.f).OnKill(j.Note("a"));
    Tween b = TweenScale(t, 3.f, 1.f).OnComplete(j.Note("b complete"));
    Tween c = TweenScale(other->transform(), 3.f, 1.f);
    Sequence seq = tweens.CreateSequence();
    seq.Append(TweenLocalMove(t, {0.f, 1.f, 0.f}, 1.f)).OnKill(j.Note("seq"));
    Frames(1);
    // Three are counted: a, b and the sequence, which goes as a whole because it holds a move of
    // t. The true also completes them, which is why b notes its completion and the scale reaches
    // 3.
    EXPECT_EQ(tweens.KillTweensOf(t, true), 3);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a", "b complete", "seq"}));
    EXPECT_EQ(t.localScale(), glm::vec3(3.f));
    EXPECT_EQ(t.localPosition(),
              glm::vec3(0.f, 1.f, 0.f));  // the sequence's move was completed last
}

TEST_F(TransformTweens, MoveAndLocalMoveWriteWorldAndLocalPositions) {
    GameObject* child = world.CreateGameObject("Child", &t);
    t.SetPosition({5.f, 0.f, 0.f});
    TweenMove(child->transform(), {0.f, 2.f, 0.f}, 0.5f);
    // The delay lets the child's move finish first; a parent moving at the same time would mix
    // into the local position checked below.
    TweenLocalMove(t, {5.f, 0.f, 4.f}, 0.5f).SetDelay(0.5f);
    Frames(2, 0.25f);
    EXPECT_EQ(child->transform().position(), glm::vec3(0.f, 2.f, 0.f));
    // World (0, 2, 0) under a parent at (5, 0, 0) gives local (-5, 2, 0).
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(-5.f, 2.f, 0.f));
    Frames(2, 0.25f);
    EXPECT_EQ(t.localPosition(), glm::vec3(5.f, 0.f, 4.f));
    EXPECT_EQ(child->transform().position(), glm::vec3(0.f, 2.f, 4.f));  // carried by its parent
}

TEST_F(TransformTweens, RotateToAndRotateByTurnTheWayAsked) {
    GameObject* spinner = world.CreateGameObject("Spinner");
    Transform& s = spinner->transform();
    // A whole turn ends on the rotation it started from, so blending between the two end rotations
    // would not move at all. The half-way check at 180 degrees shows that the angle itself is
    // being driven.
    TweenRotateBy(s, {0.f, 360.f, 0.f}, 1.f).SetEase(Ease::Linear);
    t.SetLocalRotation(Euler(0.f, 90.f, 0.f));
    TweenRotateBy(t, {90.f, 0.f, 0.f}, 0.5f)
        .SetEase(Ease::Linear);  // about its own (turned) right axis
    Frames(2, 0.25f);
    EXPECT_TRUE(
        SameRotation(s.localRotation(), Euler(0.f, 180.f, 0.f)));  // a whole turn, half done
    EXPECT_TRUE(SameRotation(t.localRotation(), Euler(0.f, 90.f, 0.f) * Euler(90.f, 0.f, 0.f)));
    EXPECT_NEAR(glm::dot(t.forward(), glm::vec3(0.f, -1.f, 0.f)), 1.f, 1e-5f);
    Frames(2, 0.25f);
    EXPECT_TRUE(SameRotation(s.localRotation(), IdentityRotation()));

    TweenRotate(s, Euler(0.f, -90.f, 0.f), 0.5f).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    // From 0 to -90 the other way round would be 270 degrees and would stand at 135 by now.
    EXPECT_TRUE(SameRotation(s.rotation(), Euler(0.f, -45.f, 0.f)));  // the shorter way
    GameObject* child = world.CreateGameObject("Child", &s);
    TweenLocalRotate(child->transform(), Euler(0.f, 0.f, 30.f), 0.25f);
    Frames(1, 0.25f);
    EXPECT_TRUE(SameRotation(child->transform().localRotation(), Euler(0.f, 0.f, 30.f)));
    EXPECT_TRUE(SameRotation(child->transform().rotation(),
                             Euler(0.f, -90.f, 0.f) * Euler(0.f, 0.f, 30.f)));
}

TEST_F(TransformTweens, LookAtTurnsAboutTheVerticalOnlyAndKeepsThePitch) {
    t.SetPosition({1.f, 0.f, 1.f});
    t.SetRotation(Euler(20.f, 0.f, 0.f));                 // pitched forward, facing +z
    // The flat offset is (5, 0, 0), so the yaw becomes 90; the 30 of height is left out and the
    // pitch stays 20.
    Tween look = TweenLookAt(t, {6.f, 30.f, 1.f}, 0.5f);  // to the right, far above
    Frames(4, 0.125f);
    EXPECT_FALSE(look.IsActive());
    EXPECT_TRUE(SameRotation(t.rotation(), Euler(20.f, 90.f, 0.f)));
    EXPECT_NEAR(EulerAngles(t.rotation()).x, 20.f, 1e-3f);
}

// One punch: the starting scale, the offset of a full outward swing, and the two shape settings.
// Elasticity also bounds the backward swing, as a share of the punch.
struct PunchCase {
    glm::vec3 start;
    glm::vec3 punch;
    int vibrato;
    float elasticity;
};

class Punch : public TransformTweens, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(Punch, SwingsAboutTheStartAndEndsExactlyOnIt) {
    const PunchCase& p = GetParam();
    t.SetLocalScale(p.start);
    bool completed = false;
    TweenPunchScale(t, p.punch, 0.5f, p.vibrato, p.elasticity).OnComplete([&] {
        completed = true;
        // The start scale has to be restored before the callback runs, not merely by the end of
        // the frame.
        EXPECT_EQ(t.localScale(), p.start);
    });
    float most = 0.f;
    float least = 0.f;
    int outwardFrames = 0;
    // The punch lasts 30 frames; the limit of 40 keeps the loop finite if it does not complete.
    for (int frame = 0; frame < 40 && !completed; ++frame) {
        world.Step(kFrame);
        // Offset along the punch, in units of the punch.
        const float along =
            glm::dot(t.localScale() - p.start, p.punch) / glm::dot(p.punch, p.punch);
        if (frame == 0) {
            EXPECT_GT(along, 0.f) << "the first swing goes out along the punch";
        }
        most = std::max(most, along);
        least = std::min(least, along);
        outwardFrames += along > 0.f ? 1 : 0;
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(t.localScale(), p.start);
    // Scale is sampled once a frame, so the true peak may fall between two samples.
    EXPECT_GT(most, 0.6f);
    EXPECT_LE(most, 1.f);
    EXPECT_GE(least, -p.elasticity);
    if (p.elasticity == 0.f) {
        EXPECT_EQ(least, 0.f);
    } else {
        EXPECT_LT(least, -0.3f * p.elasticity) << "swings back through the start";
    }
    EXPECT_LT(outwardFrames, 30) << "it oscillates, not just grows and shrinks";
}

// Elasticity goes 1, 0.5, 0; the last set takes the branch in which the scale may not go below its
// start at all.
INSTANTIATE_TEST_SUITE_P(Shapes, Punch,
                         ::testing::Values(PunchCase{{1.f, 1.f, 1.f}, {0.1f, 0.1f, 0.1f}, 10, 1.f},
                                           PunchCase{{2.f, 0.5f, 1.f}, {0.3f, -0.2f, 0.f}, 6, 0.5f},
                                           PunchCase{
                                               {0.7f, 0.7f, 0.7f}, {0.25f, 0.25f, 0.25f}, 4, 0.f}));

// The skin dock's refresh: at 3 s a punch of 0.5 s and a haptic, at 3.5 s the unlock.
TEST_F(TransformTweens, APunchInASequenceHasSettledWhenTheSequenceEnds) {
    t.SetLocalScale(glm::vec3(1.f));
    // Starts at zero, so an unlock callback that did not fire fails the final comparison.
    glm::vec3 scaleAtUnlock{0.f};
    bool haptic = false;
    Sequence seq = tweens.CreateSequence();
    seq.InsertCallback(3.f, [&] { haptic = true; })
        .Insert(3.f, TweenPunchScale(t, glm::vec3(0.1f), 0.5f, 10, 1.f))
        .AppendCallback([&] { scaleAtUnlock = t.localScale(); });
    EXPECT_FLOAT_EQ(seq.Duration(), 3.5f);
    // 185 frames are about 3.08 s: the haptic has fired and the punch is in mid swing. Another 30
    // bring it to about 3.58 s, past the end at 3.5.
    Frames(185);
    EXPECT_TRUE(haptic);
    EXPECT_NE(t.localScale(), glm::vec3(1.f));
    Frames(30);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(scaleAtUnlock, glm::vec3(1.f));
}

}  // namespace
}  // namespace duel
