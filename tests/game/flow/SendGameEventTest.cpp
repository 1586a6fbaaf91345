/*
 * Checks where a SendGameEvent takes its event name from: one sender fires three times on a fresh
 * world's bus, following a shared string through a change of value and then keeping a name of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/SendGameEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/shared/SharedVar.h"

namespace duel {
namespace {

TEST(SendGameEvent, SendsTheSharedNameUntilSetEventNameDetachesIt) {
    SharedVar<std::string> name("NextEvent", "PlayGame");
    World world;
    std::vector<EventMessage> sent;
    Connection c =
        world.Get<EventBus>().Subscribe([&](const EventMessage& m) { sent.push_back(m); });
    auto* sender = world.CreateGameObject("Button")->AddComponent<SendGameEvent>();
    // The sender refers to the shared string instead of holding its text, so the SetValue between
    // the first two sends changes what the second one carries.
    sender->eventName = SharedRef<std::string>(name);

    sender->DoSendEvent();
    name.SetValue("BuyPowerUp");
    sender->DoSendEvent();
    sender->SetEventName("LoadGame");
    name.SetValue("PickPowerUp");  // no longer followed
    sender->DoSendEvent();

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "PlayGame");
    EXPECT_EQ(sent[1].name, "BuyPowerUp");
    EXPECT_EQ(sent[2].name, "LoadGame");
    for (const EventMessage& m : sent) {
        EXPECT_FALSE(m.source) << "sent without a source";
        EXPECT_FALSE(m.custom);
    }
    EXPECT_EQ(name.Value(), "PickPowerUp") << "detaching does not write the shared value";
}

}  // namespace
}  // namespace duel
