#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"
#include "platform/prefs/PrefsFormat.h"

namespace duel {

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(std::filesystem::path directory, std::string fileName)
    : path_(std::move(directory) / std::move(fileName)) {
    Load();
}

void PrefsStore::Load() {
    std::string text;
    std::string fault;
    switch (prefs_files::ReadWholeFile(path_, text, fault)) {
        case prefs_files::ReadStatus::Missing:
            return;
        case prefs_files::ReadStatus::Ok:
            if (prefs_format::Decode(text, entries_, fault)) return;
            break;
        case prefs_files::ReadStatus::Failed:
            break;
    }
    entries_.clear();
    std::string moveError;
    if (auto aside = KeepFileAside(moveError)) {
        log::Warning(
            "prefs: '{}' is unusable ({}); moved it aside to '{}' and starting from defaults",
            path_.string(), fault, aside->string());
    } else {
        log::Error(
            "prefs: '{}' is unusable ({}) and could not be moved aside ({}); starting from "
            "defaults "
            "and not saving over it",
            path_.string(), fault, moveError);
    }
}

std::optional<std::filesystem::path> PrefsStore::KeepFileAside(std::string& error) {
    auto aside = prefs_files::MoveAside(path_, error);
    // Saving now would overwrite the only copy of the player's old progress.
    if (!aside) refuseToSave_ = true;
    return aside;
}

// Setters all come through here, so this is where a write is judged to be a change. Storing an
// equal value leaves the store clean and spares the next Flush a disk write.
void PrefsStore::Put(std::string_view key, PrefsValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (!SamePrefsValue(it->second, value)) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // The result is null when the entry has another kind; nothing is converted, so a stored float
    // 3.0 gives the default here.
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::optional<PrefsStore::Kind> PrefsStore::KindOf(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // This cast relies on Kind listing its values in the same order as the alternatives of
    // PrefsValue: index 0 is Int, 1 is Float and 2 is Text. Reordering either one alone would
    // report wrong kinds.
    return static_cast<Kind>(it->second.index());
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

bool PrefsStore::Flush() {
    ++flushCount_;
    if (InMemory()) {
        dirty_ = false;
        return true;
    }
    if (refuseToSave_) {
        lastError_ = "'" + path_.string() + "' could not be moved aside when the store was opened";
        log::Error("prefs: not saving {}", lastError_);
        return false;
    }
    if (!dirty_) return true;
    const prefs_format::Encoded encoded = prefs_format::Encode(entries_);
    if (encoded.replacedInvalidUtf8) {
        log::Warning(
            "prefs: '{}': a key or text is not valid UTF-8; its bad bytes are saved as U+FFFD",
            path_.string());
    }
    std::string error = prefs_files::WriteFileAtomically(path_, encoded.text, write_);
    if (!error.empty()) {
        lastError_ = "cannot save '" + path_.string() + "': " + error;
        log::Error("prefs: {}", lastError_);
        return false;
    }
    lastError_.clear();
    dirty_ = false;
    keptAside_.reset();
    return true;
}

}  // namespace duel
