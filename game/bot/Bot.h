#pragma once
// Bot: a headless player. Each frame it looks at what a player would see (the
// screens and their controls, the prompt texts, the opponents and the trajectory
// line through the live camera) and acts as a player would: it presses the
// controls that are up (UiService::Press, as a tap on their centre) and fights
// with touches on the ScriptedInput. It finds what is drawn through the objects
// that draw it (ScreenView) but reads none of the game's numbers behind it
// (health, aim angles, timers, switches) and changes nothing but through touches.
//
// While an ad plays it waits (the ad covers the screen; it ends by itself).
// Screens: after a reaction delay it buys upgrades (a few presses per screen
// showing), takes a revive or a video offer now and then, and otherwise presses
// on (play, fight, continue, claim, leave ...), declining what it does not take;
// a control it does not know is pressed after a longer look.
// Fights, by control scheme: taps that kick the loose gun up while its line rises
// below an opponent and a tap when the line comes across one (Swing), hold then
// release when the sweeping line crosses one (HoldRelease), a tap when the sweeping
// line crosses one (SweepTap), or a tap on the opponent (TouchPoint). With a gun that fires
// on while held (the player's powerup says so), it holds in the swing scheme while the line
// points at the opponent or rises towards it. With a second gun in hand, a shot is good when either
// line points at the opponent. A shot is timed
// to where the line will point when it leaves (LineMotion), and the bot watches its
// shots fly, as a player sees them go high or low, and corrects its aim by what it saw.
//
// The bot's choices come from its own Random, seeded from the settings, so a run
// with the same seed plays the same. The World and the input must outlive it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/bot/BotSettings.h"
#include "game/bot/LineMotion.h"
#include "game/bot/OfferPlay.h"
#include "game/bot/ScreenView.h"
#include "platform/core/Ref.h"
#include "platform/time/Random.h"

namespace duel {
class ScriptedInput;
class ShooterController;
class UiButton;
class World;
}  // namespace duel

namespace duel::bot {

class Bot {
  public:
    Bot(World& world, ScriptedInput& input, BotSettings settings);

    // Looks and acts for the coming frame: call once per frame, before Input::BeginFrame.
    void Act();

    ControlScheme scheme() const { return scheme_; }
    // Controls pressed so far, by kind, for the run's record.
    int presses() const { return presses_; }
    int revivesTaken() const { return revivesTaken_; }
    int offersTaken() const { return offersTaken_; }
    int upgradePresses() const { return upgradePresses_; }
    // Touches that were meant as shots (taps, and releases under HoldRelease).
    int shotTouches() const { return shotTouches_; }
    // Called with the path of each control pressed.
    std::function<void(const std::string&)> onPressed;

    enum class ControlKind { Upgrade, Revive, VideoOffer, Decline, Progress, Unknown };
    // How the bot reads a control from its object's path ("LevelEndScreen/ClaimButton").
    static ControlKind Classify(const std::string& path);

  private:
    struct Control {
        std::string path;
        ControlKind kind;
    };
    std::vector<Control> PressableControls();
    void ReadPrompts();
    // True when a control was up this frame (the bot deals with the screen, not the fight).
    bool UseScreens();
    bool PressNow(const std::vector<Control>& controls);
    void Press(const std::string& path);
    void Fight();
    void FightSwingOrSweep(const ScreenView& view, bool sweep);
    // Swing with a gun that fires on while held: hold while a line points at the opponent
    // or the gun rises below its head.
    void FightSwingHeld(const ScreenView& view);
    // Whether the powerup the player holds now fires on while the touch is held: the
    // player read so on the offer screen or the poster when taking it.
    bool HoldsToFire();
    // One of the player's lines will point at the opponent as the coming shot leaves.
    bool AnyLineWillPointAt(const ScreenView& view, const OpponentOnScreen& target) const;
    void FightHoldRelease(const ScreenView& view);
    void FightTouchPoint(const ScreenView& view);
    // The turn to expect before the coming frame's shot leaves, with the bias learnt from
    // watching where earlier shots went.
    float ComingAim() const;
    // Remembers a shot about to be fired along the line, to see where it goes.
    void Watch(const LineOnScreen& line, const OpponentOnScreen& target);
    // Finds the watched shot in flight and learns from how far it flew off the line.
    void WatchShot(const ScreenView& view);
    void Tap(glm::vec2 at);
    void LetGo();
    glm::vec2 AnywherePoint(const ScreenView& view) const;
    // Uniform in [low, high], both ends included.
    int Between(int low, int high);
    bool Chance(float p);

    World& world_;
    Ref<ShooterController> player_;  // found once, again if it goes
    ScriptedInput& input_;
    BotSettings settings_;
    Random random_;
    ControlScheme scheme_;
    OfferPlay offers_;  // the powerup offers (OfferPlay.h)

    // Screens.
    std::string controlsSeen_;       // the pressable controls last frame, joined
    std::string screensSeen_{"\n"};  // the popups shown when decisions were last made (none yet)
    int reaction_ = 0;               // frames before the next press
    int sinceControlsChanged_ = 0;
    int upgradePressesLeft_ = 0;
    std::optional<bool> takeRevive_;
    std::optional<bool> takeOffer_;
    bool offerPressed_ = false;
    int promptCheck_ = 0;

    // Fight.
    std::optional<LineOnScreen> lastLine_;  // last frame's, to see where the line is going
    LineMotion motion_;
    // A shot fired near an opponent, watched until it is seen on its way: where it left,
    // the bearing it was fired at (radians on screen), how far the opponent stood (pixels).
    struct WatchedShot {
        glm::vec2 muzzle{0.0f};
        float angle = 0.0f;
        float reach = 0.0f;
        int age = 0;
    };
    std::optional<WatchedShot> watched_;
    float shotBias_ = 0.0f;  // radians the shots fly anticlockwise of the line, as seen
    int sinceShot_ = 1000;
    int idleTap_ = 0;        // frames without a crossing before a tap anyway
    int stuckAbove_ = 0;     // frames the swinging line has stayed above the opponent
    int restingFrames_ = 0;  // frames the line has barely turned
    bool speeding_ = false;  // the line turns faster than it did a step before
    int topped_ = 1000;      // frames since the line last turned back
    bool holding_ = false;
    int held_ = 0;
    int holdLimit_ = 0;
    int waitBeforeHold_ = 0;
    int touchWait_ = 0;

    int presses_ = 0;
    int revivesTaken_ = 0;
    int offersTaken_ = 0;
    int upgradePresses_ = 0;
    int shotTouches_ = 0;
};

}  // namespace duel::bot
