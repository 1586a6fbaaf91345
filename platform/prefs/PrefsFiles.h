#pragma once
// File operations behind PrefsStore (internal to the prefs module; POSIX).

#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duel::prefs_files {

// Same contract as POSIX write(2): bytes written, or -1 with errno set.
using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// The temporary file a save writes before it replaces `path`.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

enum class ReadStatus { Ok, Missing, Failed };

// The largest save file read: far above any store the game writes (a few kilobytes).
inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

// Reads the whole file into `out`; on Failed, `error` says why. Only a regular file of at
// most `maxBytes` is read: anything else in its place (a FIFO, a device, a huge file) is
// Failed, never waited on or read without end.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error,
                         std::size_t maxBytes = kMaxFileBytes);

// Replaces `path` with `data` so that a crash at any moment leaves either the old
// or the new file whole: write TempPathFor(path), fsync it, rename it over `path`,
// fsync the directory. `write` (null: ::write) writes the temporary file. Returns
// an empty text on success, otherwise what failed; the temporary file is removed
// on failure.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                                const WriteFunction& write);

// Renames `path` to a name beside it that no file has yet
// ("<name>.corrupt-<UTC date and time>[-n]"), never replacing another file.
// Returns the new path, or nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error);

}  // namespace duel::prefs_files
