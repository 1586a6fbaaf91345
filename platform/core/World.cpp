/*
 * Runs the frame and the lifecycle of game objects and their components. Step drives the clocks,
 * scene operations, Starts, hook walks, routines and phases in a fixed order and ends with the
 * queued destroys. Objects and components enter through ObjectPlaced and ComponentAdded;
 * BecameLive and LeftLive then pair OnEnable with OnDisable and keep the hook lists that Walk goes
 * through. Hooks may create, switch or destroy objects at almost any point, so queues hold ids
 * that are resolved again before use, and list removals leave holes until a walk is over. Inside a
 * ConstructionScope activation is only recorded and runs when the outermost scope closes.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/core/TypeName.h"

namespace duel {

namespace {
enum Slot { kUpdate = 0, kFixed = 1, kLate = 2 };
// Indexed by Slot, as are hookLists_ and a component's listIndex_, so the order here must match
// the enum.
constexpr HookMask kSlotBits[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
}  // namespace

std::size_t World::NextServiceId() {
    // One counter for the whole process, so an id handed out is not repeated in another World.
    static std::size_t next = 0;
    return next++;
}

std::size_t World::NextKindId() {
    // Counts apart from the service ids, so the two ranges overlap and must not be mixed.
    static std::size_t next = 0;
    return next++;
}

World::World(WorldSettings settings) : random_(settings.seed), scenes_(*this) {
    time_.SetFixedDeltaTime(settings.fixedDeltaTime);
    // Routine errors name the component that ran them, not just its key.
    routines_.SetOwnerDescriber([](OwnerKey key) -> std::string {
        // The low 32 bits fill the first member of the id and the high 32 bits the second: key
        // 0x0000000300000007 gives {7, 3}. This has to match how key() packs an id, since routines
        // are stopped by that key.
        const ObjectId id{static_cast<std::uint32_t>(key & 0xffffffffu),
                          static_cast<std::uint32_t>(key >> 32)};
        auto* c = dynamic_cast<Component*>(object_table::Resolve(id));
        if (!c) return "a destroyed component";
        return fmt::format("{} on '{}'", TypeName(typeid(*c)), c->gameObject().name());
    });
}

World::~World() {
    tearingDown_ = true;
    // Scenes go before the services, so that OnDisable and OnDestroy can still use a service.
    scenes_.UnloadAllNow();
    // Services go in reverse order of creation: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
}

void World::Step(float realDt) {
    time_.BeginFrame(realDt);
    // Before RunStarts, so that components of a scene loaded now get Start and their first Update
    // in this same frame.
    scenes_.ProcessPending();
    RunStarts();
    // Runs as often as game time has room for. With a step of 0.02 and a first frame of 0.05 it
    // runs twice, and the 0.01 left over counts towards the next frame.
    while (time_.EnterNextFixedStep()) {
        Walk(kFixed, [](Component& c) { c.FixedUpdate(); });
        OnPhase(FramePhase::Physics).Emit();
        routines_.ResumeAfterFixedStep();
        // Until this call time() and deltaTime() report the fixed clock, which would be wrong for
        // Update.
        time_.LeaveFixedStep();
    }
    Walk(kUpdate, [](Component& c) { c.Update(); });
    routines_.ResumeAfterUpdate(time_.timeAsDouble(), time_.unscaledTimeAsDouble(),
                                time_.frameCount());
    OnPhase(FramePhase::Tweens).Emit();
    OnPhase(FramePhase::Animation).Emit();
    OnPhase(FramePhase::Puppets).Emit();
    // Runs after the tween, animation and puppet phases, so LateUpdate sees what they did in this
    // frame.
    Walk(kLate, [](Component& c) { c.LateUpdate(); });
    routines_.ResumeAtEndOfFrame(time_.frameCount());
    OnPhase(FramePhase::EndOfFrame).Emit();
    // Last, so that an object passed to Destroy during the frame stays valid through all its
    // phases.
    ProcessDestroys();
}

// ---- objects --------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    if (parent) {
        auto owned = std::make_unique<GameObject>(*this, std::move(name));
        GameObject* go = owned.get();
        go->scene_ = parent->gameObject().scene();
        // Set directly instead of through SetParent: the object has no old owner to leave, and
        // ObjectPlaced works out its active flag.
        go->transform_.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        ObjectPlaced(*go);
        return go;
    }
    Scene* scene = scenes_.GetActiveScene();
    // CreateScene makes the new scene active, so later objects without a parent join it too.
    if (!scene) scene = &scenes_.CreateScene("Main");
    return CreateGameObject(std::move(name), *scene);
}

GameObject* World::CreateGameObject(std::string name, Scene& scene) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    go->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    ObjectPlaced(*go);
    return go;
}

void World::ObjectPlaced(GameObject& go) {
    TreesChanged();
    Transform* parent = go.transform_.parent_;
    // Needs its own switch, a loaded scene and an active parent. The parent's flag already covers
    // everything above it.
    go.activeInHierarchy_ = go.activeSelf_ && go.scene_ && go.scene_->isLoaded() &&
                            (!parent || parent->gameObject().activeInHierarchy_);
    if (constructionDepth_ > 0) constructed_.push_back(go.id());
}

void World::ComponentAdded(Component& c) {
    TreesChanged();
    if (constructionDepth_ > 0) {
        // An object with several components is recorded several times. The repeats do nothing,
        // because awoken_ and enabledCalled_ stop a second Awake or OnEnable.
        constructed_.push_back(c.gameObject().id());
        return;
    }
    // A disabled component is passed on as well: it gets Awake now, and OnEnable waits until it is
    // enabled.
    if (c.gameObject().activeInHierarchy_) BecameLive(c);
}

void World::EnabledChanged(Component& c) {
    if (constructionDepth_ > 0 && !c.awoken_) return;
    // Nothing is lost by returning: when the object becomes active, BecameLive reads enabled_
    // afresh.
    if (!c.gameObject().activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_) {
        BecameLive(c);
    } else {
        LeftLive(c);
    }
}

void World::ActiveChanged(GameObject& go) {
    TreesChanged();
    Transform* parent = go.transform_.parent_;
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    // A hook may call back into this method, so each nesting depth has its own buffers, reused
    // from call to call. They sit behind unique_ptr so that growing the outer vector does not move
    // a set in use.
    if (activationDepth_ == activationBuffers_.size()) {
        activationBuffers_.push_back(std::make_unique<ActivationBuffers>());
    }
    ActivationBuffers& buffers = *activationBuffers_[activationDepth_];
    // Restores the depth on every way out, early returns included.
    struct Nest {
        std::size_t& depth;
        explicit Nest(std::size_t& d) : depth(d) { ++depth; }
        ~Nest() { --depth; }
    } nest(activationDepth_);
    std::vector<GameObject*>& changed = buffers.changed;
    std::vector<ObjectId>& ids = buffers.ids;
    changed.clear();
    ids.clear();
    go.UpdateActiveInHierarchy(parentActive, changed);
    // Hooks run below may destroy objects of this list, so from here on ids stand in for the
    // pointers.
    if (changed.empty()) return;
    // Flags first (so hooks see the whole subtree's new state), then the hooks.
    for (GameObject* g : changed) ids.push_back(g->id());
    // One parent change switches the collected objects the same way, so the first speaks for all.
    const bool nowActive = changed.front()->activeInHierarchy_;
    // Only activation is put off by a construction scope; deactivation runs its hooks at once.
    if (nowActive && constructionDepth_ > 0) {
        constructed_.insert(constructed_.end(), ids.begin(), ids.end());
        return;
    }
    for (ObjectId id : ids) {
        auto* g = static_cast<GameObject*>(object_table::Resolve(id));
        if (!g || g->activeInHierarchy_ != nowActive) continue;  // changed again by a hook
        RunActivation(*g, nowActive);
    }
}

void World::RunActivation(GameObject& go, bool active) {
    const ObjectId goId = go.id();
    // By index and with the size read each time, because a hook may add components. One added that
    // way has already been through ComponentAdded, and meeting it again here has no effect.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        if (!object_table::Resolve(goId) || go.activeInHierarchy_ != active) return;
        Component& c = *go.components_[i];
        if (active) {
            BecameLive(c);
        } else {
            // Switching the object off ends its components' routines, even those of disabled
            // components. Disabling a single component through EnabledChanged does not.
            routines_.StopAll(c.id().key());
            LeftLive(c);
        }
    }
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world) {
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    // Scopes nest, and only the outermost one runs the recorded activations.
    if (--world_.constructionDepth_ > 0) return;
    std::vector<ObjectId> made;
    // Swapped out first, so that a hook that opens a scope of its own records into an empty list
    // and not into the one being walked.
    made.swap(world_.constructed_);
    for (ObjectId id : made) {
        auto* go = static_cast<GameObject*>(object_table::Resolve(id));
        // An object gone or switched off by now is skipped; a later activation reaches it through
        // ActiveChanged.
        if (go && go->activeInHierarchy_) world_.RunActivation(*go, true);
    }
}

// ---- lifecycle ------------------------------------------------------------

bool World::IsLive(const Component& c) const {
    return c.enabled_ && c.gameObject_->activeInHierarchy_;
}

void World::BecameLive(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that an Awake that enables its own component does not run a
        // second time.
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may have disabled the component or switched off its object.
    if (!IsLive(c) || c.enabledCalled_) return;
    c.enabledCalled_ = true;
    // A component joins the hook lists only once started, so no Update comes before its Start.
    // startQueued_ keeps it from being queued twice when it is disabled and enabled again before
    // then.
    if (c.started_) {
        AddToHookLists(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(c.id());
    }
    // Called last, so that an OnEnable that disables its component finds everything registered and
    // LeftLive can undo it.
    c.OnEnable();
}

void World::LeftLive(Component& c) {
    // Without an OnEnable before it there is no OnDisable. An entry in the start queue stays, and
    // RunStarts passes over it if the component is still off.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    RemoveFromHookLists(c);
    c.OnDisable();
}

void World::RunStarts() {
    // Components made live by a Start join this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        auto* c = static_cast<Component*>(object_table::Resolve(startQueue_[i]));
        if (!c) continue;
        // Cleared before the test below, so that a component skipped because it is off can be
        // queued again.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_) continue;  // queued again when next enabled
        c->started_ = true;
        c->Start();
        if (c->enabledCalled_ && object_table::Resolve(startQueue_[i])) AddToHookLists(*c);
    }
    startQueue_.clear();
}

// ---- destruction ----------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.f) {
        // Due by game time: a delay of 0.5 asked for at 10.0 falls due at 10.5, and a time scale
        // of 0 holds it back. The id lets the target go earlier without harm.
        timedDestroys_.push_back(TimedDestroy{object->id(), time_.timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A second request in the same frame is ignored, so an object is queued once.
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    } else {
        // A Transform ends here too, being an Object but not a Component.
        log::Error("Destroy: '{}' is neither a game object nor a component", object->name());
        return;
    }
    destroyQueue_.push_back(object->id());
}

void World::DestroyImmediate(Object* object) {
    if (object) DestroyNow(*object);
}

void World::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        const double now = time_.timeAsDouble();
        for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
            if (it->at <= now) {
                // Only moves the target to destroyQueue_ and runs no hook, so timedDestroys_ does
                // not change under the loop. A target already gone resolves to null, which Destroy
                // ignores.
                Destroy(object_table::Resolve(it->id));
                it = timedDestroys_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // OnDestroy may destroy more: keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            // An earlier entry may have taken this one with it, as a parent does its children.
            if (Object* o = object_table::Resolve(id)) DestroyNow(*o);
        }
    }
}

void World::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        TearDown(*go);
        return;
    }
    auto* c = dynamic_cast<Component*>(&object);
    if (!c) return;
    const ObjectId id = c->id();
    routines_.StopAll(id.key());
    LeftLive(*c);
    if (c->awoken_ && object_table::Resolve(id)) c->OnDestroy();
    // OnDestroy may itself have removed this component or its object; then there is nothing left
    // to unlink.
    if (!object_table::Resolve(id)) return;
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    // The list owns the component, so the erase is what deletes it.
    if (it != list.end()) list.erase(it);
    TreesChanged();
}

void World::TearDown(GameObject& root) {
    // Every object of the subtree, parents first.
    std::vector<ObjectId> ids;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Makes a Destroy called on any of these objects from a hook below a no-op.
        g->destroyQueued_ = true;
        ids.push_back(g->id());
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // where A has a child A1, gives root, A, A1, B.
        for (int i = g->transform_.childCount() - 1; i >= 0; --i)
            stack.push_back(&g->transform_.GetChild(i)->gameObject());
    }
    // Looks the component list up afresh from the id, since a hook may have destroyed the object
    // that holds it.
    auto components = [](ObjectId id) -> std::vector<std::unique_ptr<Component>>* {
        auto* g = static_cast<GameObject*>(object_table::Resolve(id));
        return g ? &g->components_ : nullptr;
    };
    // A full pass of its own: every OnDisable of the subtree comes before its first OnDestroy, so
    // hooks can still reach each other's objects.
    for (ObjectId id : ids) {
        auto* list = components(id);
        for (std::size_t i = 0; list && i < list->size(); ++i) {
            Component& c = *(*list)[i];
            routines_.StopAll(c.id().key());
            LeftLive(c);
            list = components(id);
        }
    }
    for (ObjectId id : ids) {
        auto* list = components(id);
        for (std::size_t i = 0; list && i < list->size(); ++i) {
            Component& c = *(*list)[i];
            c.destroyQueued_ = true;
            // A component that never had Awake gets no OnDestroy either.
            if (c.awoken_) c.OnDestroy();
            list = components(id);
        }
    }
    auto* go = static_cast<GameObject*>(object_table::Resolve(ids.front()));
    if (!go) return;
    auto& owner = go->transform_.parent_ ? go->transform_.parent_->children_ : go->scene_->roots_;
    auto it =
        std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == go; });
    // Deletes the root and with it the whole subtree, as each object owns its children and
    // components.
    if (it != owner.end()) owner.erase(it);
    TreesChanged();
}

// ---- hook lists -----------------------------------------------------------

void World::HookList::Add(Component& c, int slot) {
    // An index of -1 means not in the list, so adding twice is harmless.
    if (c.listIndex_[slot] >= 0) return;
    c.listIndex_[slot] = static_cast<std::int32_t>(items.size());
    items.push_back(&c);
}

void World::HookList::Remove(Component& c, int slot) {
    const std::int32_t index = c.listIndex_[slot];
    if (index < 0) return;
    // Leaves a hole instead of erasing, so that a walk in progress neither skips nor repeats a
    // component.
    items[static_cast<std::size_t>(index)] = nullptr;
    c.listIndex_[slot] = -1;
    dirty = true;
}

// Closes the holes and keeps the order: A, null, C becomes A, C, and the index of C drops from 2
// to 1.
void World::HookList::Compact(int slot) {
    std::size_t out = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->listIndex_[slot] = static_cast<std::int32_t>(out);
        items[out++] = c;
    }
    items.resize(out);
    dirty = false;
}

template <class F>
void World::Walk(int slot, F&& call) {
    HookList& list = hookLists_[slot];
    // Components added during the walk wait for the next frame.
    const std::size_t count = list.items.size();
    // By index, because a hook may add to the list and move its storage. A component removed
    // earlier in the walk reads as null and is not called.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = list.items[i]) call(*c);
    }
    if (list.dirty) list.Compact(slot);
}

void World::AddToHookLists(Component& c) {
    for (int s = 0; s < 3; ++s) {
        if (c.hooks_ & kSlotBits[s]) hookLists_[s].Add(c, s);
    }
}

void World::RemoveFromHookLists(Component& c) {
    // Tries all three lists; Remove does nothing where the component is absent.
    for (int s = 0; s < 3; ++s) hookLists_[s].Remove(c, s);
}

// ---- look-ups -------------------------------------------------------------

bool World::VisitTree(GameObject& go, bool includeInactive,
                      const std::function<bool(GameObject&)>& visit) {
    // Passes over the whole subtree, since nothing below an inactive object is active. Returning
    // true lets the search go on elsewhere, while false from a visit ends it altogether.
    if (!includeInactive && !go.activeInHierarchy_) return true;
    if (!visit(go)) return false;
    for (int i = 0; i < go.transform_.childCount(); ++i) {
        if (!VisitTree(go.transform_.GetChild(i)->gameObject(), includeInactive, visit))
            return false;
    }
    return true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& go) {
        if (go.CompareTag(tag)) found = &go;
        // Returns false on a match, which stops the search at the first one.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    auto kept = std::find_if(tagAnswers_.begin(), tagAnswers_.end(),
                             [&](const TagAnswer& a) { return a.tag == tag; });
    if (kept == tagAnswers_.end()) {
        // Starts with the highest version value, which treeVersion_ does not match, so the first
        // call searches.
        tagAnswers_.push_back({std::string(tag), ~std::uint64_t{0}, {}});
        kept = tagAnswers_.end() - 1;
    }
    // The kept pointers hold only while the tree is unchanged, which is why every change to it
    // must call TreesChanged.
    if (kept->version != treeVersion_) {
        std::vector<GameObject*>& out = kept->found;
        out.clear();
        VisitObjects(false, [&](GameObject& go) {
            if (go.CompareTag(tag)) out.push_back(&go);
            return true;
        });
        kept->version = treeVersion_;
    }
    // Returned as a copy, so the caller may create or destroy objects while going through it.
    return kept->found;
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& go) {
        // Compares the full name and does not split paths, unlike Transform::Find.
        if (go.name() == name) found = &go;
        return found == nullptr;
    });
    return found;
}

}  // namespace duel
