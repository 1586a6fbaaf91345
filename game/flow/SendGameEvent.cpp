/*
 * Sends a named event over the world's event bus, reading the shared name afresh on each call.
 */
#include "game/flow/SendGameEvent.h"

#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel {

void SendGameEvent::DoSendEvent() {
    world().Get<EventBus>().Send(eventName.Value());
}

void SendGameEvent::SetEventName(const std::string& name) {
    eventName = SharedRef<std::string>(name);
}

}  // namespace duel
