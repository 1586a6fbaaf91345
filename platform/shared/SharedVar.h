#pragma once
// SharedVar<T>: a named value asset that many components read and write, and that
// tells its listeners about every write.
//
// T is std::int32_t, float, bool, std::string or any copyable record (a reward,
// a character, a scene record...).
//
// Writes and notification: SetValue stores the value and then calls every
// listener with it, on EVERY write, also when the value written equals the one
// held. The game relies on this: components that must react only to real
// changes compare before writing (the rewarded-video availability updater) or
// compare the outcome themselves (the withdrawal test), and a write is the
// shared value's only way to make its readers refresh. Listeners run in the
// order they were connected and receive the value held at the time they run (a
// listener may write again; later listeners then see the newer value).
//
// Persistence (the four scalar kinds only; MakePersistent does not compile for
// records): a persistent var reads its value from a PrefsStore when it is made
// persistent (the stored entry, or the default when the key is absent), and from
// then on EVERY write saves it: the entry is written and
// the store flushed, before the listeners run. Nothing in the game calls a save
// of its own (coin balances, upgrade levels and the level number simply survive a
// restart), so saving on write is the only reading under which they persist.
// The store skips the disk when the entry is unchanged, so an equal write costs
// no file write. Entries: int as an integer entry, float as a float entry, bool
// as an integer entry 1 or 0 (reading: exactly 1 is true, any other number —
// 0, 2, -1 — is false), string as a text entry. Save() writes and flushes the
// current value at any time; Load() re-reads it and notifies.
//
// A stored value is read with the store's checked reads (PrefsStore.h): an entry of
// another kind is taken when it converts exactly (an int for a float, a whole float
// for an int or a bool); one that does not, a float that is not finite, or an int or
// float outside the var's range is damage: the store keeps the file aside, drops the
// entry and warns, and the var takes its default.
//
// A SharedVar is neither copyable nor movable: refs and listeners point at it.
// Vars made by a SharedVarRegistry live as long as the registry.

#include "platform/prefs/PrefsStore.h"
#include "platform/shared/SharedVarBase.h"

#include <optional>
#include <utility>

namespace duel {

template <class T>
class SharedVar final : public SharedVarBase {
  public:
    using Listener = std::function<void(const T&)>;

    SharedVar(std::string name, T initial)
        : SharedVarBase(std::move(name), SharedKindOf<T>()),
          value_(initial),
          initial_(std::move(initial)) {}

    const T& Value() const { return value_; }
    const T& InitialValue() const { return initial_; }

    // Stores `value`, saves it when persistent, then notifies every listener. A
    // persistent number is held to its range: the next start would refuse a value
    // beyond it as damage and lose the save, so the end of the range is kept instead.
    void SetValue(T value) {
        value_ = HeldToRange(std::move(value));
        Save();
        changed_.Emit(value_);
    }
    // Edits a copy of the value and writes it back: `var.Update([](Reward& r) { r.amount += 5; })`.
    template <class Edit>
    void Update(Edit&& edit) {
        T copy = value_;
        std::forward<Edit>(edit)(copy);
        SetValue(std::move(copy));
    }
    void ResetToInitial() override { SetValue(initial_); }

    // A write that leaves the store alone: the value is held and every listener told,
    // as by SetValue, but nothing is saved. For a display counting its way to a value
    // saved beforehand with SaveAhead (coins counted into a balance): one file write for
    // the whole count, not one a frame. The next SetValue or Save stores what is held.
    void ShowValue(T value) {
        value_ = std::move(value);
        changed_.Emit(value_);
    }
    // Holds `value` and tells every listener, its entry set in the store but the store
    // not flushed: the next write to that store carries it, so that two values reach the
    // disk in one file write (a reward owed and the coins that settle it). Save() writes
    // it alone. A var that is not persistent is simply written.
    void SetValueUnflushed(T value) requires SharedScalarType<T> {
        value_ = HeldToRange(std::move(value));
        if (store_ != nullptr) Put(value_);
        changed_.Emit(value_);
    }
    // Saves `value` now (entry written, store flushed) without holding it or telling
    // anyone: the value a count is about to reach, on disk before the count starts, so
    // that stopping half-way loses nothing. Nothing when not persistent.
    void SaveAhead(const T& value) requires SharedScalarType<T> {
        if (store_ != nullptr) Write(value);
    }

    [[nodiscard]] Connection OnChanged(Listener listener) {
        return changed_.Connect(std::move(listener));
    }
    [[nodiscard]] Connection OnChangedAny(std::function<void()> listener) override {
        return changed_.Connect([listener = std::move(listener)](const T&) { listener(); });
    }
    std::any ValueAsAny() const override { return value_; }

    // Binds to `store` under `key` and reads the value (no listener is called); a
    // stored number outside `range` is damage. Returns false, changing nothing, when
    // the key is empty, the var is already persistent, or the range is refused (one
    // on a bool or string, or one the default lies outside). The store must outlive
    // the var.
    bool MakePersistent(PrefsStore& store, std::string key, T defaultValue,
                        const PrefsRange& range = {}) requires SharedScalarType<T> {
        std::optional<double> defaultNumber;
        if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, float>)
            defaultNumber = defaultValue;
        std::string error;
        if (!Bind(store, std::move(key), range, defaultNumber, error)) return false;
        default_ = std::move(defaultValue);
        value_ = Read();
        return true;
    }
    // The value used when the store has no entry; nothing when not persistent.
    const std::optional<T>& PersistentDefault() const { return default_; }

    void Load() override {
        if constexpr (SharedScalarType<T>) {
            if (store_ == nullptr) return;
            value_ = Read();
            changed_.Emit(value_);
        }
    }
    void Save() override {
        if constexpr (SharedScalarType<T>) {
            if (store_ != nullptr) Write(value_);
        }
    }

  private:
    void Write(const T& value) requires SharedScalarType<T> {
        Put(value);
        store_->Flush();
    }
    void Put(const T& value) requires SharedScalarType<T> {
        if constexpr (std::same_as<T, std::int32_t>)
            store_->SetInt(key_, value);
        else if constexpr (std::same_as<T, float>)
            store_->SetFloat(key_, value);
        else if constexpr (std::same_as<T, bool>)
            store_->SetInt(key_, value ? 1 : 0);
        else
            store_->SetString(key_, value);
    }

    void SetDefaultAndLoad(const SharedScalar& defaultValue) override {
        if constexpr (SharedScalarType<T>) {
            default_ = SharedScalarAs<T>(defaultValue);
            value_ = Read();
        }
    }

    T HeldToRange(T value) const {
        if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, float>) {
            if (store_ == nullptr) return value;
            const double number = static_cast<double>(value);
            if (range_.min && number < *range_.min) return static_cast<T>(*range_.min);
            if (range_.max && number > *range_.max) return static_cast<T>(*range_.max);
        }
        return value;
    }

    T Read() const requires SharedScalarType<T> {
        if constexpr (std::same_as<T, std::int32_t>)
            return store_->ReadInt(key_, range_).value_or(*default_);
        else if constexpr (std::same_as<T, float>)
            return store_->ReadFloat(key_, range_).value_or(*default_);
        else if constexpr (std::same_as<T, bool>)
            return store_->ReadInt(key_).value_or(*default_ ? 1 : 0) == 1;
        else
            return store_->ReadString(key_).value_or(*default_);
    }

    T value_;
    T initial_;
    std::optional<T> default_;
    Signal<const T&> changed_;
};

}  // namespace duel
