/*
 * The overloads taking a name pack it into one EventMessage, with null for each reference they
 * were not given, and pass it to the Send that emits it to the listeners before returning.
 */
#include "platform/events/EventBus.h"

namespace duel {

void EventBus::Send(std::string_view name) {
    Send(EventMessage{std::string(name), nullptr, nullptr});
}

void EventBus::Send(std::string_view name, GameObject* source) {
    Send(EventMessage{std::string(name), source, nullptr});
}

void EventBus::SendCustom(std::string_view name, Object* custom) {
    Send(EventMessage{std::string(name), nullptr, custom});
}

void EventBus::Send(const EventMessage& message) {
    signal_.Emit(message);
}

Connection EventBus::Subscribe(std::function<void(const EventMessage&)> listener) {
    return signal_.Connect(std::move(listener));
}

}  // namespace duel
