#pragma once
// World: one running game. It owns the clocks, the scenes and their objects, the
// routine scheduler, and the engine services (physics, tweens, pool, ...) that
// modules above the core plug in, and it runs the frame loop.
//
// Frame loop (Step), in this order:
//   1. clocks advance (game time = min(real dt, maximumDeltaTime) x timeScale)
//   2. scene loads and unloads asked for earlier complete (sceneLoaded/-Unloaded)
//   3. Start for components that became live since the last frame (and for those
//      made during this phase)
//   4. fixed steps, as many as game time asks: FixedUpdate, then FramePhase::Physics
//      (physics step and contact callbacks), then routines waiting for a fixed step
//   5. Update
//   6. routines waiting on time, the next frame or a condition
//   7. FramePhase::Tweens
//   8. FramePhase::Animation (animators pose the skeletons)
//   9. FramePhase::Puppets (active ragdolls read the poses as their targets and
//      show their bodies)
//  10. LateUpdate
//  11. routines waiting for the end of the frame, then FramePhase::EndOfFrame
//  12. deferred destruction (Destroy calls of this frame and timed ones now due)
//
// Lifecycle of a component: Awake once, when its object is first active in the
// hierarchy (even if the component is disabled); OnEnable each time it becomes live
// (enabled and active); Start once, at step 3 of the first frame it is live; the
// per-frame hooks while live and started; OnDisable when it stops being live;
// OnDestroy when destroyed, if it was ever awoken. Deactivating an object stops the
// routines of every component under it; disabling only a component does not.
// Activation runs parents before children; within an object, each component's Awake
// and OnEnable run back to back, in component order.
//
// Editing the scene while it is walked is safe: objects made during a phase join
// the walks of the next frame; destruction is deferred to step 12.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/WorldService.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"

namespace duel {

enum class FramePhase { Physics, Tweens, Animation, Puppets, EndOfFrame, Count };

struct WorldSettings {
    std::uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
};

class World {
  public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    Layers& layers() { return layers_; }

    // Runs one frame of `realDt` seconds of real time.
    void Step(float realDt);

    // A new active object: under `parent` (in its scene), else a root of the active
    // scene (made on first use when there is none).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* CreateGameObject(std::string name, Scene& scene);

    // Destroys a game object (with its subtree) or a component at the end of this
    // frame, or `delay` seconds of game time later. Null and repeated calls are fine.
    void Destroy(Object* object, float delay = 0.f);
    // Destroys at once (scene teardown, tests). Not from inside the object's hooks.
    void DestroyImmediate(Object* object);

    // While a construction scope is open, objects made get no Awake/OnEnable; when the
    // outermost scope closes they run for everything made in it, in creation order.
    // Used to build whole object trees from data before any of their code runs.
    class ConstructionScope {
      public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        World& world_;
    };

    // Look-ups over the loaded scenes' active objects, in scene and hierarchy order.
    // FindObjectsOfType and FindGameObjectsWithTag keep their answer until the
    // object trees change (objects made, destroyed, activated, deactivated,
    // re-parented or re-ordered, components added or destroyed, tags set, scenes
    // loaded or unloaded): the bot and the UI ask the same questions many times a
    // frame over backdrops of hundreds of objects.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const KindAnswer<T>& kept = KeptKind<T>(includeInactive);
        if (kept.version == treeVersion_) return kept.found.empty() ? nullptr : kept.found.front();
        T* found = nullptr;
        VisitObjects(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        KindAnswer<T>& kept = KeptKind<T>(includeInactive);
        if (kept.version != treeVersion_) {
            kept.found.clear();
            VisitObjects(includeInactive, [&](GameObject& go) {
                go.GetComponents(kept.found);
                return true;
            });
            kept.version = treeVersion_;
        }
        return kept.found;
    }
    // Called by whatever changes the object trees (see the look-ups above).
    void TreesChanged() { ++treeVersion_; }

    // Engine services.
    template <class T>
    T& Get() {
        const std::size_t id = ServiceId<T>();
        if (id >= services_.size()) services_.resize(id + 1);
        if (!services_[id]) {
            services_[id] = std::make_unique<T>(*this);
            serviceOrder_.push_back(id);
        }
        return static_cast<T&>(*services_[id]);
    }
    template <class T>
    T* TryGet() const {
        const std::size_t id = ServiceId<T>();
        return id < services_.size() ? static_cast<T*>(services_[id].get()) : nullptr;
    }
    Signal<>& OnPhase(FramePhase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    // Component and object state changes (called by GameObject and Component).
    void ComponentAdded(Component& c);
    void EnabledChanged(Component& c);
    void ActiveChanged(GameObject& go);
    void ObjectPlaced(GameObject& go);

  private:
    template <class T>
    static std::size_t ServiceId() {
        static const std::size_t id = NextServiceId();
        return id;
    }
    static std::size_t NextServiceId();

    // The kept answers of FindObjectsOfType, one per component kind and flag.
    struct KindAnswerBase {
        virtual ~KindAnswerBase() = default;
        std::uint64_t version = ~std::uint64_t{0};
    };
    template <class T>
    struct KindAnswer : KindAnswerBase {
        std::vector<T*> found;
    };
    template <class T>
    KindAnswer<T>& KeptKind(bool includeInactive) const {
        static const std::size_t id = NextKindId();
        const std::size_t slot = 2 * id + (includeInactive ? 1 : 0);
        if (slot >= kindAnswers_.size()) kindAnswers_.resize(slot + 2);
        auto& answer = kindAnswers_[slot];
        if (!answer) answer = std::make_unique<KindAnswer<T>>();
        return static_cast<KindAnswer<T>&>(*answer);
    }
    static std::size_t NextKindId();

    // Visits active (or all) objects depth first; stops when `visit` returns false.
    template <class F>
    void VisitObjects(bool includeInactive, F&& visit) const;
    static bool VisitTree(GameObject& go, bool includeInactive,
                          const std::function<bool(GameObject&)>& visit);

    // Lifecycle.
    bool IsLive(const Component& c) const;
    void BecameLive(Component& c);
    void LeftLive(Component& c);
    void RunStarts();
    void RunActivation(GameObject& go, bool active);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void TearDown(GameObject& go);

    struct HookList {
        std::vector<Component*> items;
        bool dirty = false;
        void Add(Component& c, int slot);
        void Remove(Component& c, int slot);
        void Compact(int slot);
    };
    template <class F>
    void Walk(int slot, F&& call);
    void AddToHookLists(Component& c);
    void RemoveFromHookLists(Component& c);

    // Declared so that members die in a safe order: scenes (emptied in ~World first),
    // then routines (their frames may hold connections to services), then services.
    std::vector<std::unique_ptr<WorldService>> services_;
    std::vector<std::size_t> serviceOrder_;
    Time time_;
    Random random_;
    Layers layers_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    Signal<> phases_[static_cast<std::size_t>(FramePhase::Count)];

    HookList hookLists_[3];  // Update, FixedUpdate, LateUpdate
    std::vector<ObjectId> startQueue_;
    struct TimedDestroy {
        ObjectId id;
        double at;
    };
    std::vector<ObjectId> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    int constructionDepth_ = 0;
    std::vector<ObjectId> constructed_;
    // Buffers of ActiveChanged, one per nesting level (a hook may activate objects
    // in turn), kept with their room so that pooled objects switch on and off
    // without allocating.
    struct ActivationBuffers {
        std::vector<GameObject*> changed;
        std::vector<ObjectId> ids;
    };
    std::vector<std::unique_ptr<ActivationBuffers>> activationBuffers_;
    std::size_t activationDepth_ = 0;
    bool tearingDown_ = false;
    std::uint64_t treeVersion_ = 0;
    mutable std::vector<std::unique_ptr<KindAnswerBase>> kindAnswers_;
    struct TagAnswer {
        std::string tag;
        std::uint64_t version;
        std::vector<GameObject*> found;
    };
    mutable std::vector<TagAnswer> tagAnswers_;
};

template <class F>
void World::VisitObjects(bool includeInactive, F&& visit) const {
    std::function<bool(GameObject&)> fn = std::forward<F>(visit);
    for (int s = 0; s < scenes_.sceneCount(); ++s) {
        Scene* scene = scenes_.GetSceneAt(s);
        if (!scene->isLoaded()) continue;
        for (int r = 0; r < scene->rootCount(); ++r) {
            if (!VisitTree(*scene->GetRoot(r), includeInactive, fn)) return;
        }
    }
}

}  // namespace duel
