#pragma once
// Binders: a decoded value, ready to be written into an object any number of times.
//
// Decoding a JSON value gives a Binder<T> that writes the value into a T; values
// that name objects of a tree (paths, event targets) resolve them through the
// BindContext when they are written. Binders hold only what they decoded and
// pointers to what the database owns (assets, shared vars, templates), so they
// stay valid as long as the database.

#include <functional>

#include "platform/assets/BindContext.h"

namespace duel {

template <class T>
using Binder = std::function<void(T& target, const BindContext& ctx)>;

// A field's binder, type-erased: `object` points at an object of the type the
// field was found on.
using FieldBinder = std::function<void(void* object, const BindContext& ctx)>;

}  // namespace duel
