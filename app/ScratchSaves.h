#pragma once
// ScratchSaves: a throwaway copy of a save folder, for a command that plays without
// being play: a screenshot's run buys upgrades, moves the level on and may leave a
// reward owed, none of which may reach the player's own saves. The saves' files (the
// folder's regular files, not its lock) are copied into a new folder under the
// system's temporary folder, which is removed with everything in it when this goes.

#include <filesystem>
#include <memory>
#include <string>

namespace duel::app {

class ScratchSaves {
  public:
    // Null, with `error` saying why, when the copy cannot be made.
    static std::unique_ptr<ScratchSaves> CopyOf(const std::filesystem::path& saves,
                                                std::string& error);
    ~ScratchSaves();
    ScratchSaves(const ScratchSaves&) = delete;
    ScratchSaves& operator=(const ScratchSaves&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit ScratchSaves(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace duel::app
