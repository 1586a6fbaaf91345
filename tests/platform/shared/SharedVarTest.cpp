/*
 * Checks the in-memory behaviour of SharedVar, SharedRef and SharedList, with no store involved. A
 * write stores the new value first and then runs the listeners within the same call, in the order
 * they were connected. A listener stays attached for as long as the Connection returned for it
 * exists. SharedRef puts a plain constant or a shared var behind one interface, and SharedList
 * notifies only when its contents change.
 */
#include "platform/shared/SharedList.h"
#include "platform/shared/SharedRef.h"
#include "platform/shared/SharedVar.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace duel {
namespace {

// The defaulted comparison is what lets EXPECT_EQ compare whole records, also inside vectors.
struct Reward {
    std::string currency;
    float amount = 0;
    bool operator==(const Reward&) const = default;
};

TEST(SharedVar, ListenersGetEveryWriteInConnectionOrder) {
    SharedVar<std::int32_t> level("CurrentLevel", 1);
    std::vector<std::string> calls;
    // The connections are kept in named variables because destroying one detaches its listener; a
    // discarded result would never be called.
    Connection a =
        level.OnChanged([&](const std::int32_t& v) { calls.push_back("a" + std::to_string(v)); });
    // This kind of listener gets no argument and reads the var instead. Recording "any2" shows
    // that the new value is already in place when listeners run.
    Connection b =
        level.OnChangedAny([&] { calls.push_back("any" + std::to_string(level.Value())); });
    Connection c =
        level.OnChanged([&](const std::int32_t& v) { calls.push_back("c" + std::to_string(v)); });

    level.SetValue(2);
    level.SetValue(2);  // an equal write notifies too
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "any2", "c2", "a2", "any2", "c2"}));
    EXPECT_EQ(level.Value(), 2);
}

TEST(SharedVar, ADestroyedConnectionStopsItsListener) {
    SharedVar<float> health("Health", 100.0f);
    std::vector<float> seen;
    // Held in optionals so that the test can destroy each connection at a chosen moment, between
    // two writes.
    std::optional<Connection> typed;
    std::optional<Connection> untyped;
    int any = 0;
    typed.emplace(health.OnChanged([&](const float& v) { seen.push_back(v); }));
    untyped.emplace(health.OnChangedAny([&] { ++any; }));
    health.SetValue(90.0f);
    typed.reset();
    untyped.reset();
    health.SetValue(80.0f);
    EXPECT_EQ(seen, std::vector<float>{90.0f});
    EXPECT_EQ(any, 1);
}

TEST(SharedVar, ResetWritesTheInitialValueAsANormalWrite) {
    SharedVar<std::string> name("PlayerName", "Ada");
    name.SetValue("Bob");
    std::vector<std::string> seen;
    // Connected after the write of "Bob", so the one value seen comes from the reset.
    Connection c = name.OnChanged([&](const std::string& v) { seen.push_back(v); });
    name.ResetToInitial();
    EXPECT_EQ(name.Value(), "Ada");
    EXPECT_EQ(seen, std::vector<std::string>{"Ada"});
}

TEST(SharedVar, HoldsRecordsAndUpdatesThemThroughOneWrite) {
    SharedVar<Reward> reward("EndOfLevelReward", Reward{"coins", 10});
    std::vector<Reward> seen;
    Connection c = reward.OnChanged([&](const Reward& r) { seen.push_back(r); });
    // The function edits the record and listeners hear of it once, with the finished result: 10 +
    // 5 gives a single record of 15.
    reward.Update([](Reward& r) { r.amount += 5; });
    EXPECT_EQ(reward.Value(), (Reward{"coins", 15}));
    EXPECT_EQ(seen, std::vector<Reward>{(Reward{"coins", 15})});
    EXPECT_EQ(reward.Kind(), SharedKind::Record);
    EXPECT_FALSE(reward.IsPersistent());
    EXPECT_EQ(std::any_cast<Reward>(reward.ValueAsAny()).amount, 15.0f);
}

TEST(SharedVar, AListenerMayWriteTheVarAgain) {
    SharedVar<std::int32_t> v("Clamped", 0);
    // Writing 15 calls this listener first, which writes 10. That nested write calls it again, but
    // 10 > 10 is false, so the recursion ends there. A listener that wrote without such a
    // condition would never stop, because equal writes notify too.
    Connection clamp = v.OnChanged([&](const std::int32_t& x) {
        if (x > 10) v.SetValue(10);
    });
    std::vector<std::int32_t> seen;
    Connection watch = v.OnChanged([&](const std::int32_t& x) { seen.push_back(x); });
    v.SetValue(15);
    EXPECT_EQ(v.Value(), 10);
    // The nested write told everyone 10; the outer one then goes on with the newer value.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{10, 10}));
}

TEST(SharedRef, AConstantIsReadAndWrittenWithoutNotifications) {
    SharedRef<float> amount(10.0f);
    EXPECT_FALSE(amount.HoldsVar());
    EXPECT_EQ(amount.Var(), nullptr);
    // The caller gets an unconnected Connection and no error, so code holding a SharedRef can
    // subscribe without asking what is behind it.
    Connection c = amount.OnChanged([](const float&) { FAIL() << "a constant has no listeners"; });
    EXPECT_FALSE(c.Connected());
    amount.SetValue(12.5f);
    EXPECT_EQ(amount.Value(), 12.5f);

    SharedRef<std::string> defaulted;
    EXPECT_EQ(defaulted.Value(), "");
}

TEST(SharedRef, AVarIsReadAndWrittenThroughAndListenersForwarded) {
    SharedVar<bool> flag("IsOnAdsOnboarding", false);
    SharedRef<bool> writer(flag);
    // Const covers the reference and not the var: the reader can still subscribe and sees what the
    // writer sets.
    const SharedRef<bool> reader = writer;  // a copy shares the var
    std::vector<bool> seen;
    Connection c = reader.OnChanged([&](const bool& v) { seen.push_back(v); });
    int any = 0;
    Connection d = reader.OnChangedAny([&] { ++any; });
    EXPECT_TRUE(c.Connected());

    writer.SetValue(true);
    EXPECT_TRUE(flag.Value());
    EXPECT_TRUE(reader.Value());
    flag.SetValue(false);
    EXPECT_FALSE(reader.Value());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(any, 2);
    EXPECT_EQ(reader.Var(), &flag);

    // Replacing the field with a constant detaches it from the var.
    writer = SharedRef<bool>(true);
    writer.SetValue(false);
    // The flag was false already, so its value alone proves little. An equal write would still
    // have notified, so the unchanged count of 2 is what shows that the write did not reach it.
    EXPECT_TRUE(writer.Value() == false && flag.Value() == false && seen.size() == 2u);
}

TEST(SharedList, AddRemoveClearAndTheirNotifications) {
    SharedList<std::string> list("Powerups");
    int changes = 0;
    Connection c = list.OnChanged([&] { ++changes; });

    list.Add("fire");
    list.Add("frozen");
    list.Add("fire");  // duplicates are kept
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list[1], "frozen");
    EXPECT_EQ(list.IndexOf("fire"), 0u);
    EXPECT_TRUE(list.Contains("frozen"));
    EXPECT_FALSE(list.Contains("needle"));
    EXPECT_EQ(changes, 3);

    // Takes out one match only and keeps the order of the rest, so the later "fire" remains after
    // "frozen".
    EXPECT_TRUE(list.Remove("fire"));  // the first one
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"frozen", "fire"}));
    EXPECT_FALSE(list.Remove("needle"));
    EXPECT_EQ(changes, 4);

    // Two items are left, so index 2 is the first one past the end.
    EXPECT_THROW(list.At(2), std::out_of_range);
    list.Clear();
    list.Clear();  // already empty: no change
    EXPECT_EQ(list.Count(), 0u);
    // Three adds, one successful remove and the first clear; the failed remove and the clear of an
    // empty list add nothing.
    EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace duel
