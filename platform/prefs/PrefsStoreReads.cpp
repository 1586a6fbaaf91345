// PrefsStore's checked reads: an entry is converted when it converts exactly, and
// otherwise handled as damage (see PrefsStore.h).

#include "platform/prefs/PrefsStore.h"

#include "platform/base/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

namespace duel {
namespace {

// A stored value as a message shows it: its kind and never the whole of a long text.
std::string Described(const PrefsValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return fmt::format("the int {}", *i);
    if (const auto* f = std::get_if<float>(&value)) return fmt::format("the float {}", *f);
    constexpr std::size_t kMax = 60;
    const std::string& text = std::get<std::string>(value);
    return fmt::format("the text \"{}{}\"", text.substr(0, kMax), text.size() > kMax ? "..." : "");
}

std::optional<std::int32_t> ExactInt(float f) {
    // 2^31 is a float; every float below it and at least -2^31 that is whole fits.
    if (!std::isfinite(f) || std::trunc(f) != f || f < -2147483648.0f || f >= 2147483648.0f)
        return std::nullopt;
    return static_cast<std::int32_t>(f);
}

std::optional<float> ExactFloat(std::int32_t i) {
    const float f = static_cast<float>(i);
    // 2^31 (i = INT32_MAX rounds up to it) is not an int32: compare in 64 bits.
    if (static_cast<std::int64_t>(f) != i) return std::nullopt;
    return f;
}

std::string OutOfRange(const PrefsValue& stored, const PrefsRange& range) {
    return fmt::format("holds {}, outside {}", Described(stored), range.Text());
}

}  // namespace

std::string PrefsStore::Where() const {
    return InMemory() ? std::string("the store in memory") : "'" + path_.string() + "'";
}

void PrefsStore::DropDamaged(std::string_view key, const std::string& fault) {
    entries_.erase(entries_.find(key));
    dirty_ = true;
    std::error_code ec;
    const bool onDisk =
        !InMemory() && std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
    if (!onDisk && !keptAside_) {
        log::Warning("prefs: {}: entry '{}' {}; '{}' starts from its default", Where(), key, fault,
                     key);
        return;
    }
    if (!keptAside_) {
        std::string moveError;
        keptAside_ = KeepFileAside(moveError);
        if (!keptAside_) {
            log::Error(
                "prefs: {}: entry '{}' {}, and the file could not be kept aside ({}); '{}' starts "
                "from its default and the store is not saved over the file",
                Where(), key, fault, moveError, key);
            return;
        }
        log::Warning(
            "prefs: {}: entry '{}' {}; kept the file aside as '{}', and '{}' starts from its "
            "default",
            Where(), key, fault, keptAside_->string(), key);
        return;
    }
    log::Warning(
        "prefs: {}: entry '{}' {}; the file is kept aside as '{}', and '{}' starts from its "
        "default",
        Where(), key, fault, keptAside_->string(), key);
}

void PrefsStore::Convert(std::string_view key, PrefsValue value, const std::string& what) {
    log::Warning("prefs: {}: entry '{}' holds {}; read as {}", Where(), key, what,
                 Described(value));
    Put(key, std::move(value));
}

std::optional<std::int32_t> PrefsStore::ReadInt(std::string_view key, const PrefsRange& range) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    const PrefsValue& stored = it->second;
    const auto* same = std::get_if<std::int32_t>(&stored);
    const auto* f = std::get_if<float>(&stored);
    const std::optional<std::int32_t> value = same ? *same : f ? ExactInt(*f) : std::nullopt;
    if (!value) {
        DropDamaged(key, "holds " + Described(stored) + ", not an int");
    } else if (!range.Contains(*value)) {
        DropDamaged(key, OutOfRange(stored, range));
    } else {
        if (!same) Convert(key, *value, Described(stored));
        return value;
    }
    return std::nullopt;
}

std::optional<float> PrefsStore::ReadFloat(std::string_view key, const PrefsRange& range) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    const PrefsValue& stored = it->second;
    const auto* same = std::get_if<float>(&stored);
    const auto* i = std::get_if<std::int32_t>(&stored);
    const std::optional<float> value = same ? *same : i ? ExactFloat(*i) : std::nullopt;
    if (!value) {
        DropDamaged(key, "holds " + Described(stored) + ", not a float");
    } else if (!std::isfinite(*value)) {
        DropDamaged(key, "holds " + Described(stored) + ", not a finite number");
    } else if (!range.Contains(*value)) {
        DropDamaged(key, OutOfRange(stored, range));
    } else {
        if (!same) Convert(key, *value, Described(stored));
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> PrefsStore::ReadString(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    DropDamaged(key, "holds " + Described(it->second) + ", not a text");
    return std::nullopt;
}

}  // namespace duel
