#pragma once
// SharedVarBase: what every shared var offers without its value type: name, kind,
// a change listener without the value, the value as std::any, and the binding to
// a PrefsStore. SharedVar<T> is the only kind of it.

#include "platform/base/Signal.h"
#include "platform/prefs/PrefsRange.h"
#include "platform/shared/SharedKind.h"
#include "platform/shared/SharedScalar.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

class PrefsStore;

class SharedVarBase {
  public:
    virtual ~SharedVarBase() = default;
    SharedVarBase(const SharedVarBase&) = delete;
    SharedVarBase& operator=(const SharedVarBase&) = delete;

    const std::string& Name() const { return name_; }
    SharedKind Kind() const { return kind_; }
    std::string_view KindName() const { return SharedKindName(kind_); }

    // Called after every write, like SharedVar<T>::OnChanged, in one order with those listeners.
    [[nodiscard]] virtual Connection OnChangedAny(std::function<void()> listener) = 0;
    // A copy of the current value (a T).
    virtual std::any ValueAsAny() const = 0;
    // Writes the initial value given at creation, as a normal write.
    virtual void ResetToInitial() = 0;

    // Persistence (scalar kinds only; see SharedVar.h for when values are saved).
    bool IsPersistent() const { return store_ != nullptr; }
    // The preference key; empty when not persistent.
    const std::string& PersistentKey() const { return key_; }
    // Binds to `store` under `key`, reading the value now (no listener is called); a
    // stored number outside `range` is damage (see SharedVar.h). Fails, changing
    // nothing, for a record, an empty key, a var already bound, a default that is not
    // of the var's kind (an integer is taken for a float when exact), a range on a
    // kind other than int or float, or a default outside the range; `error` (if given)
    // says why. The store must outlive the var.
    bool BindPersistent(PrefsStore& store, std::string key, const SharedScalar& defaultValue,
                        const PrefsRange& range, std::string* error = nullptr);
    // The numbers a stored value may hold; open at both ends when not persistent.
    const PrefsRange& PersistentRange() const { return range_; }
    // Re-reads the value from the store and notifies listeners; nothing when not persistent.
    virtual void Load() = 0;
    // Writes the current value to the store and flushes it; nothing when not persistent.
    virtual void Save() = 0;

  protected:
    SharedVarBase(std::string name, SharedKind kind) : name_(std::move(name)), kind_(kind) {}

    // Takes the default (already checked to fit the kind) and reads the stored value.
    virtual void SetDefaultAndLoad(const SharedScalar& defaultValue) = 0;
    // Checks and records the binding, without loading. `defaultNumber` is the default
    // as a number, for an int or float var (checked against `range`).
    bool Bind(PrefsStore& store, std::string key, const PrefsRange& range,
              std::optional<double> defaultNumber, std::string& error);

    PrefsStore* store_ = nullptr;
    std::string key_;
    PrefsRange range_;

  private:
    std::string name_;
    SharedKind kind_;
};

}  // namespace duel
