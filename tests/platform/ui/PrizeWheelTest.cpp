// The prize wheel: a spin speeds up, turns and eases to a stop exactly where it was
// planned, after its whole turns, without jumping or turning back; the slice under the
// pointer when it stops is the one it reports; and over many spins each slice wins
// about as often as its weight says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/PrizeWheelSpin.h"

namespace duel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Mod360(float a) {
    const float m = std::fmod(a, 360.0f);
    return m < 0.0f ? m + 360.0f : m;
}

struct SpinCase {
    float from;
    float to;
    PrizeWheelSpinSettings settings;
};

class PrizeWheelSpinTable : public ::testing::TestWithParam<SpinCase> {};

TEST_P(PrizeWheelSpinTable, StopsOnTheTargetAfterItsTurnsSmoothlyAndNeverBackwards) {
    const SpinCase& c = GetParam();
    const PrizeWheelSpin spin = PrizeWheelSpin::Plan(c.from, c.to, c.settings);
    EXPECT_NEAR(Mod360(spin.AngleAt(spin.duration() + 1.0f)), Mod360(c.to), 1e-2f);
    EXPECT_GE(spin.total, c.settings.minimumTurns * 360.0f - 1e-3f);
    // The least turn its turns and ramps need, and less than a turn more.
    const float ramps = spin.speed * (spin.spinUp / 2.0f + spin.slowDown / 3.0f);
    EXPECT_LT(spin.total, std::max(c.settings.minimumTurns * 360.0f, ramps) + 360.0f);
    EXPECT_GE(spin.cruise, 0.0f);
    // Sampled finely: it only ever turns forward, by no more than its top speed allows.
    const float dt = 1.0f / 240.0f;
    float last = spin.AngleAt(0.0f);
    EXPECT_EQ(last, c.from);
    for (float t = dt; t < spin.duration() + 0.1f; t += dt) {
        const float now = spin.AngleAt(t);
        EXPECT_GE(now, last - 1e-3f) << "turned back at " << t << " s";
        EXPECT_LE(now - last, spin.speed * dt * 1.01f + 1e-3f) << "jumped at " << t << " s";
        last = now;
    }
    // Slow at both ends: it starts from rest (unless it has no spin-up) and comes to rest.
    if (spin.spinUp > 0.0f) {
        EXPECT_LT(spin.AngleAt(dt) - spin.AngleAt(0.0f), spin.speed * dt * 0.5f);
    }
    EXPECT_LT(spin.AngleAt(spin.duration()) - spin.AngleAt(spin.duration() - dt),
              spin.speed * dt * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Plans, PrizeWheelSpinTable,
                         ::testing::Values(SpinCase{0.0f, 0.0f, {0.5f, 2.0f, 4.0f, 2.5f}},
                                           SpinCase{350.0f, 10.0f, {0.5f, 2.0f, 4.0f, 2.5f}},
                                           SpinCase{10.0f, 350.0f, {0.3f, 1.0f, 2.0f, 1.0f}},
                                           SpinCase{123.0f, 45.5f, {0.0f, 3.0f, 0.0f, 0.8f}},
                                           // Ramps longer than the turns asked for.
                                           SpinCase{0.0f, 90.0f, {2.0f, 2.0f, 1.0f, 3.0f}}));

// A wheel in a World of its own, spun until it stops: the index it reports and the
// slice its pointer shows.
struct Spun {
    int reported = -1;
    int shown = -1;
};

class WheelStand {
  public:
    explicit WheelStand(std::vector<int> chances, std::uint64_t seed = 42) {
        world_.random().Reseed(seed);
        wheel_ = world_.CreateGameObject("Wheel")->AddComponent<PrizeWheel>();
        for (int chance : chances) wheel_->AddSlice({"", "", chance, Color::White()});
        wheel_->Generate();
        wheel_->spin = {0.05f, 20.0f, 1.0f, 0.1f};
        ended_ = wheel_->spinEnded.Connect([this](int i) { reported_ = i; });
    }
    Spun SpinOnce() {
        reported_ = -1;
        wheel_->Spin();
        for (int f = 0; f < 600 && wheel_->IsSpinning(); ++f) world_.Step(kFrame);
        EXPECT_FALSE(wheel_->IsSpinning());
        return {reported_, wheel_->SliceAt(wheel_->angle())};
    }
    PrizeWheel& wheel() { return *wheel_; }

  private:
    World world_;
    PrizeWheel* wheel_ = nullptr;
    Connection ended_;
    int reported_ = -1;
};

TEST(PrizeWheel, EachSliceWinsAboutAsOftenAsItsWeightSays) {
    const std::vector<int> chances{1, 2, 3, 0, 4};
    WheelStand stand(chances);
    const int spins = 3000;
    std::vector<int> wins(chances.size(), 0);
    for (int i = 0; i < spins; ++i) {
        const Spun spun = stand.SpinOnce();
        ASSERT_EQ(spun.reported, spun.shown) << "the pointer shows another slice than the one won";
        ASSERT_GE(spun.reported, 0);
        ++wins[static_cast<std::size_t>(spun.reported)];
    }
    EXPECT_EQ(wins[3], 0) << "a slice of weight 0 won";
    // Within four standard deviations of its expected count: a wheel off by a tenth of a
    // slice's share fails.
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const double p = chances[i] / 10.0;
        const double expected = spins * p;
        const double sigma = std::sqrt(spins * p * (1.0 - p));
        EXPECT_NEAR(wins[i], expected, 4.0 * sigma + 1e-9) << "slice " << i;
    }
}

TEST(PrizeWheel, EqualChancesWhenNoWeightIsAboveZeroAndNoSpinWithoutSlices) {
    WheelStand stand({0, 0, 0, 0});
    std::vector<int> wins(4, 0);
    for (int i = 0; i < 800; ++i) ++wins[static_cast<std::size_t>(stand.SpinOnce().reported)];
    for (int w : wins) EXPECT_NEAR(w, 200, 4.0 * std::sqrt(800 * 0.25 * 0.75));

    WheelStand empty({});
    empty.wheel().Spin();
    EXPECT_FALSE(empty.wheel().IsSpinning());
    EXPECT_EQ(empty.wheel().winningIndex(), -1);
}

TEST(PrizeWheel, ShowsTheSlicesOfItsLastGenerationAndAsksNothingOfASecondSpinMidway) {
    WheelStand stand({1, 1, 1});
    stand.wheel().AddSlice({"late", "", 5, Color::White()});
    EXPECT_EQ(stand.wheel().wheel().size(), 3u) << "a slice shows before the wheel is generated";
    stand.wheel().Spin();
    const int winner = stand.wheel().winningIndex();
    stand.wheel().Spin();  // while it turns: ignored
    EXPECT_EQ(stand.wheel().winningIndex(), winner);
}

TEST(PrizeWheel, TheSliceUnderThePointerAtAnAngle) {
    WheelStand stand({1, 1, 1, 1});
    // Four quarters, clockwise from the top at angle 0; turning the wheel clockwise
    // brings the slices before the top under the pointer.
    EXPECT_EQ(stand.wheel().SliceAt(0.0f), 0);
    EXPECT_EQ(stand.wheel().SliceAt(-45.0f), 0);
    EXPECT_EQ(stand.wheel().SliceAt(45.0f), 3);
    EXPECT_EQ(stand.wheel().SliceAt(100.0f), 2);
    EXPECT_EQ(stand.wheel().SliceAt(181.0f), 1);
    EXPECT_EQ(stand.wheel().SliceAt(-100.0f), 1);
}

}  // namespace
}  // namespace duel
