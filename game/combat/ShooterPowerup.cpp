#include "game/combat/ShooterPowerup.h"

// The shooter is only named here; the powerups call it through its own header.
#include "game/combat/ShooterController.h"

namespace duel {

ShooterController* ShooterPowerup::Shooter() const {
    return shooter.Get();
}

void ShooterPowerup::SetShooter(ShooterController* value) {
    shooter = value;
}

}  // namespace duel
