#pragma once
// PrefsStore: the game's key/value preference store (the device's saved progress).
//
// Entries are integers (32-bit), floats (32-bit) or texts under text keys. A key
// holds one kind at a time: a Set of another kind replaces the entry, and a Get
// of a kind other than the stored one gives the default, as for a missing key.
//
// File-backed stores keep the WHOLE store in one file, `<directory>/<fileName>`
// (a readable JSON document, see PrefsFormat.h). Set/Delete change memory only;
// Flush() writes the file atomically (temporary file, fsync, rename over the old
// file, fsync the directory), so a crash at any moment leaves either the old or
// the new store whole on disk. Flush() with nothing changed since the last
// successful one does not touch the disk.
//
// Opening: a missing file is a fresh install (empty store, nothing logged). A
// file that cannot be read or parsed, or has the wrong shape, is renamed aside
// to "<fileName>.corrupt-<UTC time>[-n]" (never deleted, never replacing another
// file), a warning names both files and the fault, and the store starts empty.
// If it cannot even be moved aside, Flush() refuses to overwrite it (error log)
// for the life of this store. A leftover "<fileName>.tmp" from an interrupted
// save is never read; the next Flush() replaces it.
//
// Values the game relies on are read with ReadInt/ReadFloat/ReadString, which hold
// the entry to what its reader can use. An entry of another kind that converts
// exactly (an int for a float, a whole float for an int) is converted, with a
// warning naming the file and the key. Anything else is damage, handled as for an
// unusable file but entry by entry: the file is kept aside as above (once for the
// store, however many entries are damaged), the entry is dropped, a warning names
// the file, the key and the fault, and the reader takes its default; the other
// entries stay and the next Flush() writes them without it.
//
// An in-memory store (default constructor) behaves the same but Flush() only
// counts. Single-threaded, like the rest of the game's main thread. Shared vars
// bound to a store keep its address: do not move a store once vars use it.

#include "platform/prefs/PrefsFiles.h"
#include "platform/prefs/PrefsRange.h"
#include "platform/prefs/PrefsValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

class PrefsStore {
  public:
    enum class Kind { Int, Float, Text };

    // In memory: nothing is read or written.
    PrefsStore();
    // Backed by `<directory>/<fileName>`, loaded now. `directory` must exist by the
    // first Flush(); it is not created here.
    explicit PrefsStore(std::filesystem::path directory, std::string fileName = "prefs.json");

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    PrefsStore(PrefsStore&&) noexcept = default;
    PrefsStore& operator=(PrefsStore&&) noexcept = default;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Checked reads (see above): the entry under `key` as the kind asked for, or nothing
    // when it is absent or damaged. A float must be finite; a number must lie in `range`.
    std::optional<std::int32_t> ReadInt(std::string_view key, const PrefsRange& range = {});
    std::optional<float> ReadFloat(std::string_view key, const PrefsRange& range = {});
    std::optional<std::string> ReadString(std::string_view key);

    bool HasKey(std::string_view key) const;
    // The kind stored under `key`, or nothing when absent.
    std::optional<Kind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::size_t Size() const { return entries_.size(); }

    // Saves the whole store. Returns false on failure after an error log that names
    // the file and the cause (LastError() holds the same text); the entries stay in
    // memory and the next Flush() tries again.
    bool Flush();
    const std::string& LastError() const { return lastError_; }
    // How many times Flush() was called (in memory too), for tests of modules that
    // must flush.
    std::size_t FlushCount() const { return flushCount_; }

    bool InMemory() const { return path_.empty(); }
    // The store's file; empty in memory.
    const std::filesystem::path& FilePath() const { return path_; }

    // Tests only: replaces the write(2) used to write the temporary file, to make
    // a save fail (or the process die) part-way. Null restores the real one.
    void SetWriteFunctionForTesting(prefs_files::WriteFunction write) { write_ = std::move(write); }

  private:
    void Load();
    void Put(std::string_view key, PrefsValue value);
    // Renames the file aside (PrefsFiles' MoveAside); when it cannot be, nothing, with
    // `error` set, and the store refuses to save over it from then on.
    std::optional<std::filesystem::path> KeepFileAside(std::string& error);
    // The entry under `key` cannot be used: dropped, the file kept aside, a warning.
    void DropDamaged(std::string_view key, const std::string& fault);
    // The entry under `key` was read as `value`, of another kind: stored so, with a warning.
    void Convert(std::string_view key, PrefsValue value, const std::string& what);
    std::string Where() const;

    PrefsEntries entries_;
    std::filesystem::path path_;
    prefs_files::WriteFunction write_;
    std::string lastError_;
    std::size_t flushCount_ = 0;
    bool dirty_ = false;
    bool refuseToSave_ = false;  // an unreadable file could not be moved aside
    // Where the file read at opening was kept aside for a damaged entry; cleared by the
    // next save, which writes a file of the store's own.
    std::optional<std::filesystem::path> keptAside_;
};

}  // namespace duel
