// ShooterController: the reads of its state that need the collaborators' full types (the
// header only names them).

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/TrajectoryLineController.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

// These getters return the raw pointer inside a reference field, and the field may be empty, so
// test the result before using it, as the class's own code does.
duel::AimSolver* ShooterController::AimSolver() const {
    return aimSolver.Get();
}

CharacterPuppet* ShooterController::Body() const {
    return puppet.Get();
}

// Awake stores the shooter's first body here, and MeshRenderer falls back on it when the current
// body has no renderer.
CharacterPuppet* ShooterController::DefaultModelPuppet() const {
    return defaultModelPuppet.Get();
}

Rigidbody* ShooterController::DummyBody() const {
    return dummyBody.Get();
}

PuppetProp* ShooterController::WeaponProp() const {
    return weaponProp.Get();
}

PuppetProp* ShooterController::HeadwearProp() const {
    return headwearProp.Get();
}

TrajectoryLineController* ShooterController::TrajectoryLine() const {
    return trajectoryLine.Get();
}

// The pool may have reused this bullet for another shooter, so check it with IsFlyingFor before
// acting on it.
BulletController* ShooterController::LastBulletShot() const {
    return lastBulletShot.Get();
}

ShooterPowerup* ShooterController::PowerupBehaviour() const {
    return currentPowerup.Get();
}

}  // namespace duel
