#pragma once
// WeaponRepresentation: the component on a weapon model (the template a WeaponAsset
// names). Flash() plays the model's equip flash by invoking the wired `flashHandler`;
// a shooter calls it when a weapon is equipped with the flash flag (the player's weapon
// changes pass it, the enemies' do not). With nothing wired it does nothing.

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class WeaponRepresentation : public Component {
  public:
    EditorEvent flashHandler;

    void Flash() { flashHandler.Invoke(); }
};

}  // namespace duel
