#pragma once
// SendGameEvent: sends a named game event from a user-interface control (its
// DoSendEvent is bound to the control's click in data).

#include <string>

#include "platform/core/Component.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class SendGameEvent : public Component {
  public:
    SharedRef<std::string> eventName;

    // Sends the current value of eventName, with neither source nor custom object.
    void DoSendEvent();
    // From now on sends `name`: eventName becomes a constant holding it, detached
    // from whatever shared value it pointed at.
    void SetEventName(const std::string& name);
};

}  // namespace duel
