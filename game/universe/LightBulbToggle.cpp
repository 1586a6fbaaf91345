#include "game/universe/LightBulbToggle.h"

#include "platform/core/World.h"

namespace duel {

void LightBulbToggle::Start() {
    nextToggle_ = world().time().timeAsDouble() + kInterval;
}

void LightBulbToggle::Update() {
    // One beat per frame at most: a long frame does not make the bulbs flicker.
    if (world().time().timeAsDouble() < nextToggle_) return;
    nextToggle_ += kInterval;
    Toggle();
}

void LightBulbToggle::Toggle() {
    value = !value;
    for (const Ref<BoolObserver>& on : onLights) {
        if (BoolObserver* o = on.Get()) o->SetValue(value);
    }
    for (const Ref<BoolObserver>& off : offLights) {
        if (BoolObserver* o = off.Get()) o->SetValue(!value);
    }
}

}  // namespace duel
