#pragma once
// UniverseModifier: stops a decoration field on its first frame and lets data set
// its scrolling speed along z (SetSpeed is wired to controls and events).
//
// Its first frame must come after the field's own (which sets the field's starting
// speed): place it after the Universe, on the same object or below it.

#include "game/universe/Universe.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class UniverseModifier : public Component {
  public:
    Ref<Universe> universe;

    void Start() override;
    // The field scrolls at (0, 0, s) world units per second. Nothing without a field.
    void SetSpeed(float s);
};

}  // namespace duel
