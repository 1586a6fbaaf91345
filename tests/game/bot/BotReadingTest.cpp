// How the bot reads the screen: the prompts that name the control scheme, the
// controls by their names, and whether the drawn trajectory line crosses an opponent.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "game/bot/Bot.h"
#include "game/bot/ControlScheme.h"
#include "game/bot/ScreenView.h"

namespace duel::bot {
namespace {

TEST(ControlSchemeReading, ThePromptTextsNameTheirSchemeWhateverTheLineBreaks) {
    const struct {
        const char* text;
        std::optional<ControlScheme> scheme;
    } cases[] = {
        {"HOLD ANYWHERE TO AIM\nRELEASE TO SHOOT", ControlScheme::HoldRelease},
        {"TAP ANYWHERE TO SHOOT", ControlScheme::SweepTap},
        {"TAP ANYWHERE\nTO SHOOT", ControlScheme::SweepTap},
        {"TAP TO AIM & SHOOT", ControlScheme::TouchPoint},
        {"TAP TO\nAIM & SHOOT", ControlScheme::TouchPoint},
        {"Tap to shoot", ControlScheme::Swing},
        {"  TAP  TO\n SHOOT ", ControlScheme::Swing},
        {"PLAY", std::nullopt},
        {"TAP TO AIM", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlSchemeForPrompt(c.text), c.scheme) << c.text;
}

TEST(ControlSchemeReading, OnlyTheThreeControlCohortsChangeTheScheme) {
    EXPECT_EQ(ControlSchemeForCohort("DifferentControls"), ControlScheme::HoldRelease);
    EXPECT_EQ(ControlSchemeForCohort("DifferentControlsTap"), ControlScheme::SweepTap);
    EXPECT_EQ(ControlSchemeForCohort("TouchPointAim"), ControlScheme::TouchPoint);
    for (const char* other :
         {"", "differentcontrols", "ConstrainArmSwing", "ReworkOnboarding", "Control 1"}) {
        EXPECT_EQ(ControlSchemeForCohort(other), ControlScheme::Swing) << other;
    }
}

TEST(ControlReading, ControlsAreToldApartByTheirNames) {
    using Kind = Bot::ControlKind;
    const struct {
        const char* path;
        Kind kind;
    } cases[] = {
        {"PlayPrompt/PlayButton", Kind::Progress},
        {"EncounterStartPopup/FightButton", Kind::Progress},
        {"TransitionVictoryScreen/ContinueButton", Kind::Progress},
        {"LevelEndScreen/ClaimButton", Kind::Progress},
        {"ReviveOffer/ReviveButton", Kind::Revive},
        // Under the revive offer, but it declines it.
        {"ReviveOffer/NoThanksButton", Kind::Decline},
        {"LevelEndScreen/MultiplyButton", Kind::VideoOffer},
        {"HealthUpgradeCell/HealthUpgradeButton", Kind::Upgrade},
        {"LevelEndScreen/PowerUpgradeButton", Kind::Upgrade},
        {"PowerupSelectPopup/FireShot", Kind::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Bot::Classify(c.path), c.kind) << c.path;
}

// A line drawn from the left towards an opponent standing on the right, on a
// portrait screen: chest at (800, 1000), a quarter metre 20 pixels.
TEST(LineReading, TheLineCrossesAnOpponentWhenItPassesWithinTheBody) {
    OpponentOnScreen opponent;
    opponent.chest = {800.0f, 1000.0f};
    opponent.head = {800.0f, 1040.0f};
    opponent.bodyRadius = 20.0f;
    const struct {
        const char* what;
        LineOnScreen line;
        bool crosses;
    } cases[] = {
        {"straight at the chest", {{300, 1000}, {900, 1000}, false}, true},
        {"at the head", {{300, 1000}, {900, 1040}, false}, true},
        {"a body width above the head", {{300, 1000}, {900, 1080}, false}, false},
        {"into the ground short of the body", {{300, 1000}, {350, 940}, false}, false},
        {"short of it, but open: the shot flies on", {{300, 1000}, {550, 1000}, true}, true},
        {"short of it and cut by an obstacle", {{300, 1000}, {550, 1000}, false}, false},
        {"away from it, open", {{300, 1000}, {100, 1000}, true}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Crosses(c.line, opponent, 1.0f), c.crosses) << c.what;
}

// The shot leaves a frame after the touch: the bot fires where the line is turning to,
// at the body from the hips to the chest (shots aimed at the head on screen fly high).
TEST(LineReading, AimIsJudgedWhereTheTurningLineWillPointNextFrame) {
    OpponentOnScreen opponent;
    opponent.chest = {800.0f, 1000.0f};
    opponent.head = {800.0f, 1040.0f};
    opponent.bodyRadius = 20.0f;
    // The hips 60 pixels below the chest, about 7 degrees.
    opponent.hips = glm::vec2(800.0f, 940.0f);
    const glm::vec2 muzzle{300.0f, 1000.0f};
    // A line of 100 pixels at `degrees` from the muzzle (0: straight at the chest).
    auto at = [&](float degrees) {
        const float r = glm::radians(degrees);
        return LineOnScreen{muzzle, muzzle + 100.0f * glm::vec2(std::cos(r), std::sin(r)), false};
    };
    const struct {
        const char* what;
        float before, now;
        bool aimed;
    } cases[] = {
        {"turning onto the chest", -20.0f, -10.0f, true},
        {"still below it", -10.0f, -10.0f, false},
        {"turning away from it", 0.0f, -10.0f, false},
        {"turning up past the chest, over it next frame", -5.0f, 0.0f, false},
        {"coming down onto the chest from above", 10.0f, 4.0f, true},
        {"swinging up from far below, still short", -60.0f, -40.0f, false},
        {"swinging up fast enough to reach it", -60.0f, -30.0f, true},
        {"on it and holding still", 0.0f, 0.0f, true},
    };
    // Turning on as it turned from `before` to `now` (in degrees, a frame apart).
    auto aimedAt = [&](float before, float now, const OpponentOnScreen& o) {
        return WillPointAt(at(now), glm::radians(now - before), o, 1.0f);
    };
    for (const auto& c : cases) EXPECT_EQ(aimedAt(c.before, c.now, opponent), c.aimed) << c.what;
    EXPECT_TRUE(aimedAt(-5.0f, -5.0f, opponent)) << "between hips and chest";
    EXPECT_FALSE(aimedAt(-12.0f, -12.0f, opponent)) << "below the hips";
    // A target without hips (a bottle) counts from its lower to its upper half.
    OpponentOnScreen bottle = opponent;
    bottle.hips.reset();
    bottle.bodyRadius = 4.0f;
    EXPECT_TRUE(aimedAt(4.0f, 4.0f, bottle)) << "on its upper half";
    EXPECT_TRUE(aimedAt(-4.0f, -4.0f, bottle)) << "on its lower half";
    EXPECT_FALSE(aimedAt(-8.0f, -8.0f, bottle)) << "below it";
}

TEST(LineReading, TheTargetIsTheStandingOpponentNearestTheLinesEnd) {
    ScreenView view;
    OpponentOnScreen near, far, fallen;
    near.chest = {700.0f, 1000.0f};
    far.chest = {950.0f, 1000.0f};
    fallen.chest = {610.0f, 900.0f};
    fallen.standing = false;
    view.opponents = {far, fallen, near};
    view.line = LineOnScreen{{300.0f, 1000.0f}, {600.0f, 1000.0f}, true};
    ASSERT_NE(view.Target(), nullptr);
    EXPECT_EQ(view.Target()->chest, near.chest);
    view.opponents = {fallen};
    EXPECT_EQ(view.Target(), nullptr) << "nobody stands to be shot";
}

}  // namespace
}  // namespace duel::bot
