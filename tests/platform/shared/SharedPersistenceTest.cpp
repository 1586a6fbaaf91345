/*
 * Checks how a SharedVar is tied to a PrefsStore entry. MakePersistent reads the entry, or takes
 * the default when the key is absent or its entry is unusable; from then on SetValue writes to the
 * store and flushes it before listeners run. Tests about the file put two stores over one TempDir,
 * while the others use a store without a directory and look at its entries, kinds and flush count
 * directly. Where an entry or a write does not fit, the captured log or the resulting value shows
 * which rule was applied.
 */
#include "platform/shared/SharedVar.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace duel {
namespace {

// Each scalar kind written through a persistent var comes back after the game
// starts again: a new store over the same directory and a new var.
template <class T>
struct Kind;
// The lowest int has the sign bit set and needs all 32 bits, so a lost sign or a narrower type on
// the way to the file would show.
template <>
struct Kind<std::int32_t> {
    static std::int32_t Default() { return 1; }
    static std::int32_t Written() { return std::numeric_limits<std::int32_t>::min(); }
};
// 0.1f has no exact short binary form, and the tests compare with ==, so the stored form must give
// back the very same float.
template <>
struct Kind<float> {
    static float Default() { return 0.5f; }
    static float Written() { return 0.1f; }
};
// True differs from the default, so a write that never reached the file would read back as false.
template <>
struct Kind<bool> {
    static bool Default() { return false; }
    static bool Written() { return true; }
};
// The quotes and the three-byte UTF-8 character check that text which needs escaping, or is not
// ASCII, comes back byte for byte.
template <>
struct Kind<std::string> {
    static std::string Default() { return "none"; }
    static std::string Written() { return "skin \"gold\" \xe2\x98\x85"; }
};

template <class T>
class SharedPersistence : public ::testing::Test {};
using ScalarTypes = ::testing::Types<std::int32_t, float, bool, std::string>;
// Each TYPED_TEST below runs once per listed type, seen inside as TypeParam. A type added to the
// list also needs its own Kind specialisation, because the general template is only declared.
TYPED_TEST_SUITE(SharedPersistence, ScalarTypes);

TYPED_TEST(SharedPersistence, AWrittenValueSurvivesAReopenOfTheStore) {
    using T = TypeParam;
    test::TempDir dir;
    {
        // The store comes before the var, so it is destroyed after the var that is bound to it.
        PrefsStore store(dir.path());
        SharedVar<T> var("V", Kind<T>::Default());
        ASSERT_TRUE(var.MakePersistent(store, "key", Kind<T>::Default()));
        EXPECT_EQ(var.Value(), Kind<T>::Default());  // a fresh install reads the default
        var.SetValue(Kind<T>::Written());
    }
    PrefsStore store(dir.path());
    // Starts from the default again, so the written value can only have come from the file.
    SharedVar<T> var("V", Kind<T>::Default());
    ASSERT_TRUE(var.MakePersistent(store, "key", Kind<T>::Default()));
    EXPECT_EQ(var.Value(), Kind<T>::Written());
}

TYPED_TEST(SharedPersistence, EveryWriteIsFlushedSoAnotherReaderOfTheFileSeesIt) {
    using T = TypeParam;
    test::TempDir dir;
    PrefsStore store(dir.path());
    SharedVar<T> var("V", Kind<T>::Default());
    ASSERT_TRUE(var.MakePersistent(store, "key", Kind<T>::Default()));
    var.SetValue(Kind<T>::Written());  // no Flush() or Save() called by the test

    // The first store is still alive here, so the value cannot have been saved by its destructor;
    // SetValue itself must have put it in the file.
    PrefsStore fromDisk(dir.path());
    SharedVar<T> other("V", Kind<T>::Default());
    ASSERT_TRUE(other.MakePersistent(fromDisk, "key", Kind<T>::Default()));
    EXPECT_EQ(other.Value(), Kind<T>::Written());
}

TEST(SharedPersistenceEntries, EachKindIsStoredAsItsEntryKind) {
    PrefsStore store;
    SharedVar<std::int32_t> i("I", 0);
    SharedVar<float> f("F", 0);
    SharedVar<bool> yes("Yes", false);
    SharedVar<bool> no("No", true);
    SharedVar<std::string> s("S", "");
    ASSERT_TRUE(i.MakePersistent(store, "i", 0));
    ASSERT_TRUE(f.MakePersistent(store, "f", 0));
    ASSERT_TRUE(yes.MakePersistent(store, "yes", false));
    ASSERT_TRUE(no.MakePersistent(store, "no", true));
    ASSERT_TRUE(s.MakePersistent(store, "s", ""));
    EXPECT_EQ(store.Size(), 0u);  // making a var persistent writes nothing
    EXPECT_EQ(store.FlushCount(), 0u);

    i.SetValue(7);
    f.SetValue(-0.0f);
    yes.SetValue(true);
    no.SetValue(false);
    s.SetValue("x");
    EXPECT_EQ(store.FlushCount(), 5u);  // one flush per write
    EXPECT_EQ(store.KindOf("i"), PrefsStore::Kind::Int);
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_EQ(store.KindOf("f"), PrefsStore::Kind::Float);
    // -0.0f equals 0.0f under ==, so only the sign bit tells whether the exact value was kept.
    EXPECT_TRUE(std::signbit(store.GetFloat("f")));
    EXPECT_EQ(store.KindOf("yes"), PrefsStore::Kind::Int);
    EXPECT_EQ(store.GetInt("yes"), 1);
    // The fallback of 9 separates a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("no", 9), 0);
    EXPECT_EQ(store.KindOf("s"), PrefsStore::Kind::Text);
    EXPECT_EQ(store.GetString("s"), "x");
}

TEST(SharedPersistenceEntries, BoolReadsTrueOnlyForAStoredOne) {
    // One row gives the stored int, the default passed to MakePersistent and the value the var
    // must then hold.
    struct Case {
        std::optional<std::int32_t> stored;  // nothing: the key is absent
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {1, false, true},
        {0, true, false},
        {2, true, false},
        {-1, true, false},
        {std::numeric_limits<std::int32_t>::max(), true, false},
        {std::nullopt, true, true},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        PrefsStore store;
        if (c.stored) store.SetInt("flag", *c.stored);
        // Starts as the opposite of the expected value, so a bind that left the var alone would
        // fail. With 2 stored and a default of true the var also starts true, and must still read
        // false: an int other than 1 means false, not the default.
        SharedVar<bool> flag("Flag", !c.expected);
        ASSERT_TRUE(flag.MakePersistent(store, "flag", c.defaultValue));
        EXPECT_EQ(flag.Value(), c.expected)
            << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
}

TEST(SharedPersistenceEntries, AnEntryOfAnotherKindIsConvertedWhenExactElseTheDefault) {
    PrefsStore store;
    // The four mismatches part in two. 3.0 becomes the int 3 and 1.0 becomes true, as nothing is
    // lost; the text "250" is not parsed into a float and the int 4 is not turned into text, so
    // those take their defaults.
    store.SetFloat("level", 3.0f);
    store.SetString("coins", "250");
    store.SetFloat("flag", 1.0f);
    store.SetInt("name", 4);
    SharedVar<std::int32_t> level("Level", 0);
    SharedVar<float> coins("Coins", 0);
    SharedVar<bool> flag("Flag", false);
    SharedVar<std::string> name("Name", "");
    // Created before the binds because the warnings are logged while MakePersistent reads the
    // entries.
    LogCapture log;
    ASSERT_TRUE(level.MakePersistent(store, "level", 1));
    ASSERT_TRUE(coins.MakePersistent(store, "coins", 10.0f));
    ASSERT_TRUE(flag.MakePersistent(store, "flag", false));
    ASSERT_TRUE(name.MakePersistent(store, "name", "none"));
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(store.KindOf("level"), PrefsStore::Kind::Int);  // stored as read from now on
    EXPECT_EQ(coins.Value(), 10.0f);
    // The unusable entry is removed and the default is not written in its place; the key stays
    // absent until a later write.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(name.Value(), "none");
    // Each names its key: two conversions, two damaged entries.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    for (const char* key : {"'level'", "'coins'", "'flag'", "'name'"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key)) << key;
}

TEST(SharedPersistenceEntries, AStoredNumberOutsideTheRangeTakesTheDefault) {
    PrefsStore store;
    store.SetInt("level", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("coins", -5.0f);
    SharedVar<std::int32_t> level("Level", 0);
    SharedVar<float> coins("Coins", 0);
    LogCapture log;
    ASSERT_TRUE(level.MakePersistent(store, "level", 1, PrefsRange{1, 1000000}));
    // An empty second member leaves the range without an upper end, which the warning words as "at
    // least 0".
    ASSERT_TRUE(coins.MakePersistent(store, "coins", 0.0f, PrefsRange{0, {}}));
    // An unusable stored number gives the default and not the nearest end: 2147483647 turns into
    // 1, not 1000000. Writes through SetValue are treated differently and stop at the end they
    // pass.
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(coins.Value(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside 1 to 1000000"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside at least 0"));

    // A re-read is held to the range too; the ends themselves are in it.
    store.SetInt("level", 0);
    level.Load();
    EXPECT_EQ(level.Value(), 1);
    store.SetInt("level", 1000000);
    level.Load();
    EXPECT_EQ(level.Value(), 1000000);
}

// A write past the range would be refused as damage at the next start (the whole
// level number lost): the range's end is held and saved instead.
TEST(SharedPersistenceEntries, AWritePastTheRangeHoldsItsEnd) {
    test::TempDir dir;
    {
        PrefsStore store(dir.path());
        SharedVar<std::int32_t> level("Level", 0);
        ASSERT_TRUE(level.MakePersistent(store, "level", 1, PrefsRange{1, 1000000}));
        level.SetValue(1000001);
        EXPECT_EQ(level.Value(), 1000000);
        level.SetValue(-7);
        EXPECT_EQ(level.Value(), 1);
        // Leaves the upper end itself in the file, so the reopened store shows that an end counts
        // as inside the range and logs no warning.
        level.SetValue(1000000);
    }
    PrefsStore reopened(dir.path());
    SharedVar<std::int32_t> level("Level", 0);
    LogCapture log;
    ASSERT_TRUE(level.MakePersistent(reopened, "level", 1, PrefsRange{1, 1000000}));
    EXPECT_EQ(level.Value(), 1000000);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(SharedPersistenceEntries, ARangeTheDefaultLiesOutsideOrOnANonNumberIsRefused) {
    PrefsStore store;
    SharedVar<std::int32_t> level("Level", 0);
    SharedVar<bool> flag("Flag", false);
    // Three separate refusals: a default of 0 below the min of 1, a range whose min of 10 lies
    // above its max of 1, and a range on a bool, which is not a number here.
    EXPECT_FALSE(level.MakePersistent(store, "level", 0, PrefsRange{1, 10}));
    EXPECT_FALSE(level.MakePersistent(store, "level", 5, PrefsRange{10, 1}));
    EXPECT_FALSE(flag.MakePersistent(store, "flag", false, PrefsRange{0, 1}));
    EXPECT_FALSE(level.IsPersistent());
    EXPECT_FALSE(flag.IsPersistent());
    // A refused call leaves the var unbound, so it can still be bound afterwards. The default of
    // 10 equals the max and is accepted.
    EXPECT_TRUE(level.MakePersistent(store, "level", 10, PrefsRange{1, 10}));
}

TEST(SharedPersistenceEntries, SaveWritesTheCurrentValueAndLoadRereadsAndNotifies) {
    PrefsStore store;
    SharedVar<std::int32_t> coins("Coins", 0);
    ASSERT_TRUE(coins.MakePersistent(store, "coins", 5));
    // Empties the store so that the 5 found below must come from Save. The flush count of 1 shows
    // that this call does not flush.
    store.DeleteAll();
    coins.Save();
    EXPECT_EQ(store.GetInt("coins", -1), 5);
    EXPECT_EQ(store.FlushCount(), 1u);

    std::vector<std::int32_t> seen;
    Connection c = coins.OnChanged([&](const std::int32_t& v) { seen.push_back(v); });
    // Writing to the store directly does not reach the var; it holds 5 until Load reads the entry
    // again and notifies once with 40.
    store.SetInt("coins", 40);
    coins.Load();
    EXPECT_EQ(coins.Value(), 40);
    EXPECT_EQ(seen, std::vector<std::int32_t>{40});
}

TEST(SharedPersistenceEntries, TheStoreIsWrittenBeforeListenersRun) {
    PrefsStore store;
    SharedVar<std::int32_t> level("Level", 1);
    ASSERT_TRUE(level.MakePersistent(store, "level", 1));
    std::int32_t storedWhenNotified = 0;
    std::size_t flushesWhenNotified = 0;
    // Looks at the store from inside the notification. A listener that reads the entry itself must
    // find 4 there, already flushed, and not the previous value.
    Connection c = level.OnChanged([&](const std::int32_t&) {
        storedWhenNotified = store.GetInt("level");
        flushesWhenNotified = store.FlushCount();
    });
    level.SetValue(4);
    EXPECT_EQ(storedWhenNotified, 4);
    EXPECT_EQ(flushesWhenNotified, 1u);
}

TEST(SharedPersistenceEntries, BindingTwiceOrWithAnEmptyKeyIsRefused) {
    PrefsStore store;
    store.SetInt("a", 3);
    store.SetInt("b", 8);
    SharedVar<std::int32_t> v("V", 0);
    EXPECT_FALSE(v.MakePersistent(store, "", 0));
    EXPECT_FALSE(v.IsPersistent());
    ASSERT_TRUE(v.MakePersistent(store, "a", 0));
    // The refused second bind must not half apply: key "a" and its value 3 stay, and the 8 under
    // "b" is not read.
    EXPECT_FALSE(v.MakePersistent(store, "b", 0));
    EXPECT_EQ(v.PersistentKey(), "a");
    EXPECT_EQ(v.Value(), 3);
}

}  // namespace
}  // namespace duel
