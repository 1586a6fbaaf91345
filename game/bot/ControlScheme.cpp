/*
 * Turns the words a player reads into what the bot acts on: a prompt text or cohort name into a
 * control scheme, and a powerup description into whether the gun fires on while held. Both text
 * readers go through Normalized first, so the phrases they look for must be upper case with single
 * blanks.
 */
#include "game/bot/ControlScheme.h"

#include <cctype>
#include <string>

namespace duel::bot {

namespace {

// Upper case, every run of white space one blank: the prompts break their lines
// differently in the help and in the play prompt.
std::string Normalized(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // Held back until a visible character follows, so blanks at either end vanish: "  Tap
            // to " becomes "TAP TO".
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::string_view ToString(ControlScheme scheme) {
    switch (scheme) {
        case ControlScheme::Swing:
            return "swing";
        case ControlScheme::HoldRelease:
            return "hold-release";
        case ControlScheme::SweepTap:
            return "sweep-tap";
        case ControlScheme::TouchPoint:
            return "touch-point";
    }
    return "swing";
}

ControlScheme ControlSchemeForCohort(std::string_view cohort) {
    if (cohort == "DifferentControls") return ControlScheme::HoldRelease;
    if (cohort == "DifferentControlsTap") return ControlScheme::SweepTap;
    if (cohort == "TouchPointAim") return ControlScheme::TouchPoint;
    return ControlScheme::Swing;
}

std::optional<ControlScheme> ControlSchemeForPrompt(std::string_view text) {
    const std::string said = Normalized(text);
    // Whole texts are compared, so a prompt with one word more gives none.
    if (said == "HOLD ANYWHERE TO AIM RELEASE TO SHOOT") return ControlScheme::HoldRelease;
    if (said == "TAP ANYWHERE TO SHOOT") return ControlScheme::SweepTap;
    if (said == "TAP TO AIM & SHOOT") return ControlScheme::TouchPoint;
    if (said == "TAP TO SHOOT") return ControlScheme::Swing;
    return std::nullopt;
}

bool FiresWhileHeld(std::string_view powerupDescription) {
    const std::string said = Normalized(powerupDescription);
    // The phrase must open the text or follow a blank, so "THRESHOLD TO FIRE" does not match;
    // rfind from 0 tests the start alone.
    return said.rfind("HOLD TO FIRE", 0) == 0 || said.find(" HOLD TO FIRE") != std::string::npos;
}

}  // namespace duel::bot
