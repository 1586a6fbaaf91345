/*
 * Covers the ordinary life of a store: set values, flush them, open the folder again and compare.
 * A store built with a directory keeps its entries in prefs.json there, while one built without
 * arguments lives in memory only. Changes reach the disk through Flush, so a test that checks
 * persistence flushes first and then reads through a second PrefsStore, or parses the file itself.
 * The plain getters never convert: a missing key or an entry of another kind gives the caller's
 * default.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace duel {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Picks values that a careless text format would lose: both ends of the int range, the smallest
// and largest floats, infinities, quotes, multi-byte characters and a nul inside a text.
TEST(PrefsStore, EachKindRoundTripsThroughAFlushAndAReopen) {
    test::TempDir dir;
    const std::vector<std::int32_t> ints = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       16777217.0f,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // The last text passes its length, 10, because a plain literal would be cut at the nul after
    // three characters.
    const std::vector<std::string> texts = {"", "plain", "quote \" backslash \\ newline \n tab \t",
                                            "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xab",
                                            std::string("nul\0inside", 10)};
    {
        PrefsStore store(dir.path());
        for (std::size_t i = 0; i < ints.size(); ++i)
            store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < texts.size(); ++i)
            store.SetString("text" + std::to_string(i), texts[i]);
        // NaN is kept out of the list because its bits are not compared; it only has to come back
        // as some NaN.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // Slash and tilde have a special meaning in JSON Pointer paths and the quote has one in
        // JSON, so this key shows that keys are stored literally.
        store.SetString("key with / and ~ and \"", "odd key");
        ASSERT_TRUE(store.Flush()) << store.LastError();
    }
    PrefsStore reopened(dir.path());
    // The defaults 7, 7.0f and "?" are not among the stored values, so an entry that was lost
    // cannot pass as one that was read.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(reopened.GetInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float got = reopened.GetFloat("float" + std::to_string(i), 7.0f);
        // Compares bits, because == treats -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(reopened.GetString("text" + std::to_string(i), "?"), texts[i]);
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 7.0f)));
    EXPECT_EQ(reopened.GetString("key with / and ~ and \""), "odd key");
    // Five ints, nine floats and five texts, plus the NaN and the odd key, make 21 entries.
    EXPECT_EQ(reopened.Size(), ints.size() + floats.size() + texts.size() + 2);
}

// The first block deletes one key after it was already on disk, the second deletes what is left.
// Both must be saved: if emptying the store did not count as a change, the last reopening would
// still find "b".
TEST(PrefsStore, DeletionsArePersistedByTheNextFlush) {
    test::TempDir dir;
    {
        PrefsStore store(dir.path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("a");
        ASSERT_TRUE(store.Flush());
    }
    {
        PrefsStore store(dir.path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        EXPECT_EQ(store.Size(), 0u);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(PrefsStore(dir.path()).Size(), 0u);
}

// Each default differs from the stored value, so a getter that converted would be caught: the int
// 5 must not come back as 5.0, nor the text "12" as 12.
TEST(PrefsStore, GettingAKeyAsAnotherKindGivesTheDefault) {
    PrefsStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "def"), "def");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "def"), "def");
    EXPECT_EQ(store.GetInt("s", -1), -1);  // a text of digits is not an integer entry
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_TRUE(store.HasKey("i"));
    EXPECT_EQ(store.GetInt("missing", 9), 9);

    // A Set of another kind replaces the entry and its kind.
    store.SetFloat("i", 0.5f);
    // The new kind takes over completely, so the old int cannot be reached any more under the same
    // key.
    EXPECT_EQ(store.KindOf("i"), PrefsStore::Kind::Float);
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetFloat("i"), 0.5f);
}

TEST(PrefsStore, TheFileIsAReadableVersionedDocumentThatKeepsEachKind) {
    test::TempDir dir;
    PrefsStore store(dir.path());
    store.SetInt("level", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Ada");
    store.SetFloat("whole", 2.0f);  // a float that looks like an integer must stay a float
    ASSERT_TRUE(store.Flush());

    // Parses the file without the store's own loader, so a mistake made the same way in saving and
    // loading would still show.
    const auto doc = nlohmann::json::parse(ReadFile(dir / "prefs.json"));
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["entries"]["level"], (nlohmann::json{{"kind", "int"}, {"value", 3}}));
    // 0.5 has an exact binary form, so comparing it with == is sound; a value such as 0.1f would
    // not equal the double 0.1.
    EXPECT_EQ(doc["entries"]["volume"], (nlohmann::json{{"kind", "float"}, {"value", 0.5}}));
    EXPECT_EQ(doc["entries"]["name"], (nlohmann::json{{"kind", "text"}, {"value", "Ada"}}));
    PrefsStore reopened(dir.path());
    // The kind comes from the stored tag and not from how the number looks, so 2.0 does not turn
    // into an int on loading.
    EXPECT_EQ(reopened.KindOf("whole"), PrefsStore::Kind::Float);
    EXPECT_EQ(reopened.GetInt("whole", -1), -1);
}

// A flush succeeds and is counted even with no file to write. The second call counts too, although
// nothing changed in between.
TEST(PrefsStore, InMemoryStoreCountsFlushesAndWritesNothing) {
    PrefsStore store;
    EXPECT_TRUE(store.InMemory());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushCount(), 2u);
    EXPECT_EQ(store.GetInt("a"), 1);
}

// A folder without a save is the normal first start, not damage. Flushing with nothing set
// succeeds and creates no file, so a later start looks just as fresh.
TEST(PrefsStore, AFreshInstallStartsEmptyWithoutWarnings) {
    test::TempDir dir;
    LogCapture log;
    PrefsStore store(dir.path());
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(log.records().empty());
    EXPECT_TRUE(store.Flush());  // nothing to save yet
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

}  // namespace
}  // namespace duel
