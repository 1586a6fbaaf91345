#pragma once
// ViewRef<I>: a Ref to a scene object seen through one of its interfaces (a text,
// image or progress element), for view parts that are not a single engine type.
//
// It holds the target as a Ref<Object>, so it reads as null once the target is
// destroyed, and casts to I on every Get (null when the target is no I). Only
// objects that are both an Object and an I can be stored (Of() checks at run time
// what the constructor checks at compile time, for code that holds an Object).

#include <concepts>
#include <cstddef>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace duel {

template <class I>
class ViewRef {
  public:
    ViewRef() = default;
    ViewRef(std::nullptr_t) {}
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, I> ViewRef(T* target)
        : target_(target) {}

    // `target` when it is an I, else null.
    static ViewRef Of(Object* target) {
        ViewRef ref;
        if (dynamic_cast<I*>(target)) ref.target_ = Ref<Object>(target);
        return ref;
    }

    I* Get() const { return dynamic_cast<I*>(target_.Get()); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { target_.Reset(); }

  private:
    Ref<Object> target_;
};

}  // namespace duel
