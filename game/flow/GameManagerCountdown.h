#pragma once
// GameManagerCountdown: the bonus-stage countdown as the level controller uses it.
// Enabling the component starts the countdown from CountdownFrom; it sends
// "CountdownEnded" when it reaches 0. The countdown controller derives from this.
// A base of its own only so that the level controller's tests can stand in for the
// countdown (its one operation is all the level controller asks of it).

#include "platform/core/Component.h"

namespace duel {

class GameManagerCountdown : public Component {
  public:
    // Seconds the next countdown starts from.
    virtual void SetCountdownFrom(float seconds) = 0;
};

}  // namespace duel
