#pragma once
// ComponentCast<T>(component): dynamic_cast<T*>(component) with the answer
// remembered per concrete component class, for the look-ups by component kind
// (GetComponent<T>, FindObjectsOfType<T>) that run every frame.
//
// A failed dynamic_cast walks the class's bases comparing type names, which made
// the tree-wide look-ups the dearest part of a frame without a fight. For a
// complete object of a given class the cast either fails or lands at the same
// offset every time, so the first cast per class is done for real and its
// outcome (no T, or the T's offset) is kept in a small table per T keyed by the
// class's type_info. Component classes derive from Component once (never twice
// through different bases), which makes that offset unique.
//
// The tables are per thread, so worlds on different threads stay apart. The key
// is the dynamic type at the moment of the cast, so a component being built or
// torn down (whose dynamic type is one of its bases then) is answered as that
// base, as dynamic_cast would.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"

namespace duel {

namespace detail {

// Open addressing over a fixed number of slots; once it is three quarters full
// the rest of the classes are cast without the table (the game has about a
// hundred component classes, most looked up as few kinds).
struct CastTable {
    static constexpr std::size_t kSlots = 256;
    static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    Slot slots[kSlots];
    std::size_t used;

    static std::size_t Home(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 56;
    }
};
static_assert(CastTable::kSlots == 256, "Home() yields 8 bits");
static_assert(std::is_trivial_v<CastTable>, "zero-initialised thread storage without a guard");

}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        thread_local detail::CastTable table;
        const std::type_info* type = &typeid(*component);
        std::size_t i = detail::CastTable::Home(type);
        for (;;) {
            const detail::CastTable::Slot& slot = table.slots[i];
            if (slot.type == type) {
                if (slot.offset == detail::CastTable::kNoCast) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset);
            }
            if (!slot.type) break;
            i = (i + 1) % detail::CastTable::kSlots;
        }
        T* cast = dynamic_cast<T*>(component);
        if (table.used < detail::CastTable::kSlots * 3 / 4) {
            table.slots[i] = {
                type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component)
                           : detail::CastTable::kNoCast};
            ++table.used;
        }
        return cast;
    }
}

}  // namespace duel
