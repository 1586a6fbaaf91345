#pragma once
// Tests only (a friend of ShooterController): the few states a test sets up that no
// operation of the shooter reaches on the bodies the tests use. A bare shooter (no body)
// holds a prop and reports a shot; an opponent may not kill, which otherwise only a
// practice dummy (which never fires) may not; a shooter stumbles without the hit that
// makes it stumble and flee.

#include <cstddef>

#include "game/combat/ShooterController.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"

namespace duel {

struct ShooterControllerTestAccess {
    // The prop the right hand holds (null: none), for a shooter without a body.
    static void HoldWeaponProp(ShooterController& s, PuppetProp* prop) { s.weaponProp = prop; }
    // What a shot reports to the shooter's listeners, and how many listen.
    static void ReportShot(ShooterController& s) { s.onShotFired.Emit(); }
    static std::size_t ShotListeners(const ShooterController& s) { return s.onShotFired.Size(); }
    static void SetCanKill(ShooterController& s, bool value) { s.CanKill = value; }
    static void SetStumbling(ShooterController& s, bool value) { s.stumbling = value; }
};

}  // namespace duel
