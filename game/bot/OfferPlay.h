#pragma once
// OfferPlay: how the bot takes the powerup offers, as a player would, through presses
// of what is on screen only.
//
//   - the selection screen ("PowerupSelectPopup"): it reads each choice's name, icon
//     and video marker and, after a reaction delay, picks one: the marked choice (a
//     video first) with the settings' video-offer chance, else one of the free ones at
//     random; the poster's button it leaves to the bot's other screen play;
//   - the spin offer ("SpinOfferButton", on the play prompt and the encounter's start):
//     it taps it once each time it pops up;
//   - the wheel ("PowerupSpinWheelPopup"): it presses Spin and watches the wheel turn.
//
// Its choices come from its own Random (seeded from the settings), so that the bot's
// other choices do not shift when an offer shows. The World must outlive it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/bot/BotSettings.h"
#include "platform/time/Random.h"

namespace duel {
class UiButton;
class World;
}  // namespace duel

namespace duel::bot {

class OfferPlay {
  public:
    OfferPlay(World& world, const BotSettings& settings);

    // True when an offer holds the bot's attention this frame (it does nothing else).
    bool Act();

    int picks() const { return picks_; }
    int videoPicks() const { return videoPicks_; }
    int spins() const { return spins_; }

    // A choice of the selection screen, as the bot sees it.
    struct Choice {
        std::string path;  // "Choices/Choice1", to press
        std::string name;  // the powerup's name as shown
        std::string icon;  // the icon's picture
        bool video = false;
    };
    // The choices that can be pressed now, in screen order.
    std::vector<Choice> VisibleChoices() const;

  private:
    bool Wait();
    bool Press(const std::string& path);
    int Between(int low, int high);

    World& world_;
    BotSettings settings_;
    Random random_;
    int reaction_ = -1;  // frames left before the next press; -1: none planned
    bool spinOfferTaken_ = false;
    int picks_ = 0;
    int videoPicks_ = 0;
    int spins_ = 0;
};

}  // namespace duel::bot
