#pragma once
// BoolObserver: a boolean that reports every write through wired calls: writing
// Value stores it and invokes onBoolTrue when it is true, onBoolFalse otherwise,
// on every write, also when the value does not change. OnValueChanged(val) does the
// invoking alone (the value stays).

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class BoolObserver : public Component {
  public:
    bool value = false;
    EditorEvent onBoolTrue;
    EditorEvent onBoolFalse;

    bool Value() const { return value; }
    void SetValue(bool v);
    void OnValueChanged(bool val);
};

}  // namespace duel
