#pragma once
// EventBus: the game's application-wide bus of named events (a World service).
//
// Delivery is synchronous, to every listener registered when the send begins, in
// the order they registered. A listener may subscribe or unsubscribe anyone during
// a delivery (see Signal). An event nobody listens for is dropped silently.
// Listeners filter by name themselves.

#include <functional>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/core/WorldService.h"
#include "platform/events/EventMessage.h"

namespace duel {

class EventBus : public WorldService {
  public:
    explicit EventBus(World& world) : world_(world) {}

    void Send(std::string_view name);
    void Send(std::string_view name, GameObject* source);
    void SendCustom(std::string_view name, Object* custom);
    void Send(const EventMessage& message);

    // Keep the returned connection for as long as the listener should hear events;
    // components connect in OnEnable and drop it in OnDisable.
    [[nodiscard]] Connection Subscribe(std::function<void(const EventMessage&)> listener);
    std::size_t listenerCount() const { return signal_.Size(); }

    World& world() const { return world_; }

  private:
    World& world_;
    Signal<const EventMessage&> signal_;
};

}  // namespace duel
