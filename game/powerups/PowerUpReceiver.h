#pragma once
// PowerUpReceiver: where an offer screen's grant lands: Receive(id) makes the powerup
// with that asset id ("powerups/fireShot") the shooter's CurrentPowerup. An id no
// powerup has changes nothing (logged as an error: the screen's data is wrong). The
// shooter is `shooter`, else the one on the same object.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class ShooterController;

class PowerUpReceiver : public Component {
  public:
    Ref<ShooterController> shooter;

    void Receive(const std::string& powerUpId);
};

}  // namespace duel
