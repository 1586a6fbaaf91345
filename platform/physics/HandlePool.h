#pragma once
// Internal to the physics world: slots addressed by index plus generation.
//
// Records live in a deque, so their addresses stay put while the pool grows (Bullet
// objects point back at them). Freed slots are reused last-freed first, which keeps
// handle values the same from run to run.

#include <cstdint>
#include <deque>
#include <vector>

namespace duel::physics_internal {

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

template <class Record>
class HandlePool {
  public:
    // A fresh, default-constructed record in a free slot.
    std::uint32_t Allocate() {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].alive = true;
        ++count_;
        return index;
    }

    // Resets the record and makes every handle to the slot stale.
    void Free(std::uint32_t index) {
        Slot& slot = slots_[index];
        slot.record = Record{};
        slot.alive = false;
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(index);
        --count_;
    }

    Record* Find(std::uint32_t index, std::uint32_t generation) {
        if (index >= slots_.size()) return nullptr;
        Slot& slot = slots_[index];
        return slot.alive && slot.generation == generation ? &slot.record : nullptr;
    }
    const Record* Find(std::uint32_t index, std::uint32_t generation) const {
        return const_cast<HandlePool*>(this)->Find(index, generation);
    }

    bool Alive(std::uint32_t index) const { return index < slots_.size() && slots_[index].alive; }
    std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }
    Record& operator[](std::uint32_t index) { return slots_[index].record; }
    const Record& operator[](std::uint32_t index) const { return slots_[index].record; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(slots_.size()); }
    std::size_t Count() const { return count_; }

  private:
    struct Slot {
        Record record{};
        std::uint32_t generation = 1;
        bool alive = false;
    };
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t count_ = 0;
};

}  // namespace duel::physics_internal
