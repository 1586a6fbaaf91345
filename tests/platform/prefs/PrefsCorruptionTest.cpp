/*
 * Checks what opening a store does when the save in its folder cannot be used: damaged text, JSON
 * of the wrong shape, or something that is no regular file. The tests share one path: put
 * something at prefs.json in a temporary folder, open a PrefsStore on that folder, then look at
 * the store, the captured log and the files left behind. The log capture has to exist before the
 * store does, because the warning comes while the store is being constructed. One test calls
 * prefs_files::ReadWholeFile directly, to check its size limit.
 */
#include "platform/prefs/PrefsFiles.h"
#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace duel {
namespace {

// Binary mode keeps the bytes exactly as given, nul bytes included. The stream closes when the
// function returns, so the content is in the file before a test opens a store on it.
void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// directory_iterator gives entries in no set order, so the paths are sorted to make the result
// repeatable. Entries are listed without being opened, so a FIFO in the folder does not block
// here.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// One damaged save: `name` becomes the test's name, `bytes` the whole content of prefs.json, and
// `fault` a fragment that the warning must contain.
struct CorruptCase {
    const char* name;
    std::string bytes;
    const char* fault;  // part of the warning that says what was wrong
};

// A sound save, used as raw material for the truncated case. It must stand above kCases, since
// namespace-scope objects in one file are initialised in order and kCases reads it.
const std::string kGood =
    R"({"format":"duel-prefs","version":1,"entries":{"level":{"kind":"int","value":3},"name":{"kind":"text","value":"Ada"}}})";

// The rows run from text that does not parse, through a wrong document shape, to single bad
// entries. GarbageBytes passes its length, 11, because it starts with a nul that would otherwise
// end the string at once. The number rows sit just past a limit: 2147483648 is one more than the
// largest 32-bit integer, and 1e39 is above the largest float, about 3.4e38. Where `fault` is a
// path such as /entries/level, the warning must say which part of the document was wrong.
const std::vector<CorruptCase> kCases = {
    {"GarbageBytes", std::string("\x00\xff\x13garbage\x7f", 11), "not valid JSON"},
    {"Empty", "", "not valid JSON"},
    {"TruncatedJson", kGood.substr(0, kGood.size() / 2), "not valid JSON"},
    {"NotAnObject", "[1,2,3]", "not a JSON object"},
    {"NoVersion", R"({"entries":{}})", "/version"},
    {"FutureVersion", R"({"version":2,"entries":{}})", "unsupported format version 2"},
    {"NoEntries", R"({"version":1})", "/entries"},
    {"EntriesNotAnObject", R"({"version":1,"entries":[]})", "/entries"},
    {"EntryNotAnObject", R"({"version":1,"entries":{"level":3}})", "/entries/level"},
    {"UnknownEntryKind", R"({"version":1,"entries":{"level":{"kind":"double","value":3}}})",
     "unknown entry kind"},
    {"IntHoldingText", R"({"version":1,"entries":{"level":{"kind":"int","value":"3"}}})",
     "not a 32-bit integer"},
    {"IntHoldingFraction", R"({"version":1,"entries":{"level":{"kind":"int","value":3.5}}})",
     "not a 32-bit integer"},
    {"IntOutOfRange", R"({"version":1,"entries":{"level":{"kind":"int","value":2147483648}}})",
     "not a 32-bit integer"},
    {"FloatHoldingText", R"({"version":1,"entries":{"v":{"kind":"float","value":"half"}}})",
     "not a float"},
    {"FloatOutOfRange", R"({"version":1,"entries":{"v":{"kind":"float","value":1e39}}})",
     "not a float"},
    {"TextHoldingNumber", R"({"version":1,"entries":{"name":{"kind":"text","value":5}}})",
     "not a text"},
    // Printed into a message, or by the library at all, this overflowed the stack.
    {"NestedSixtyThousandDeep",
     R"({"version":1,"entries":{"level":{"kind":"int","value":)" + std::string(60000, '[') +
         std::string(60000, ']') + "}}}",
     "nests deeper than 256 levels"},
    {"LongValueInAMessage",
     R"({"version":1,"entries":{"name":{"kind":"text","value":[")" + std::string(5000, 'x') +
         R"("]}}})",
     "value [\"xxxxxxxx"},
};

class PrefsCorruption : public ::testing::TestWithParam<CorruptCase> {};

// Runs once for each row of kCases. The damaged file must survive byte for byte under another
// name, and the store must stay usable.
TEST_P(PrefsCorruption, TheFileIsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
    const CorruptCase& c = GetParam();
    test::TempDir dir;
    const auto file = dir / "prefs.json";
    WriteFile(file, c.bytes);

    LogCapture log;
    PrefsStore store(dir.path());

    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    const auto files = FilesIn(dir.path());
    // Asserted rather than expected, because files[0] is read next. A count of one also shows that
    // opening the store did not write a new prefs.json.
    ASSERT_EQ(files.size(), 1u);
    const auto& aside = files[0];
    EXPECT_EQ(ReadFile(aside), c.bytes);
    // Exactly one warning, naming both the old path and the new one, so that a player's save can
    // be found again from the log.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, aside.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.fault)) << log.records()[0].message;

    // The store works normally afterwards and saves a fresh file.
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Flush());
    // A second store on the same folder reads from disk, so this proves the value was saved and
    // not just held in memory.
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("level"), 1);
    // Compared again after the flush: saving the fresh file must leave the one moved aside
    // untouched.
    EXPECT_EQ(ReadFile(aside), c.bytes);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique, so a new row in kCases needs a `name` of that form.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsCorruption, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Three damaged saves are opened one after the other, and each store is closed before the next
// file is written. If two of them were moved to the same name, one content would be missing at the
// end.
TEST(PrefsCorruptionNames, ASecondCorruptFileNeverReplacesTheFirstMovedAside) {
    test::TempDir dir;
    WriteFile(dir / "prefs.json", "first");
    { PrefsStore store(dir.path()); }
    WriteFile(dir / "prefs.json", "second");  // within the same second: same time stamp
    { PrefsStore store(dir.path()); }
    WriteFile(dir / "prefs.json", "third");
    { PrefsStore store(dir.path()); }

    std::vector<std::string> contents;
    for (const auto& f : FilesIn(dir.path())) contents.push_back(ReadFile(f));
    // Sorted by content, since the test does not rely on which name each file was given.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

// Anything but a regular file in the save's place is never waited on (a FIFO with no
// writer) or read without end (a link to /dev/zero): it is moved aside like damage.
TEST(PrefsCorruptionNames, WhatIsNoRegularFileIsMovedAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Each `make` puts its object exactly where the save belongs. Opening the FIFO to read would
    // block for want of a writer, and reading /dev/zero would never reach an end, so a store that
    // tried either would hang this test.
    const Case cases[] = {
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.make(dir / "prefs.json");
        LogCapture log;
        PrefsStore store(dir.path());
        EXPECT_EQ(store.Size(), 0u);
        // symlink_status looks at the link itself instead of following it to /dev/zero, so this
        // asks whether the name prefs.json is gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.json")));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is not a regular file"));
        EXPECT_EQ(FilesIn(dir.path()).size(), 1u) << "kept aside, not deleted";
    }
}

// The limit is inclusive: 40000 bytes are refused under a limit of 30000 but read in full under a
// limit of exactly 40000.
TEST(PrefsCorruptionNames, AFileBeyondTheSizeLimitIsNotRead) {
    test::TempDir dir;
    WriteFile(dir / "prefs.json", std::string(40000, ' '));
    std::string text, error;
    EXPECT_EQ(prefs_files::ReadWholeFile(dir / "prefs.json", text, error, 30000),
              prefs_files::ReadStatus::Failed);
    EXPECT_EQ(error, "it is larger than 30000 bytes");
    EXPECT_EQ(prefs_files::ReadWholeFile(dir / "prefs.json", text, error, 40000),
              prefs_files::ReadStatus::Ok);
    EXPECT_EQ(text.size(), 40000u);
}

}  // namespace
}  // namespace duel
