#pragma once
// Ref<T>: the one way to hold another object across frames. It reads as null once
// its target has been destroyed (destruction is deferred to the end of the frame),
// and never dangles.

#include <type_traits>

#include "platform/core/Object.h"

namespace duel {

// T may be incomplete where a Ref is only declared (a member of a header that
// forward-declares T); it must be complete where the Ref is used.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null when it is gone (or was never set). The generation check
    // makes a reused slot read as null, so the static_cast is safe.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from Object");
        return static_cast<T*>(object_table::Resolve(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { id_ = ObjectId{}; }
    ObjectId id() const { return id_; }

  private:
    ObjectId id_;
};

// A Ref to `target` seen as a U, or null when it is not one.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace duel
