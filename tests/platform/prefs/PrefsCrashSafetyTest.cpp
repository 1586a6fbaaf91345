#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <fstream>

namespace duel {
namespace {

void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A directory holding a saved store with level 3 and name "old"; the test then
// changes it to level 4 and name "new" in memory.
class PrefsCrashSafety : public ::testing::Test {
  protected:
    void SetUp() override {
        PrefsStore store(dir.path());
        store.SetInt("level", 3);
        store.SetString("name", "old");
        for (int i = 0; i < 200; ++i)
            store.SetInt("filler" + std::to_string(i), i);  // a file of many writes
        ASSERT_TRUE(store.Flush());
    }
    static void ChangeIt(PrefsStore& store) {
        store.SetInt("level", 4);
        store.SetString("name", "new");
    }
    void ExpectOldStoreWhole() {
        LogCapture log;
        PrefsStore reopened(dir.path());
        EXPECT_EQ(reopened.GetInt("level"), 3);
        EXPECT_EQ(reopened.GetString("name"), "old");
        EXPECT_EQ(reopened.Size(), 202u);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    }
    test::TempDir dir;
};

// Writes the first half of what it is given, then fails as a full disk does.
prefs_files::WriteFunction HalfThenDiskFull() {
    return [calls = 0](int fd, const void* data, std::size_t size) mutable -> ssize_t {
        if (calls++ == 0) return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
}

TEST_F(PrefsCrashSafety, AWriteFailingPartWayLeavesThePreviousFileWholeAndIsReported) {
    PrefsStore store(dir.path());
    ChangeIt(store);
    store.SetWriteFunctionForTesting(HalfThenDiskFull());
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "prefs.json").string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No space left on device"));
    }
    EXPECT_NE(store.LastError().find("prefs.json"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    EXPECT_EQ(store.GetInt("level"), 4);  // memory keeps the new values
    ExpectOldStoreWhole();

    // Once the disk has room again the same store saves what it holds.
    store.SetWriteFunctionForTesting(nullptr);
    ASSERT_TRUE(store.Flush()) << store.LastError();
    PrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("level"), 4);
    EXPECT_EQ(reopened.GetString("name"), "new");
}

TEST_F(PrefsCrashSafety, DyingInTheMiddleOfASaveLeavesThePreviousFileWhole) {
    // The child process writes part of the new store and dies on the spot, as on a
    // power cut or a kill; the parent then starts the game again.
    EXPECT_EXIT(
        {
            PrefsStore store(dir.path());
            ChangeIt(store);
            store.SetWriteFunctionForTesting(
                [](int fd, const void* data, std::size_t size) -> ssize_t {
                    (void)::write(fd, data, size / 3);
                    ::_exit(7);
                });
            store.Flush();
        },
        ::testing::ExitedWithCode(7), "");
    ASSERT_TRUE(
        std::filesystem::exists(dir / "prefs.json.tmp"));  // the crash left its partial file
    ExpectOldStoreWhole();

    PrefsStore store(dir.path());
    ChangeIt(store);
    ASSERT_TRUE(store.Flush()) << store.LastError();
    EXPECT_EQ(PrefsStore(dir.path()).GetString("name"), "new");
}

TEST_F(PrefsCrashSafety, AStrayTemporaryFileIsIgnored) {
    WriteFile(dir / "prefs.json.tmp", R"({"version":1,"entries":{"level":{"kind":"int","val)");
    ExpectOldStoreWhole();
    EXPECT_TRUE(
        std::filesystem::exists(dir / "prefs.json.tmp"));  // not taken for a corrupt store either

    // Without a main file, a complete-looking temporary file is still not trusted.
    test::TempDir fresh;
    WriteFile(fresh / "prefs.json.tmp",
              R"({"version":1,"entries":{"level":{"kind":"int","value":9}}})");
    LogCapture log;
    PrefsStore store(fresh.path());
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(PrefsCrashSafety, FlushingIntoAMissingDirectoryIsReportedWithTheFileName) {
    const auto missing = dir / "no" / "such" / "dir";
    PrefsStore store(missing);
    store.SetInt("level", 1);
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (missing / "prefs.json").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such file or directory"));
    EXPECT_FALSE(store.LastError().empty());
}

TEST_F(PrefsCrashSafety, AFlushWithNothingChangedDoesNotRewriteTheFile) {
    PrefsStore store(dir.path());
    int writes = 0;
    store.SetWriteFunctionForTesting([&](int fd, const void* data, std::size_t size) {
        ++writes;
        return ::write(fd, data, size);
    });
    store.SetInt("level", 3);  // the value it already holds
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(writes, 0);
    store.SetInt("level", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_GT(writes, 0);
    EXPECT_EQ(store.FlushCount(), 2u);
}

}  // namespace
}  // namespace duel
