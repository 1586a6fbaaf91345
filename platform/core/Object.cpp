/*
 * Hands each object a slot and generation at construction and takes the slot back at destruction.
 * Resolve compares generations, so an old id yields null even after its slot is reused.
 */
#include "platform/core/Object.h"

#include <vector>

namespace duel {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};
Table& table() {
    // Built on first use, so objects made during static initialisation find it ready.
    static Table t;
    return t;
}

ObjectId Register(Object* object) {
    Table& t = table();
    std::uint32_t index;
    // Freed slots are reused before the table grows, the latest freed first.
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return ObjectId{index, t.slots[index].generation};
}

void Unregister(ObjectId id) {
    Table& t = table();
    Slot& slot = t.slots[id.index];
    slot.object = nullptr;
    // Skip generation 0 on wrap-around: it means "never alive".
    if (++slot.generation == 0) slot.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}
}  // namespace

Object::Object() : id_(Register(this)) {}
Object::Object(std::string name) : name_(std::move(name)), id_(Register(this)) {}
Object::~Object() {
    Unregister(id_);
}

namespace object_table {
Object* Resolve(ObjectId id) {
    const Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    // If id {5, 1} dies, slot 5 moves to generation 2 and its next object is {5, 2}; the old id no
    // longer matches. A default id {0, 0} fails too, as slot 0 stays at generation 1.
    return slot.generation == id.generation ? slot.object : nullptr;
}
std::size_t LiveCount() {
    return table().live;
}
}  // namespace object_table

}  // namespace duel
