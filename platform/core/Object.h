#pragma once
// Object: the base of everything a Ref<T> can point at (game objects, their
// transforms, components). Each object holds a slot in the process-wide object
// table; the slot's generation changes when the object dies, which is how a Ref
// knows its target is gone.
//
// The table is the one piece of process-wide state in the object model: it is an
// allocator of identities, holds no game state, and lets Refs stay valid (as null)
// even after the World that made their target is gone.

#include <cstdint>
#include <string>

namespace duel {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
    bool valid() const { return generation != 0; }
    std::uint64_t key() const { return (std::uint64_t{generation} << 32) | index; }
};

class Object {
  public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ObjectId id() const { return id_; }

  private:
    std::string name_;
    ObjectId id_;
};

namespace object_table {
// The live object in `id`'s slot, or null when it has died.
Object* Resolve(ObjectId id);
std::size_t LiveCount();
}  // namespace object_table

}  // namespace duel
