#pragma once
// VariableObserver: pushes a shared value into a member of another component, as
// wired in data: once when enabled and after every write of `source`, the value
// goes to the observed member (a label's formatter follows the coin balance).
//
// `observer` names the member the way the data-binding facility does: a component
// (an object path and a component type) and a variable name whose second word is
// the member ("Int32 Value" names Value; a name of one word names itself). The
// member is written through the component type's registered method
// "Set<member>" (TextFormatterInt.SetValue), handed the value: vars of int, float,
// bool and text pass it (an int may feed a float member); a var of a record kind
// has no value to pass, and its writes are skipped with one warning. In data:
//
//   {"type": "VariableObserver", "source": "var:Coins",
//    "observer": {"target": "@CoinLabel", "component": "TextFormatterInt", "variable": "Int32
//    Value"}}
//
// While enabled it listens to `source` (registered in OnEnable, dropped in
// OnDisable). Without a source it does nothing.

#include <string>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedVarBase.h"

namespace duel {

// The member a VariableObserver writes: its name and the wired call that sets it.
struct ObservedMember {
    std::string memberName;  // "Value"
    EditorEvent setter;      // the component's Set<memberName>, passed the value
};

class VariableObserver : public Component {
  public:
    SharedVarBase* source = nullptr;
    ObservedMember observer;

    // Writes the current value of `source` into the observed member.
    void OnValueUpdated();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Connection listener_;
    bool recordReported_ = false;
};

}  // namespace duel
