/*
 * Checks that a save folder has one holder at a time. SaveFolderLock::Take gives back a lock
 * object on success; otherwise it gives null, with the reason in `refusal` and a message in
 * `error`. The folder stays held as long as that object lives, so the tests release it by
 * resetting the pointer or letting it go out of scope.
 */
#include "platform/prefs/SaveFolderLock.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace duel {
namespace {

using Refusal = SaveFolderLock::Refusal;

// `refusal` starts as Failed so that the check for None passes only if Take itself set it.
std::unique_ptr<SaveFolderLock> TakeExpectingSuccess(const std::filesystem::path& folder) {
    Refusal refusal = Refusal::Failed;
    std::string error;
    auto lock = SaveFolderLock::Take(folder, refusal, error);
    EXPECT_TRUE(lock) << error;
    EXPECT_EQ(refusal, Refusal::None);
    return lock;
}

// flock(2) locks belong to an open file, so a second take in this process is
// refused just as another process's would be.
TEST(SaveFolderLock, ASecondTakeIsRefusedUntilTheFirstIsReleased) {
    test::TempDir saves;
    auto first = TakeExpectingSuccess(saves.path());
    ASSERT_TRUE(first);

    // Starts as None, so InUse must come from the refused call.
    Refusal refusal = Refusal::None;
    std::string error;
    EXPECT_FALSE(SaveFolderLock::Take(saves.path(), refusal, error));
    EXPECT_EQ(refusal, Refusal::InUse);
    EXPECT_NE(error.find("'" + saves.path().string() + "' is in use"), std::string::npos) << error;
    // The message names the holder's process, which here is the test's own, since both takes
    // happen in it.
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    first.reset();
    // This lock is a temporary and is released at the end of the statement, before the folder is
    // removed.
    EXPECT_TRUE(TakeExpectingSuccess(saves.path()));
}

TEST(SaveFolderLock, AReleasedFolderHoldsNoLockFile) {
    test::TempDir saves;
    { auto lock = TakeExpectingSuccess(saves.path()); }
    EXPECT_TRUE(std::filesystem::is_empty(saves.path()));
}

// A process killed outright leaves its file behind, but not its lock.
TEST(SaveFolderLock, AFileLeftByADeadHolderDoesNotKeepTheFolder) {
    test::TempDir saves;
    // The leftover holds a process number, but no open file has a lock on it, so its presence
    // alone must not block the take.
    std::ofstream(saves / SaveFolderLock::kFileName) << "999999\n";
    EXPECT_TRUE(TakeExpectingSuccess(saves.path()));
}

TEST(SaveFolderLock, AMissingFolderIsMadeAndAnImpossibleOneIsNamed) {
    test::TempDir root;
    EXPECT_TRUE(TakeExpectingSuccess(root / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));

    // A regular file stands where a parent folder would be needed, so the path cannot be created.
    // That must give Failed, not InUse, and a message with the full path.
    std::ofstream(root / "file") << "x";
    Refusal refusal = Refusal::None;
    std::string error;
    EXPECT_FALSE(SaveFolderLock::Take(root / "file" / "saves", refusal, error));
    EXPECT_EQ(refusal, Refusal::Failed);
    EXPECT_NE(error.find((root / "file" / "saves").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace duel
