#pragma once
// BotSettings: how the autoplay bot plays. A plain record with the defaults it
// plays with; times are frames of the bot's 60 frames per second.

#include <cstdint>

#include "game/bot/ControlScheme.h"

namespace duel::bot {

struct BotSettings {
    std::uint64_t seed = 1;
    // The scheme assumed until a help prompt says which one is in play.
    ControlScheme scheme = ControlScheme::Swing;

    // Screens: frames between a control appearing and the bot pressing it (drawn
    // from this range), and frames an unknown control waits before it is pressed.
    int reactionFramesMin = 30;
    int reactionFramesMax = 70;
    int unknownControlFrames = 90;
    // "Now and then": the chance of taking a revive or a video offer when it shows.
    float reviveChance = 0.5f;
    float videoOfferChance = 0.3f;
    // Upgrade presses per showing of a screen with upgrades on it.
    int upgradePressesPerScreen = 3;

    // Fighting. A line "crosses" an opponent within this many body radii.
    float aimSlack = 1.0f;
    // Frames between two shots at least (the gun's own cooldown is a quarter second).
    int shotSpacingFrames = 18;
    // Swing and sweep-tap: frames without a crossing before a tap anyway (the recoil
    // swings a hanging gun up again).
    int idleTapFramesMin = 24;
    int idleTapFramesMax = 48;
    // Swing: frames between two taps at least: the cooldown exactly (a tap is read in the
    // next frame), since the swinging line may cross the opponent just as it ends.
    int swingSpacingFrames = 15;
    // Swing: the loose gun is kicked up again once its line points this many degrees
    // below the opponent's head (a kick from just below carries it across the body
    // within the cooldown, too soon for the next shot), while it rises by more than
    // kickRisingDegrees a step and no faster than the step before (past the bottom of
    // its swing), at the top of a swing, or once it has hung at rest (turning less than
    // restingDegrees a step) for restingFrames.
    float kickBelowDegrees = 15.0f;
    float kickRisingDegrees = 0.5f;
    float restingDegrees = 0.3f;
    int restingFrames = 10;
    // Swing: frames the line may stay above the opponent without coming down before a
    // kick anyway.
    int stuckAboveFrames = 45;
    // Shots are watched in flight, as a player sees them go high or low of the line: the
    // bias learnt moves by this share of each shot's error, up to a limit. Only shots fired
    // within watchWithinDegrees of the opponent's chest are watched, for watchFrames at most.
    float shotBiasWeight = 0.3f;
    float shotBiasLimitDegrees = 8.0f;
    float watchWithinDegrees = 20.0f;
    int watchFrames = 40;
    // With a powerup that fires on while the touch is held (its description says so), in
    // the swing scheme the bot holds while a line points at the opponent, and while the
    // gun rises (or rests) pointing no more than holdAboveHeadDegrees above the head: the
    // stream's recoil pumps the loose gun up across the body as the kicks do; let go, it
    // swings down across it again.
    float holdAboveHeadDegrees = 4.0f;
    // Hold-release: frames held before a release can fire, and at most.
    int holdFramesMin = 8;
    int holdFramesMax = 240;
    // Touch-point: frames between taps on the opponent, and the chance of aiming at the head.
    int touchPointFramesMin = 24;
    int touchPointFramesMax = 48;
    float headAimChance = 0.35f;
};

}  // namespace duel::bot
