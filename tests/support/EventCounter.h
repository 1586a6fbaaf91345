#pragma once
// Counts the game events of one name sent while it lives, and keeps their sources.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel::test {

struct EventCounter {
    EventCounter(World& world, std::string eventName) : name(std::move(eventName)) {
        connection = world.Get<EventBus>().Subscribe([this](const EventMessage& m) {
            if (m.name == name) sources.push_back(m.source);
        });
    }
    int count() const { return static_cast<int>(sources.size()); }
    std::string name;
    std::vector<Ref<GameObject>> sources;
    Connection connection;
};

}  // namespace duel::test
