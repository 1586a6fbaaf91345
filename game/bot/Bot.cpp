#include "game/bot/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/bot/ControlScheme.h"
#include "game/bot/ScreenAngle.h"
#include "game/combat/ShooterController.h"
#include "game/data/PowerupAsset.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"

namespace duel::bot {

namespace {

bool Has(const std::string& path, std::string_view word) {
    return path.find(word) != std::string::npos;
}

// Controls that move the game on, in the order the bot prefers them when several are up.
constexpr std::array<std::string_view, 11> kProgressWords{"Play",  "Fight",   "Continue", "Next",
                                                          "Claim", "Collect", "Start",    "Leave",
                                                          "Close", "Back",    "Ok"};

int ProgressRank(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(
        path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    for (std::size_t i = 0; i < kProgressWords.size(); ++i) {
        if (name.find(kProgressWords[i]) != std::string_view::npos) return static_cast<int>(i);
    }
    return static_cast<int>(kProgressWords.size());
}

struct LineAgainstOpponent {
    float belowHead = 0.0f;  // radians the line points below the head (less than 0: above it)
    float rising = 0.0f;     // radians a step turns it up (less than 0: it falls)
};

// Where the line, one frame on (turning by `coming`), points against the opponent's head,
// and how it is swinging (`stepTurn`, one step's turn), measured the way a kick turns a
// gun: up, towards the opponent.
LineAgainstOpponent Against(const LineOnScreen& now, float coming, float stepTurn,
                            const OpponentOnScreen& opponent) {
    const glm::vec2 along = now.to - now.from;
    if (glm::dot(along, along) < 1e-6f) return {};
    const glm::vec2 head = opponent.head - now.from;
    // Up is anticlockwise on screen for an opponent on the right, clockwise on the left.
    const float up = head.x >= 0.0f ? 1.0f : -1.0f;
    return {up * Wrapped(Bearing(head) - (Bearing(along) + coming)), up * stepTurn};
}

}  // namespace

Bot::Bot(World& world, ScriptedInput& input, BotSettings settings)
    : world_(world),
      input_(input),
      settings_(settings),
      random_(settings.seed),
      scheme_(settings.scheme),
      offers_(world, settings) {}

Bot::ControlKind Bot::Classify(const std::string& path) {
    if (Has(path, "Upgrade")) return ControlKind::Upgrade;
    if (Has(path, "NoThanks") || Has(path, "Skip") || Has(path, "Decline") || Has(path, "Later")) {
        return ControlKind::Decline;
    }
    if (Has(path, "Revive")) return ControlKind::Revive;
    if (Has(path, "Multiply") || Has(path, "Video") || Has(path, "Watch") || Has(path, "RV")) {
        return ControlKind::VideoOffer;
    }
    if (ProgressRank(path) < static_cast<int>(kProgressWords.size())) return ControlKind::Progress;
    return ControlKind::Unknown;
}

void Bot::Act() {
    // An ad covers the screen while it plays: a player sees nothing else to press.
    if (TesselKitSimulation* sdk = world_.TryGet<TesselKitSimulation>(); sdk && sdk->playingAd()) {
        LetGo();
        return;
    }
    if (offers_.Act()) {
        LetGo();
        return;
    }
    if (--promptCheck_ <= 0) {
        ReadPrompts();
        promptCheck_ = 30;
    }
    if (UseScreens()) {
        LetGo();
        return;
    }
    Fight();
}

std::vector<Bot::Control> Bot::PressableControls() {
    std::vector<Control> out;
    for (UiButton* button : world_.Get<UiService>().PressableButtons()) {
        const GameObject& object = button->gameObject();
        std::string path = object.name();
        if (Transform* parent = object.transform().parent())
            path = parent->gameObject().name() + "/" + path;
        out.push_back({path, Classify(path)});
    }
    return out;
}

void Bot::ReadPrompts() {
    for (const UiElement& element : world_.Get<UiService>().VisibleElements()) {
        if (!element.text) continue;
        if (auto said = ControlSchemeForPrompt(element.text->DisplayText())) scheme_ = *said;
    }
}

bool Bot::UseScreens() {
    const std::vector<Control> controls = PressableControls();
    std::string seen;
    for (const Control& c : controls) seen += c.path + ";";
    if (seen != controlsSeen_) {
        controlsSeen_ = seen;
        sinceControlsChanged_ = 0;
        reaction_ = Between(settings_.reactionFramesMin, settings_.reactionFramesMax);
    } else {
        ++sinceControlsChanged_;
    }
    // A new set of screens: new decisions.
    std::string screens;
    for (PopupView* popup : world_.Get<UiService>().ShownPopups())
        screens += popup->PopupName() + ";";
    if (screens != screensSeen_) {
        screensSeen_ = screens;
        upgradePressesLeft_ = settings_.upgradePressesPerScreen;
        takeRevive_.reset();
        takeOffer_.reset();
        offerPressed_ = false;
    }
    if (controls.empty()) return false;
    if (--reaction_ > 0) return true;
    if (PressNow(controls))
        reaction_ = Between(settings_.reactionFramesMin, settings_.reactionFramesMax);
    return true;
}

bool Bot::PressNow(const std::vector<Control>& controls) {
    auto first = [&](ControlKind kind) -> const Control* {
        const Control* best = nullptr;
        for (const Control& c : controls) {
            if (c.kind != kind) continue;
            if (!best ||
                (kind == ControlKind::Progress && ProgressRank(c.path) < ProgressRank(best->path)))
                best = &c;
        }
        return best;
    };
    if (upgradePressesLeft_ > 0) {
        std::vector<const Control*> upgrades;
        for (const Control& c : controls) {
            if (c.kind == ControlKind::Upgrade) upgrades.push_back(&c);
        }
        if (!upgrades.empty()) {
            --upgradePressesLeft_;
            ++upgradePresses_;
            Press(upgrades[static_cast<std::size_t>(
                               Between(0, static_cast<int>(upgrades.size()) - 1))]
                      ->path);
            return true;
        }
    }
    const Control* decline = first(ControlKind::Decline);
    if (const Control* revive = first(ControlKind::Revive)) {
        if (!takeRevive_) takeRevive_ = Chance(settings_.reviveChance);
        if (*takeRevive_ || !decline) {
            ++revivesTaken_;
            Press(revive->path);
            return true;
        }
        Press(decline->path);
        return true;
    }
    if (const Control* offer = first(ControlKind::VideoOffer); offer && !offerPressed_) {
        if (!takeOffer_) takeOffer_ = Chance(settings_.videoOfferChance);
        if (*takeOffer_) {
            offerPressed_ = true;
            ++offersTaken_;
            Press(offer->path);
            return true;
        }
    }
    if (const Control* progress = first(ControlKind::Progress)) {
        Press(progress->path);
        return true;
    }
    if (decline) {
        Press(decline->path);
        return true;
    }
    if (sinceControlsChanged_ < settings_.unknownControlFrames) return false;
    // A video offer declined stays up; only when nothing else comes for a long look is it taken.
    const bool offersToo = sinceControlsChanged_ >= 4 * settings_.unknownControlFrames;
    std::vector<const Control*> others;
    for (const Control& c : controls) {
        if (c.kind == ControlKind::Unknown || (offersToo && c.kind == ControlKind::VideoOffer))
            others.push_back(&c);
    }
    if (others.empty()) return false;
    Press(others[static_cast<std::size_t>(Between(0, static_cast<int>(others.size()) - 1))]->path);
    return true;
}

void Bot::Press(const std::string& path) {
    const PressResult result = world_.Get<UiService>().Press(path);
    if (!result) {
        // Seen pressable a moment ago: the screen changed under the finger. Look again next frame.
        log::Debug("autoplay: {} not pressed: {}", path, result.reason);
        return;
    }
    ++presses_;
    if (onPressed) onPressed(path);
}

bool Bot::HoldsToFire() {
    if (!player_) {
        GameObject* player = world_.FindWithTag("Player");
        player_ = player ? player->GetComponent<ShooterController>() : nullptr;
    }
    const PowerupAsset* powerup = player_ ? player_->CurrentPowerup() : nullptr;
    return powerup && FiresWhileHeld(powerup->PowerupDescription());
}

void Bot::Fight() {
    ++sinceShot_;
    const ScreenView view = ScreenView::Look(world_);
    const float turnBefore = motion_.stepTurn();
    motion_.See(view.line);
    speeding_ = std::fabs(motion_.stepTurn()) > std::fabs(turnBefore) + 1e-4f;
    topped_ = turnBefore * motion_.stepTurn() < 0.0f ? 1 : topped_ + 1;
    WatchShot(view);
    const bool still = std::fabs(motion_.stepTurn()) < glm::radians(settings_.restingDegrees);
    restingFrames_ = view.line && still ? restingFrames_ + 1 : 0;
    switch (scheme_) {
        case ControlScheme::Swing:
            if (HoldsToFire())
                FightSwingHeld(view);
            else
                FightSwingOrSweep(view, false);
            break;
        case ControlScheme::SweepTap:
            FightSwingOrSweep(view, true);
            break;
        case ControlScheme::HoldRelease:
            FightHoldRelease(view);
            break;
        case ControlScheme::TouchPoint:
            FightTouchPoint(view);
            break;
    }
    lastLine_ = view.line;
}

void Bot::FightSwingOrSweep(const ScreenView& view, bool sweep) {
    if (!view.line) return;  // no gun in hand on screen: nothing to fire
    if (sinceShot_ < (sweep ? settings_.shotSpacingFrames : settings_.swingSpacingFrames)) return;
    if (view.ring) {
        // The swing tutorial: fire once the gun comes into the ring (time all but stops there).
        glm::vec2 gun = view.line->from;
        if (lastLine_) gun += view.line->from - lastLine_->from;
        if (glm::length(gun - view.ring->centre) <= view.ring->radius) {
            Tap(AnywherePoint(view));
            return;
        }
    }
    const OpponentOnScreen* target = view.Target();
    if (target && AnyLineWillPointAt(view, *target)) {
        Watch(*view.line, *target);
        Tap(AnywherePoint(view));
        return;
    }
    if (!sweep && target) {
        // The loose gun hangs below the opponent: every kick turns it up, so kick it up
        // until it points above the body, then wait for it to swing down across it. As
        // on a swing, a kick adds most on the way up and only brakes a gun on its way
        // down or back: kick while it rises, at the top of a swing, or to start a gun
        // that hangs at rest. On a frame the world did not step the line stands still,
        // though the gun swings on: how it swings is the step's turn before.
        const LineAgainstOpponent seen =
            Against(*view.line, motion_.ComingTurn(), motion_.stepTurn(), *target);
        const bool below = seen.belowHead > glm::radians(settings_.kickBelowDegrees);
        // Rising, at its fastest: past the bottom of its swing, where a kick adds the most.
        const bool rising = seen.rising > glm::radians(settings_.kickRisingDegrees) && !speeding_;
        const bool resting = restingFrames_ >= settings_.restingFrames;
        // Or at the top of its swing, where it hangs still for a moment: a kick from there
        // lifts it higher than the last, where one from below falls short.
        const bool atTop = topped_ <= 2 && seen.rising <= 0.0f;
        // Kicked over the top, the arm may rest up against its limit: a kick shakes it loose.
        stuckAbove_ = !below && seen.rising >= 0.0f ? stuckAbove_ + 1 : 0;
        if ((below && (rising || resting || atTop)) || stuckAbove_ > settings_.stuckAboveFrames) {
            stuckAbove_ = 0;
            Watch(*view.line, *target);
            Tap(AnywherePoint(view));
        }
        return;
    }
    // A hanging gun swings up again with the recoil; a sweep comes round by itself,
    // but a tap now and then costs nothing when nothing stands there to be hit.
    if (idleTap_ <= 0)
        idleTap_ =
            Between(settings_.idleTapFramesMin, settings_.idleTapFramesMax) * (sweep ? 2 : 1);
    if (--idleTap_ <= 0) Tap(AnywherePoint(view));
}

bool Bot::AnyLineWillPointAt(const ScreenView& view, const OpponentOnScreen& target) const {
    if (view.line && WillPointAt(*view.line, ComingAim(), target, settings_.aimSlack)) return true;
    // The other guns swing on their own: they are taken as they point now.
    for (const LineOnScreen& other : view.otherLines) {
        if (WillPointAt(other, shotBias_, target, settings_.aimSlack)) return true;
    }
    return false;
}

void Bot::FightSwingHeld(const ScreenView& view) {
    const OpponentOnScreen* target = view.Target();
    if (!view.line || !target) {
        LetGo();
        if (view.line && view.ring) FightSwingOrSweep(view, false);
        return;
    }
    if (view.ring) {
        // The swing tutorial waits for a tap with the gun in its ring.
        LetGo();
        FightSwingOrSweep(view, false);
        return;
    }
    const LineAgainstOpponent seen =
        Against(*view.line, motion_.ComingTurn(), motion_.stepTurn(), *target);
    // The stream's recoil lifts the gun as the kicks do: pumped on its way up (or from
    // rest) it swings higher each time, where a steady push stops it short of a high
    // opponent; let go on its way down, it falls across the body again.
    const bool pointing = AnyLineWillPointAt(view, *target);
    const bool below = seen.belowHead > -glm::radians(settings_.holdAboveHeadDegrees);
    const bool rising = seen.rising > 0.0f || restingFrames_ >= settings_.restingFrames;
    const bool hold = pointing || (below && rising);
    if (hold && !holding_) {
        Watch(*view.line, *target);
        input_.Press(AnywherePoint(view));
        holding_ = true;
        ++shotTouches_;
        sinceShot_ = 0;
    } else if (!hold) {
        LetGo();
    }
}

void Bot::FightHoldRelease(const ScreenView& view) {
    if (!holding_) {
        if (!view.line && view.opponents.empty()) return;
        if (--waitBeforeHold_ > 0) return;
        input_.Press(AnywherePoint(view));
        holding_ = true;
        held_ = 0;
        holdLimit_ = Between(settings_.holdFramesMax / 2, settings_.holdFramesMax);
        return;
    }
    ++held_;
    const OpponentOnScreen* target = view.Target();
    const bool crossing =
        view.line && target && WillPointAt(*view.line, ComingAim(), *target, settings_.aimSlack);
    if ((held_ >= settings_.holdFramesMin && crossing) || held_ >= holdLimit_) {
        if (view.line && target) Watch(*view.line, *target);
        input_.Release();
        holding_ = false;
        ++shotTouches_;
        sinceShot_ = 0;
        waitBeforeHold_ = Between(settings_.shotSpacingFrames, settings_.shotSpacingFrames * 2);
    }
}

void Bot::FightTouchPoint(const ScreenView& view) {
    const OpponentOnScreen* target = view.Target();
    if (!target && !view.line) return;  // no fight on screen
    if (touchWait_ <= 0)
        touchWait_ = Between(settings_.touchPointFramesMin, settings_.touchPointFramesMax);
    if (--touchWait_ > 0) return;
    if (!target) {
        // Nothing to aim at in view, but a gun in hand: try the far side of the screen,
        // where what is to be shot usually stands beyond the edge.
        touchWait_ = Between(settings_.touchPointFramesMax, 2 * settings_.touchPointFramesMax);
        const glm::vec2 at{random_.Range(0.6f, 1.0f) * view.size.x,
                           random_.Range(0.4f, 0.7f) * view.size.y};
        Tap(view.line && view.line->from.x > view.size.x * 0.5f
                ? glm::vec2(view.size.x - at.x, at.y)
                : at);
        return;
    }
    const glm::vec2 aim = Chance(settings_.headAimChance) ? target->head : target->chest;
    const float jitter = target->bodyRadius * 0.5f;
    Tap(aim + glm::vec2(random_.Range(-jitter, jitter), random_.Range(-jitter, jitter)));
}

float Bot::ComingAim() const {
    return motion_.ComingTurn() + shotBias_;
}

void Bot::Watch(const LineOnScreen& line, const OpponentOnScreen& target) {
    const float angle = Bearing(line.to - line.from) + motion_.ComingTurn();
    const glm::vec2 toChest = target.chest - line.from;
    // Only a shot near the opponent says how shots there fly; one into the ground does not.
    if (std::fabs(Wrapped(Bearing(toChest) - angle)) > glm::radians(settings_.watchWithinDegrees)) {
        watched_.reset();
        return;
    }
    watched_ = WatchedShot{line.from, angle, glm::length(toChest), 0};
}

void Bot::WatchShot(const ScreenView& view) {
    if (!watched_) return;
    if (++watched_->age > settings_.watchFrames) {
        watched_.reset();
        return;
    }
    // The shot is the one nearest the muzzle once it is well on its way; it flies straight,
    // so its bearing from where it left is the way it went.
    const glm::vec2* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const glm::vec2& shot : view.shots) {
        const float d = glm::length(shot - watched_->muzzle);
        if (d < 0.3f * watched_->reach || d > 1.5f * watched_->reach) continue;
        if (!nearest || d < nearestDistance) {
            nearest = &shot;
            nearestDistance = d;
        }
    }
    if (!nearest) return;
    const float error = Wrapped(Bearing(*nearest - watched_->muzzle) - watched_->angle);
    watched_.reset();
    const float limit = glm::radians(settings_.shotBiasLimitDegrees);
    // Farther off than any bias: another shot, or one bent onto a head or knocked aside.
    if (std::fabs(error) > limit) return;
    shotBias_ =
        std::clamp(shotBias_ + settings_.shotBiasWeight * (error - shotBias_), -limit, limit);
}

void Bot::Tap(glm::vec2 at) {
    input_.Tap(at);
    ++shotTouches_;
    sinceShot_ = 0;
    idleTap_ = 0;
}

void Bot::LetGo() {
    if (!holding_) return;
    input_.Release();
    holding_ = false;
}

glm::vec2 Bot::AnywherePoint(const ScreenView& view) const {
    // The lower middle of the screen, where no fight control sits.
    return {view.size.x * 0.5f, view.size.y * 0.3f};
}

int Bot::Between(int low, int high) {
    return high <= low ? low : random_.Range(low, high + 1);
}

bool Bot::Chance(float p) {
    return random_.Value() < p;
}

}  // namespace duel::bot
