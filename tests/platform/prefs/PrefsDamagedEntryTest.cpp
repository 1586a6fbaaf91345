// The store's checked reads: an entry that converts exactly is converted in place; one
// of the wrong kind, not finite or out of range is damage, and the file is kept aside.

#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace duel {
namespace {

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Picks files by the prefix of a save moved aside, because after a flush the folder also holds a
// new prefs.json that must not be counted.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().starts_with("prefs.json.corrupt-"))
            files.push_back(e.path());
    }
    return files;
}

// A save holding `entry` under "key" beside a sound entry "other".
std::string SaveWith(const std::string& entry) {
    // `entry` is pasted in as raw JSON, so it must be a complete object such as
    // {"kind":"int","value":7}. The two closing braces end "entries" and the document.
    return R"({"version":1,"entries":{"other":{"kind":"int","value":9},"key":)" + entry + "}}";
}

// Which of the store's checked reads a case goes through; ReadAs turns it into the call.
enum class Read { Int, Float, Text };
// AsStored means the value comes back with nothing logged. Converted means one warning and no file
// kept aside. Damaged means one warning, no value, the entry dropped and the file kept aside.
enum class Outcome { AsStored, Converted, Damaged };

// One stored entry, the read applied to it and what must follow. The kind held by `value` matters
// as well as its number, because the expected kind after a conversion is taken from it.
struct Case {
    const char* name;
    const char* entry;
    Read read;
    PrefsRange range;
    Outcome outcome;
    PrefsValue value;     // what the read gives, unless damaged
    const char* warning;  // part of the warning, when there is one
};

// A double holds 2147483647 exactly, so the bound stays the true limit. A float would round it up
// to 2147483648.
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
// Both ends are set, so a read can fail below 1 or above 1000000.
const PrefsRange kLevels{1, 1000000};
// No bounds at all: a case that is damaged under this range fails for its kind or its value, not
// for its limits.
const PrefsRange kOpen{};

// A conversion must be exact. The float 3.0 reads as the int 3, but 3.5 has no int, and 16777217
// is 2^24 + 1, which a float would round to 16777216, so it counts as damage instead of changing
// silently. Converting does not get round the range: 0.0 is a whole number, yet 0 lies below 1 and
// is refused, and the warning quotes the stored float. A row with outcome Damaged has 0 as its
// `value`, which is not compared.
const Case kCases[] = {
    {"IntInRange", R"({"kind":"int","value":7})", Read::Int, kLevels, Outcome::AsStored, 7, ""},
    {"WholeFloatForInt", R"({"kind":"float","value":3.0})", Read::Int, kLevels, Outcome::Converted,
     3, "holds the float 3; read as the int 3"},
    {"FractionForInt", R"({"kind":"float","value":3.5})", Read::Int, kOpen, Outcome::Damaged, 0,
     "holds the float 3.5, not an int"},
    {"FloatBeyondIntForInt", R"({"kind":"float","value":3e9})", Read::Int, kOpen, Outcome::Damaged,
     0, "not an int"},
    {"TextForInt", R"({"kind":"text","value":"7"})", Read::Int, kLevels, Outcome::Damaged, 0,
     "holds the text \"7\", not an int"},
    {"IntAboveRange", R"({"kind":"int","value":2147483647})", Read::Int, kLevels, Outcome::Damaged,
     0, "holds the int 2147483647, outside 1 to 1000000"},
    {"IntBelowRange", R"({"kind":"int","value":-2147483648})", Read::Int, kLevels, Outcome::Damaged,
     0, "outside 1 to 1000000"},
    {"ConvertedButBelowRange", R"({"kind":"float","value":0.0})", Read::Int, kLevels,
     Outcome::Damaged, 0, "holds the float 0, outside 1 to 1000000"},
    {"IntAtTheEndOfAnOpenRange", R"({"kind":"int","value":2147483647})", Read::Int,
     PrefsRange{0, kIntMax}, Outcome::AsStored, std::numeric_limits<std::int32_t>::max(), ""},
    {"IntForFloat", R"({"kind":"int","value":40})", Read::Float, kOpen, Outcome::Converted, 40.0f,
     "holds the int 40; read as the float 40"},
    {"IntNoFloatHoldsForFloat", R"({"kind":"int","value":16777217})", Read::Float, kOpen,
     Outcome::Damaged, 0, "holds the int 16777217, not a float"},
    {"TextForFloat", R"({"kind":"text","value":"250"})", Read::Float, kOpen, Outcome::Damaged, 0,
     "not a float"},
    {"NaN", R"({"kind":"float","value":"nan"})", Read::Float, kOpen, Outcome::Damaged, 0,
     "not a finite number"},
    {"Infinity", R"({"kind":"float","value":"inf"})", Read::Float, kOpen, Outcome::Damaged, 0,
     "holds the float inf, not a finite number"},
    {"NegativeInfinity", R"({"kind":"float","value":"-inf"})", Read::Float, kOpen, Outcome::Damaged,
     0, "holds the float -inf, not a finite number"},
    {"FloatBelowRange", R"({"kind":"float","value":-0.5})", Read::Float, PrefsRange{0, {}},
     Outcome::Damaged, 0, "outside at least 0"},
    {"IntForText", R"({"kind":"int","value":5})", Read::Text, kOpen, Outcome::Damaged, 0,
     "holds the int 5, not a text"},
};

// Brings the three typed reads to one result type so that a single test body can check them all. A
// read that gives nothing leaves the switch and ends as nullopt. The range is not used for texts,
// as ReadString takes only the key.
std::optional<PrefsValue> ReadAs(PrefsStore& store, const Case& c) {
    switch (c.read) {
        case Read::Int:
            if (auto v = store.ReadInt("key", c.range)) return PrefsValue(*v);
            break;
        case Read::Float:
            if (auto v = store.ReadFloat("key", c.range)) return PrefsValue(*v);
            break;
        case Read::Text:
            if (auto v = store.ReadString("key")) return PrefsValue(*v);
            break;
    }
    return std::nullopt;
}

class PrefsDamagedEntry : public ::testing::TestWithParam<Case> {};

// Each case goes through the same opening and read, then down one of three branches by its
// outcome. The first two return early, so what follows them applies to damage alone.
TEST_P(PrefsDamagedEntry, IsTakenConvertedOrKeptAsideWithAWarning) {
    const Case& c = GetParam();
    test::TempDir dir;
    const auto file = dir / "prefs.json";
    const std::string bytes = SaveWith(c.entry);
    WriteFile(file, bytes);

    // Set up before the store so that the counts below cover both loading the file and the checked
    // read.
    LogCapture log;
    PrefsStore store(dir.path());
    const std::optional<PrefsValue> read = ReadAs(store, c);

    if (c.outcome == Outcome::AsStored) {
        ASSERT_TRUE(read);
        EXPECT_TRUE(SamePrefsValue(*read, c.value));
        EXPECT_EQ(log.records().size(), 0u);
        EXPECT_TRUE(AsideFiles(dir.path()).empty());
        return;
    }
    // Asserted, since records()[0] is read next. Converted and damaged entries both reach this
    // point and must log one warning that names the file and the key.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const std::string& warning = log.records()[0].message;
    EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
    EXPECT_NE(warning.find("entry 'key'"), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;

    if (c.outcome == Outcome::Converted) {
        ASSERT_TRUE(read);
        EXPECT_TRUE(SamePrefsValue(*read, c.value));
        EXPECT_TRUE(AsideFiles(dir.path()).empty()) << "a value that converts is no damage";
        // The next save stores it in the kind it is read as.
        ASSERT_TRUE(store.Flush());
        // The reopened store reads the kind from disk while `store` has it in memory, so a
        // conversion that was never written back would show here.
        EXPECT_EQ(PrefsStore(dir.path()).KindOf("key"), store.KindOf("key"));
        // Casting the index to a Kind works only while the enumerators of Kind stand in the same
        // order as the alternatives of PrefsValue.
        EXPECT_EQ(store.KindOf("key"), static_cast<PrefsStore::Kind>(c.value.index()));
        return;
    }
    // From here on the entry was damaged: the read gave nothing, and the original bytes must be
    // found in exactly one file, which the warning names.
    EXPECT_FALSE(read);
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes) << "the damaged save is kept whole";
    EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;
    // The damaged entry is gone; the sound one stays, and is what the next save writes.
    EXPECT_FALSE(store.HasKey("key"));
    EXPECT_EQ(store.GetInt("other"), 9);
    // Saving after damage must write only the sound entry and must not touch the copy kept aside,
    // which is why the bytes are compared again at the end.
    ASSERT_TRUE(store.Flush());
    PrefsStore reopened(dir.path());
    EXPECT_FALSE(reopened.HasKey("key"));
    EXPECT_EQ(reopened.GetInt("other"), 9);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDamagedEntry, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Entry "a" is a text read as an int and "b" is a NaN. The first bad read moves the file aside;
// the second finds that already done, so there is still one file, and its warning names the same
// path. Two warnings in all also show that loading logged none, as the damage is noticed only when
// an entry is read.
TEST(PrefsDamagedEntries, SeveralInOneFileKeepItAsideOnceAndEachIsNamed) {
    test::TempDir dir;
    const std::string bytes =
        R"({"version":1,"entries":{"a":{"kind":"text","value":"x"},"b":{"kind":"float","value":"nan"}}})";
    WriteFile(dir / "prefs.json", bytes);
    LogCapture log;
    PrefsStore store(dir.path());
    EXPECT_FALSE(store.ReadInt("a"));
    EXPECT_FALSE(store.ReadFloat("b"));
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
    ASSERT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_NE(log.records()[0].message.find("entry 'a'"), std::string::npos);
    EXPECT_NE(log.records()[1].message.find("entry 'b'"), std::string::npos);
    EXPECT_NE(log.records()[1].message.find(aside[0].string()), std::string::npos);
}

// Damage in what the game set itself, with no file behind it (a fresh install, a store in
// memory), has nothing to keep aside; it must not stop the store from saving.
TEST(PrefsDamagedEntries, WithoutAFileNothingIsKeptAsideAndSavingGoesOn) {
    // The same steps run on a store with an empty folder and on one with no folder. The range
    // starts at 0, so the -1 just set is refused with a warning but without an error. Setting 2
    // afterwards must work and flush as usual.
    test::TempDir dir;
    PrefsStore onDisk(dir.path());
    PrefsStore inMemory;
    for (PrefsStore* store : {&onDisk, &inMemory}) {
        // A new capture for each store, so that each count starts from zero.
        LogCapture log;
        store->SetInt("count", -1);
        EXPECT_FALSE(store->ReadInt("count", PrefsRange{0, {}}));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 'count'"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        store->SetInt("count", 2);
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    // Only the store with a folder can be reopened; it must hold the later value, 2.
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("count"), 2);
}

}  // namespace
}  // namespace duel
