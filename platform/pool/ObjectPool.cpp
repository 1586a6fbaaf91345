/*
 * Hands out instances of templates and takes them back for reuse. members_ records by object id
 * where each instance came from and whether it is out, while free_ lists the waiting ones per
 * template. Spawn takes from free_ or instantiates, Despawn puts back, and both run the IPoolable
 * callbacks through Notify before they emit their signal. Callbacks and listeners may destroy the
 * object or call the pool again, so state is updated before they run and references are checked
 * after.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/pool/IPoolable.h"

namespace duel {
namespace {

// The IPoolable components of `object`'s tree, inactive ones included, parents first.
void CollectPoolables(GameObject& object, std::vector<Ref<Component>>& out) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (dynamic_cast<IPoolable*>(c)) out.emplace_back(c);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectPoolables(t.GetChild(i)->gameObject(), out);
}

}  // namespace

template <class F>
void ObjectPool::Notify(GameObject& root, F&& call) {
    // Collected first, since a callback may change the tree; into a list of this depth of
    // nesting (a callback may spawn or despawn too), which keeps its room for the next time.
    if (notifyDepth_ == notifyLists_.size()) notifyLists_.emplace_back();
    // A nested Notify may append a list while this reference is in use; a deque keeps it valid,
    // where a vector could move its elements.
    std::vector<Ref<Component>>& targets = notifyLists_[notifyDepth_++];
    targets.clear();
    CollectPoolables(root, targets);
    for (const Ref<Component>& c : targets) {
        // An earlier callback may have destroyed this component, so each reference is resolved
        // just before its call. The cast succeeds because only IPoolable components were
        // collected.
        if (Component* live = c.Get()) call(*dynamic_cast<IPoolable*>(live));
    }
    targets.clear();
    --notifyDepth_;
}

GameObject* ObjectPool::Spawn(TemplateRef t, const glm::vec3& position, const glm::quat& rotation,
                              Transform* parent) {
    if (!t) return nullptr;
    GameObject* go = nullptr;
    auto& free = free_[t.get()];
    // Entries whose object was destroyed, or is queued to be, are dropped on the way to a usable
    // one.
    while (!free.empty() && !go) {
        GameObject* candidate = free.back().Get();
        free.pop_back();
        if (candidate && !candidate->destroyQueued()) go = candidate;
    }
    if (go) {
        // Parent and pose are set before activation, so code that SetActive runs already sees the
        // object in its new place.
        go->transform().SetParent(parent, false);
        go->transform().SetPositionAndRotation(position, rotation);
        members_[go->id().key()].out = true;
        go->SetActive(true);
    } else {
        go = world_.Get<AssetDatabase>().Instantiate(t, position, rotation, parent);
        members_[go->id().key()] = Member{t.get(), true};
        if (members_.size() >= pruneAt_) Prune();
        go->SetActive(true);
    }
    // OnSpawn or a listener may destroy the new object; Spawn then returns null, even for a valid
    // template.
    const Ref<GameObject> ref(go);
    Notify(*go, [](IPoolable& p) { p.OnSpawn(); });
    if (ref) spawned.Emit(*go);
    return ref.Get();
}

void ObjectPool::Despawn(GameObject* object) {
    if (!object) return;
    auto it = members_.find(object->id().key());
    if (it == members_.end()) {
        log::Warning("ObjectPool: despawn of '{}', which the pool did not spawn: ignored",
                     object->name());
        return;
    }
    // The flag is cleared before the callbacks, so a second Despawn from inside OnDespawn ends
    // here and the object cannot enter the free list twice.
    if (!it->second.out) return;
    it->second.out = false;
    // Copied out because a callback may spawn, and an insertion or a Prune can invalidate `it`.
    const ObjectTemplate* from = it->second.from;
    const Ref<GameObject> ref(object);
    Notify(*object, [](IPoolable& p) { p.OnDespawn(); });
    if (ref) despawned.Emit(*object);
    if (!ref) return;
    object->SetActive(false);
    object->transform().SetParent(nullptr, false);
    // Listed last, so that a Spawn made during the steps above cannot pick up an object still
    // being put away.
    free_[from].push_back(ref);
}

void ObjectPool::Despawn(Component* component) {
    // Only the root of an instance is a member, so a component on a child object leads to the
    // warning, not to a despawn.
    if (component) Despawn(&component->gameObject());
}

void ObjectPool::Prewarm(TemplateRef t, int count) {
    if (!t) return;
    auto& db = world_.Get<AssetDatabase>();
    for (int i = 0; i < count; ++i) {
        // Deactivated before the construction scope closes: nothing wakes until it is spawned.
        World::ConstructionScope construction(world_);
        GameObject* go = db.Instantiate(t);
        go->SetActive(false);
        // Registered as not out, so a Despawn before the first Spawn does nothing.
        members_[go->id().key()] = Member{t.get(), false};
        free_[t.get()].emplace_back(go);
    }
    if (members_.size() >= pruneAt_) Prune();
}

bool ObjectPool::IsSpawned(const GameObject* object) const {
    if (!object) return false;
    auto it = members_.find(object->id().key());
    return it != members_.end() && it->second.out;
}

int ObjectPool::InactiveCount(TemplateRef t) const {
    auto it = free_.find(t.get());
    if (it == free_.end()) return 0;
    int n = 0;
    // References to destroyed objects can stay in the list until Spawn or Prune drops them, so
    // only live ones count.
    for (const Ref<GameObject>& r : it->second) n += r ? 1 : 0;
    return n;
}

void ObjectPool::Prune() {
    // Destroyed members leave stale entries behind; drop them now and then.
    for (auto it = members_.begin(); it != members_.end();) {
        // Splits the key back into its two halves, which must match the packing of
        // ObjectId::key(): 0x0000000200000005 gives {5, 2}.
        const ObjectId id{static_cast<std::uint32_t>(it->first & 0xFFFFFFFFu),
                          static_cast<std::uint32_t>(it->first >> 32)};
        if (object_table::Resolve(id))
            ++it;
        else
            it = members_.erase(it);
    }
    for (auto& [t, list] : free_) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return !r; }),
            list.end());
    }
    // Waiting until the table doubles spreads the cost of the full scan over many spawns: 100
    // survivors put the next scan at 200 members, and fewer than 32 at 64.
    pruneAt_ = std::max<std::size_t>(64, members_.size() * 2);
}

}  // namespace duel
