/*
 * Checks the lifetime rules of signal callbacks: a callback lasts as long as its Connection, may
 * be added or removed while the signal is emitting, and its Connection may outlive the signal.
 */
#include "platform/base/Signal.h"

#include <gtest/gtest.h>

#include <optional>

namespace duel {
namespace {

TEST(Signal, ConnectionScopesTheCallback) {
    Signal<int> signal;
    int sum = 0;
    {
        Connection c = signal.Connect([&](int v) { sum += v; });
        signal.Emit(2);
    }
    signal.Emit(5);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(signal.Empty());
}

TEST(Signal, ChangesDuringEmitTakeEffectSafely) {
    Signal<> signal;
    std::vector<int> calls;
    std::optional<Connection> second;
    std::vector<Connection> added;
    Connection first = signal.Connect([&] {
        calls.push_back(1);
        second.reset();  // disconnects a later slot during the emit
        // The new connections are stored because a dropped one would disconnect its slot at once.
        for (int i = 0; i < 64; ++i) added.push_back(signal.Connect([&] { calls.push_back(3); }));
    });
    second.emplace(signal.Connect([&] { calls.push_back(2); }));
    signal.Emit();
    EXPECT_EQ(calls, std::vector<int>{1});  // neither the removed nor the new slots ran
    calls.clear();
    // Without this, the next emit would log another 1 and connect 64 more slots.
    first.Disconnect();
    signal.Emit();
    EXPECT_EQ(calls.size(), 64u);
}

TEST(Signal, ConnectionMayOutliveSignal) {
    Connection c;
    {
        Signal<> signal;
        c = signal.Connect([] {});
    }
    // Disconnecting must not reach into the signal, which is already destroyed here.
    c.Disconnect();
    EXPECT_FALSE(c.Connected());
}

}  // namespace
}  // namespace duel
