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

// Reads the whole file into `out`; on Failed, `error` says why.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error);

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
