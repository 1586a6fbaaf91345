#pragma once
// EncounterShop: the in-game shop stall of a backdrop scene as the walk uses it. The
// skins module's ShopInGame derives from it. The level controller finds it under the
// scene's first root object while the InGameShop switch is on.

#include "platform/core/Component.h"

namespace duel {

class EncounterShop : public Component {
  public:
    // The walk reached the stall: its offers are drawn and its camera switched on.
    virtual void OpenShop() = 0;
    // "LeaveInGameShop": the stall's camera goes off.
    virtual void LeaveShop() = 0;
};

}  // namespace duel
