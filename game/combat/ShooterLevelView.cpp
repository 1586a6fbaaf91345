// ShooterController: what the level controller asks of a shooter beyond the fight's
// own rules (its gun for the swing tutorial, the first opponent of a shot for the
// slow motion).

#include "game/combat/IDamaging.h"
#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"

namespace duel {

Transform* ShooterController::WeaponPropTransform() const {
    return weaponProp ? &weaponProp->transform() : nullptr;
}

GameObject* ShooterController::FirstOpponentOfShot(GameObject& shot) const {
    const IDamaging* damaging = shot.GetComponent<IDamaging>();
    if (!damaging || damaging->Opponents().empty()) return nullptr;
    ShooterController* first = damaging->Opponents().front().Get();
    return first ? &first->gameObject() : nullptr;
}

}  // namespace duel
