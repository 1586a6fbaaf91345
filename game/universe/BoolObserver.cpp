/*
 * Stores a boolean before invoking the matching event, so callees already read the new value.
 */
#include "game/universe/BoolObserver.h"

namespace duel {

void BoolObserver::SetValue(bool v) {
    value = v;
    OnValueChanged(v);
}

void BoolObserver::OnValueChanged(bool val) {
    if (val) {
        onBoolTrue.Invoke();
    } else {
        onBoolFalse.Invoke();
    }
}

}  // namespace duel
