#pragma once
// SaveFolderLock: one process at a time in a save folder. Two games writing the
// same saves would rename their files over each other's; the second one to come
// is refused instead.
//
// The lock is flock(2) on "<folder>/.duel-lock", held while the object lives (the
// kernel lets it go when the process dies, however it dies). The file holds the
// holder's process id, so that a refusal can name it, and is removed on release:
// a folder left by a clean run holds only the saves. Taking it checks that the
// file locked is still the one at that name, so a release racing a take never
// lets two holders in.

#include <filesystem>
#include <memory>
#include <string>

namespace duel {

class SaveFolderLock {
  public:
    static constexpr const char* kFileName = ".duel-lock";

    enum class Refusal { None, InUse, Failed };

    // Takes the folder's lock, making the folder when it is missing. Null when it
    // cannot: `refusal` says whether another process holds it (InUse) or the lock
    // could not be made at all (Failed), `error` names the folder and the reason.
    static std::unique_ptr<SaveFolderLock> Take(const std::filesystem::path& folder,
                                                Refusal& refusal, std::string& error);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    const std::filesystem::path& file() const { return file_; }

  private:
    SaveFolderLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}

    std::filesystem::path file_;
    int fd_;
};

}  // namespace duel
