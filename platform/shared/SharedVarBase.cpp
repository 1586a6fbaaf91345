#include "platform/shared/SharedVarBase.h"

namespace duel {

bool SharedVarBase::Bind(PrefsStore& store, std::string key, std::string& error) {
    if (kind_ == SharedKind::Record) {
        error = "shared var '" + name_ + "' holds a record, which cannot persist";
        return false;
    }
    if (key.empty()) {
        error = "shared var '" + name_ + "': the preference key is empty";
        return false;
    }
    if (store_ != nullptr) {
        error = "shared var '" + name_ + "' is already persistent under key '" + key_ + "'";
        return false;
    }
    store_ = &store;
    key_ = std::move(key);
    return true;
}

bool SharedVarBase::BindPersistent(PrefsStore& store, std::string key,
                                   const SharedScalar& defaultValue, std::string* error) {
    std::string why;
    if (kind_ != SharedKind::Record && !SharedScalarFits(kind_, defaultValue)) {
        why = "shared var '" + name_ + "' of kind " + std::string(KindName()) +
              " cannot take a default of kind " +
              std::string(SharedKindName(SharedScalarKind(defaultValue)));
    } else if (Bind(store, std::move(key), why)) {
        SetDefaultAndLoad(defaultValue);
        return true;
    }
    if (error) *error = why;
    return false;
}

}  // namespace duel
