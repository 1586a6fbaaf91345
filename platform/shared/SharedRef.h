#pragma once
// SharedRef<T>: a component field that holds either a constant or a SharedVar<T>,
// and reads and writes whichever it holds.
//
// Holding a constant, SetValue replaces the constant and nobody is told (a
// constant has no listeners: OnChanged gives an empty Connection). Holding a
// var, SetValue is the var's write (listeners, persistence) and OnChanged
// connects to the var. A SharedRef does not own its var; the var must outlive it
// (registry vars live for the whole run). Copying a SharedRef copies the constant
// or shares the var. Assign a new SharedRef to switch between the two.

#include "platform/shared/SharedVar.h"

#include <variant>

namespace duel {

template <class T>
class SharedRef {
  public:
    // A constant T{}.
    SharedRef() = default;
    explicit SharedRef(T constant) : held_(std::in_place_index<0>, std::move(constant)) {}
    explicit SharedRef(SharedVar<T>& var) : held_(std::in_place_index<1>, &var) {}

    bool HoldsVar() const { return std::holds_alternative<SharedVar<T>*>(held_); }
    // The var held; null when holding a constant.
    SharedVar<T>* Var() const { return HoldsVar() ? std::get<SharedVar<T>*>(held_) : nullptr; }

    // The constant, or the var's current value. Valid until the next write.
    const T& Value() const {
        return HoldsVar() ? std::get<SharedVar<T>*>(held_)->Value() : std::get<T>(held_);
    }

    void SetValue(T value) {
        if (SharedVar<T>* var = Var())
            var->SetValue(std::move(value));
        else
            std::get<T>(held_) = std::move(value);
    }

    [[nodiscard]] Connection OnChanged(typename SharedVar<T>::Listener listener) const {
        if (SharedVar<T>* var = Var()) return var->OnChanged(std::move(listener));
        return {};
    }
    [[nodiscard]] Connection OnChangedAny(std::function<void()> listener) const {
        if (SharedVar<T>* var = Var()) return var->OnChangedAny(std::move(listener));
        return {};
    }

  private:
    std::variant<T, SharedVar<T>*> held_;
};

}  // namespace duel
