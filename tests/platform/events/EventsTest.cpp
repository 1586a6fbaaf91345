/*
 * Exercises two ways of passing events on: a bus owned by the World that hands each message to its
 * subscribers, and an event object that runs wired calls on target objects and then plain
 * listeners. Receivers write what they get into string vectors, so one comparison checks content
 * and order together. A subscription lasts as long as its Connection, which is why the tests hold
 * each one in a local or an optional. The later tests destroy a target, rewire an event from
 * inside its own call and count heap allocations.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/events/EditorEvent.h"
#include "platform/events/EventBus.h"
#include "tests/support/AllocationCounter.h"

namespace duel {
namespace {

TEST(EventBus, DeliversTheThreeFormsToEveryListenerInOrder) {
    World world;
    auto& bus = world.Get<EventBus>();
    GameObject* source = world.CreateGameObject("Bullet");
    std::vector<std::string> heard;
    // The suffixes show which parts of the message are filled in: "@name" when it has a source,
    // "+custom" when the custom flag is set.
    Connection a = bus.Subscribe([&](const EventMessage& m) {
        heard.push_back("a:" + m.name + (m.source ? "@" + m.source->name() : "") +
                        (m.custom ? "+custom" : ""));
    });
    Connection b = bus.Subscribe([&](const EventMessage& m) { heard.push_back("b:" + m.name); });
    bus.Send("LoadGame");
    bus.Send("Headshot", source);
    // The custom form is given the same object as the line before, but its expected entry has no
    // "@Bullet": the listener sees no source on this message.
    bus.SendCustom("MoveToNextEncounter", source);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:LoadGame", "b:LoadGame", "a:Headshot@Bullet",
                                               "b:Headshot", "a:MoveToNextEncounter+custom",
                                               "b:MoveToNextEncounter"}));
}

TEST(EventBus, ListenersMayLeaveAndJoinDuringDelivery) {
    World world;
    auto& bus = world.Get<EventBus>();
    std::vector<std::string> heard;
    // The connections are optionals declared ahead of the first listener, because its callback
    // captures them and ends or creates them in the middle of a delivery.
    std::optional<Connection> second;
    std::optional<Connection> late;
    Connection first = bus.Subscribe([&](const EventMessage& m) {
        heard.push_back("first:" + m.name);
        // During "A" this drops the second listener before its turn comes, so "second:A" is not
        // heard. During "B" the optional is already empty and the reset does nothing.
        second.reset();
        // A listener that joins during "A" first hears "B". The guard keeps the delivery of "B"
        // from subscribing again.
        if (!late)
            late.emplace(
                bus.Subscribe([&](const EventMessage& n) { heard.push_back("late:" + n.name); }));
    });
    second.emplace(
        bus.Subscribe([&](const EventMessage& m) { heard.push_back("second:" + m.name); }));
    bus.Send("A");
    bus.Send("B");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:A", "first:B", "late:B"}));
}

class Counter : public Component {
  public:
    std::vector<std::string> got;
};

// Builds a wired call that logs its argument on c: strings as they are, ints in decimal, anything
// else as "-". The target comes back as a plain Object and is cast without a check, so it must be
// a Counter. With dynamic set the call receives the argument of Invoke, otherwise the fixed one:
// Invoke(7) logs "7" in the first case and "fixed" in the second.
EditorEvent::Call CallOn(Counter* c, EventArg fixed, bool dynamic) {
    return EditorEvent::Call{c, "Counter.Add",
                             [](Object& target, const EventArg& arg) {
                                 auto& counter = static_cast<Counter&>(target);
                                 if (auto* s = std::get_if<std::string>(&arg))
                                     counter.got.push_back(*s);
                                 else if (auto* i = std::get_if<int>(&arg))
                                     counter.got.push_back(std::to_string(*i));
                                 else
                                     counter.got.push_back("-");
                             },
                             std::move(fixed), dynamic};
}

TEST(EditorEvent, RunsWiredCallsInOrderThenListenersAndSkipsDeadTargets) {
    World world;
    auto* a = world.CreateGameObject("A")->AddComponent<Counter>();
    GameObject* bObject = world.CreateGameObject("B");
    auto* b = bObject->AddComponent<Counter>();
    EditorEvent event;
    event.AddCall(CallOn(a, std::string("fixed"), false));
    event.AddCall(CallOn(b, EventArg{}, true));
    event.AddCall(CallOn(a, EventArg{}, true));
    int listened = 0;
    Connection listener = event.AddListener([&] { ++listened; });

    event.Invoke(7);
    EXPECT_EQ(a->got, (std::vector<std::string>{"fixed", "7"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"7"}));
    EXPECT_EQ(listened, 1);

    world.Destroy(bObject);
    // The Step lets the destruction go through before the event is invoked again.
    world.Step(0.02f);
    LogCapture log;
    // Without an argument the dynamic call on a logs "-", while the fixed call still passes its
    // own value. The dead target in between costs a warning, and the call after it and the
    // listener still run.
    event.Invoke();
    EXPECT_EQ(a->got, (std::vector<std::string>{"fixed", "7", "fixed", "-"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Counter.Add"));
    EXPECT_EQ(listened, 2);
}

// A call that rewires the event it runs in does not disturb the walk (the calls run are
// those wired when it began); the next invoke runs the new wiring. Invoking allocates
// nothing, however often (an event fired on every hit of a fight).
TEST(EditorEvent, ACallMayRewireItsEventAndInvokingAllocatesNothing) {
    World world;
    auto* a = world.CreateGameObject("A")->AddComponent<Counter>();
    auto* b = world.CreateGameObject("B")->AddComponent<Counter>();
    EditorEvent event;
    event.AddCall(EditorEvent::Call{a, "Counter.Rewire",
                                    [&](Object&, const EventArg&) {
                                        // This removes the very call that is running, so the walk
                                        // must not depend on the event's current list. The "old"
                                        // call behind it still runs in this invoke, and "new" has
                                        // to wait for the next one.
                                        event.Clear();
                                        event.AddCall(CallOn(b, std::string("new"), false));
                                    },
                                    EventArg{}, false});
    event.AddCall(CallOn(a, std::string("old"), false));
    event.Invoke();
    EXPECT_EQ(a->got, (std::vector<std::string>{"old"})) << "the walk ran the wiring it began with";
    event.Invoke();
    EXPECT_EQ(b->got, (std::vector<std::string>{"new"}));
    EXPECT_EQ(event.callCount(), 1u);

    EditorEvent counting;
    counting.AddCall(CallOn(a, EventArg{}, true));
    int heard = 0;
    Connection listener = counting.AddListener([&] { ++heard; });
    // The vector's own growth would count as allocations. It holds one entry by now and gains 100,
    // so room for 200 is enough, and the one-character "-" strings fit inside the string object in
    // the common standard libraries.
    a->got.reserve(200);
    const std::int64_t allocations = test::AllocationsOf([&] {
        for (int i = 0; i < 100; ++i) counting.Invoke(EventArg{});
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(heard, 100);
}

}  // namespace
}  // namespace duel
