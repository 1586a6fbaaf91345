/*
 * Attaches a shared var to a preference store in two stages. BindPersistent checks that the
 * default suits the var's kind, then Bind checks the key, any earlier binding and the range before
 * it records them. Once both succeed, the virtual SetDefaultAndLoad takes the default and reads
 * the stored value. The tests come before the first assignment, so a refused binding leaves the
 * var as it was.
 */
#include "platform/shared/SharedVarBase.h"

#include <fmt/format.h>

namespace duel {

bool SharedVarBase::Bind(PrefsStore& store, std::string key, const PrefsRange& range,
                         std::optional<double> defaultNumber, std::string& error) {
    if (kind_ == SharedKind::Record) {
        error = "shared var '" + name_ + "' holds a record, which cannot persist";
        return false;
    }
    if (key.empty()) {
        error = "shared var '" + name_ + "': the preference key is empty";
        return false;
    }
    // A non-null store_ is the mark of a bound var, so a second binding is refused even with the
    // same store and key.
    if (store_ != nullptr) {
        error = "shared var '" + name_ + "' is already persistent under key '" + key_ + "'";
        return false;
    }
    const bool numeric = kind_ == SharedKind::Int || kind_ == SharedKind::Float;
    if ((range.min || range.max) && !numeric) {
        error = fmt::format("shared var '{}' of kind {} cannot have a range", name_, KindName());
        return false;
    }
    // Equal ends pass: min 3 with max 3 is accepted, min 4 with max 3 is not.
    if (range.min && range.max && *range.min > *range.max) {
        error = fmt::format("shared var '{}': its range ends below its start ({} > {})", name_,
                            *range.min, *range.max);
        return false;
    }
    if (defaultNumber && !range.Contains(*defaultNumber)) {
        error = fmt::format("shared var '{}': the default {} is outside its range {}", name_,
                            *defaultNumber, range.Text());
        return false;
    }
    store_ = &store;
    key_ = std::move(key);
    range_ = range;
    return true;
}

bool SharedVarBase::BindPersistent(PrefsStore& store, std::string key,
                                   const SharedScalar& defaultValue, const PrefsRange& range,
                                   std::string* error) {
    std::string why;
    // A record skips the fit test, so that Bind refuses it with the message about records.
    if (kind_ != SharedKind::Record && !SharedScalarFits(kind_, defaultValue)) {
        why = "shared var '" + name_ + "' of kind " + std::string(KindName()) +
              " cannot take a default of kind " +
              std::string(SharedKindName(SharedScalarKind(defaultValue)));
    } else if (Bind(store, std::move(key), range, SharedScalarNumber(defaultValue), why)) {
        SetDefaultAndLoad(defaultValue);
        return true;
    }
    if (error) *error = why;
    return false;
}

}  // namespace duel
