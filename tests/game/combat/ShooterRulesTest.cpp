// The shooter's pure rules, as tables: health-stage thresholds in single precision, the
// stage a hit passes and where it stops, damage by body part, the "may not kill"
// quarter, the aim sweep and blend, and the enemy's firing delays.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/ShooterRules.h"

namespace duel::shooter_rules {
namespace {

TEST(ShooterRules, HealthStageThresholdsStepDownInSinglePrecision) {
    struct Case {
        int maxHealth, stages;
        std::vector<float> near;  // expected, to within 1e-4
        bool lastJustAboveZero;   // one more threshold, in (0, 1e-4)
    };
    const Case cases[] = {
        {100, 1, {}, false},
        {100, 0, {}, false},
        {100, 2, {50.0f}, false},
        {100, 4, {75.0f, 50.0f, 25.0f}, false},
        {90, 3, {60.0f, 30.0f}, false},
        // Steps of 100/3 leave a third threshold just above 0 that still counts.
        {100, 3, {66.666672f, 33.33334f}, true},
        {100, 7, {85.714287f, 71.428574f, 57.14286f, 42.857147f, 28.571434f, 14.28572f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxHealth << " in " << c.stages << " stages");
        const std::vector<float> t = HealthStageThresholds(c.maxHealth, c.stages);
        ASSERT_EQ(t.size(), c.near.size() + (c.lastJustAboveZero ? 1 : 0));
        for (std::size_t i = 0; i < c.near.size(); ++i) EXPECT_NEAR(t[i], c.near[i], 1e-4f);
        if (c.lastJustAboveZero) {
            EXPECT_GT(t.back(), 0.0f);
            EXPECT_LT(t.back(), 1e-4f);
        }
    }
}

TEST(ShooterRules, AHitPassesTheFirstThresholdBetweenItsHealthBeforeAndAfter) {
    struct Case {
        int maxHealth, stages;
        float health, previous;
        int stage;    // HealthStagePassed
        int stopsAt;  // HealthAtHealthStage(stage), when a stage is passed
        bool stageDefeat;
    };
    const Case cases[] = {
        {100, 1, -30, 60, -1, 0, false},  // one stage: never
        {100, 2, -10, 60, 1, 50, true},   // 60 hit for 70 stops at 50 and stumbles
        {100, 2, -30, 40, -1, 0, false},  // 40 is below the only threshold already
        {100, 2, 50, 50, -1, 0, false},   // at the threshold, not below it: nothing passed
        {100, 2, 50, 110, 1, 50, true},   // the second look (health + damage)
        {100, 3, -20, 20, 3, 0, false},   // the threshold just above 0: health 0, no stumble
        {100, 3, 10, 80, 1, 66, true},    // several passed: the first one counts
        {100, 3, 30, 40, 2, 33, true},
        {100, 4, 74, 75, -1, 0, false},  // starting exactly on a threshold does not pass it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.health << " of " << c.maxHealth
                                        << " in " << c.stages);
        const int stage = HealthStagePassed(c.maxHealth, c.stages, c.health, c.previous);
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(IsStageDefeat(c.stages, stage), c.stageDefeat);
        if (stage > 0) {
            EXPECT_EQ(HealthAtHealthStage(c.maxHealth, c.stages, stage), c.stopsAt);
        }
    }
}

TEST(ShooterRules, DamageByBodyPart) {
    struct Case {
        MuscleGroup group;
        float power, multiplier;
        int damage;
        const char* trigger;
    };
    const Case cases[] = {
        {MuscleGroup::Head, 10, 1, 100, "headHit"},
        {MuscleGroup::Hips, 10, 1, 20, "stomachHit"},
        {MuscleGroup::Spine, 10, 1, 25, "stomachHit"},
        {MuscleGroup::Arm, 10, 1, 10, nullptr},
        {MuscleGroup::Hand, 10, 1, 10, nullptr},
        {MuscleGroup::Leg, 10, 1, 15, "kneeHit"},
        {MuscleGroup::Foot, 10, 1, 10, "kneeHit"},
        {MuscleGroup::Prop, 10, 1, 5, nullptr},            // outside the table: 0.5
        {MuscleGroup::Foot, 0.3f, 1, 1, "kneeHit"},        // base max(0.3, 1) = 1
        {MuscleGroup::Foot, 0.3f, 0.5f, 1, "kneeHit"},     // max(0.5 x 1, 1) = 1
        {MuscleGroup::Spine, 3, 1, 7, "stomachHit"},       // 7.5 truncated
        {MuscleGroup::Spine, 10, 0.33f, 8, "stomachHit"},  // 0.33 x 25 = 8.25
        {MuscleGroup::Leg, 3, 1.5f, 6, "kneeHit"},         // base 4 (4.5 truncated) x 1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << static_cast<int>(c.group) << " power "
                                        << c.power << " multiplier " << c.multiplier);
        EXPECT_EQ(Truncate(HitDamage(c.power, DamageFactor(c.group), c.multiplier)), c.damage);
        const char* trigger = HitReactionTrigger(c.group);
        if (c.trigger != nullptr) {
            ASSERT_NE(trigger, nullptr);
            EXPECT_STREQ(trigger, c.trigger);
        } else {
            EXPECT_EQ(trigger, nullptr);
        }
    }
}

TEST(ShooterRules, AnOpponentThatMayNotKillTakesAQuarterOfWhatIsLeft) {
    struct Case {
        int damage, health;
        bool canKill;
        int allowed;
    };
    const Case cases[] = {
        {50, 30, false, 7},   // 30 / 4
        {30, 30, false, 7},   // exactly the health left counts as killing
        {29, 30, false, 29},  // not killing: unchanged
        {50, 3, false, 0},    // at 3 or less the quarter is 0
        {50, 30, true, 50},  {50, 0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllowedDamage(c.damage, c.health, c.canKill), c.allowed)
            << c.damage << " at " << c.health << (c.canKill ? " may kill" : " may not kill");
    }
}

TEST(ShooterRules, TheSweepTurnsAtItsCapsAndMovesOnlyPastHalfTheBlend) {
    struct Case {
        float angle;
        bool up;
        bool upAfter;
    };
    const Case direction[] = {
        {-60, true, false},                      // beyond the upper cap: back down
        {-90, false, true},                      // at -90 and beyond the upper cap: keeps going up
        {-120, false, true}, {50, false, true},  // beyond the lower cap: up again
        {0, false, false},                       // between the caps: unchanged
        {0, true, true},     {-50, true, true},  // on the cap itself: unchanged
        {45, false, false},
    };
    for (const Case& c : direction) {
        EXPECT_EQ(SweepAimingUp(c.angle, c.up, -50.0f, 45.0f), c.upAfter)
            << c.angle << (c.up ? " up" : " down");
    }
    EXPECT_FLOAT_EQ(SweepAngle(10.0f, true, 0.51f, 1.25f), 8.75f);
    EXPECT_FLOAT_EQ(SweepAngle(10.0f, false, 0.51f, 1.25f), 11.25f);
    EXPECT_FLOAT_EQ(SweepAngle(10.0f, true, 0.5f, 1.25f), 10.0f)
        << "at half the blend it does not move";

    EXPECT_FLOAT_EQ(BlendAimWeight(0.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(BlendAimWeight(0.98f, 0.1f), 0.982f);
    EXPECT_FLOAT_EQ(BlendAimWeight(0.995f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(AimBlendRate(true, true, true), 0.5f);
    EXPECT_FLOAT_EQ(AimBlendRate(false, true, true), 0.1f);
    EXPECT_FLOAT_EQ(AimBlendRate(false, false, true), 0.8f);
    EXPECT_FLOAT_EQ(AimBlendRate(false, false, false), 0.1f);
}

TEST(ShooterRules, EnemyFiringDelays) {
    auto same = [](DelayRange r, float min, float max) { return r.min == min && r.max == max; };
    EXPECT_TRUE(same(FirstShotDelay(false, false, 2.0f), 0.0f, 2.0f));
    EXPECT_TRUE(same(FirstShotDelay(false, true, 2.0f), 0.0f, 2.0f));
    EXPECT_TRUE(same(FirstShotDelay(true, true, 2.0f), 2.0f, 4.0f));
    EXPECT_TRUE(same(FirstShotDelay(true, false, 2.0f), 1.0f, 2.0f));
    // Three enemies share a stage: the wait after a shot stretches, the retry does not.
    EXPECT_TRUE(same(NextShotDelay(0.25f, 2.0f, 3.0f), 0.25f, 6.0f));
    EXPECT_TRUE(same(WithheldShotDelay(0.25f, 2.0f), 0.25f, 2.0f));
}

}  // namespace
}  // namespace duel::shooter_rules
