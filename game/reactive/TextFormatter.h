#pragma once
// TextFormatter<T>: a scene component that holds one value and shows it as text.
//
// Every write of Value (SetValue), also of the value already held, calls
// ValueUpdated, which each kind implements: convert the value and SetText it
// (TextFormatterBase.h builds the final text). Refresh() shows the held value again.

#include <utility>

#include "game/reactive/TextFormatterBase.h"

namespace duel {

template <class T>
class TextFormatter : public TextFormatterBase {
  public:
    T value{};

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        ValueUpdated(value);
    }
    void Refresh() { ValueUpdated(value); }

    // Converts `val` and shows it.
    virtual void ValueUpdated(const T& val) = 0;
};

}  // namespace duel
