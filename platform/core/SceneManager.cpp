/*
 * Queues scene loads and unloads and carries them out in ProcessPending, which World::Step calls
 * before the frame's Starts run. A request returns a shared SceneOperation at once; the outcome is
 * later written to that same object and signalled through it. scenes_ owns the scenes, while
 * active_ and the targets of queued unloads are Refs, which read null once their scene is gone.
 * Load fills a scene through source_ inside a construction scope, so the hooks of its objects wait
 * until the scene is complete.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    // Index -1 marks a scene that has no place in the build list, so no valid list position finds
    // it.
    scenes_.push_back(std::make_unique<Scene>(world_, name, -1));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    world_.TreesChanged();
    if (!active_) active_ = &scene;
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    // The index is not checked here: Load checks it when the queue runs, against the build list of
    // that moment.
    pending_.push_back(Pending{true, buildIndex, mode, nullptr, op});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        log::Error("Scene '{}' is not in the build list", name);
        auto op = std::make_shared<SceneOperation>();
        // Finished before the caller receives it, so completed is not emitted for this failure;
        // the caller has to look at isDone() and failed().
        op->done_ = true;
        op->failed_ = true;
        return op;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<SceneOperation>();
    pending_.push_back(Pending{false, scene.buildIndex(), LoadSceneMode::Additive, &scene, op});
    return op;
}

Scene* SceneManager::GetActiveScene() const {
    return active_.Get();
}
void SceneManager::SetActiveScene(Scene& scene) {
    active_ = &scene;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_) {
        if (s->buildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

void SceneManager::ProcessPending() {
    // Operations asked for while these run wait for the next frame.
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (Pending& p : batch) {
        if (p.load) {
            Load(p);
        } else {
            // An earlier entry of the batch, such as a Single load, may have destroyed this scene
            // already. The operation completes all the same.
            if (Scene* scene = p.scene.Get()) Unload(*scene);
            p.op->done_ = true;
            p.op->completed.Emit(*p.op);
        }
    }
}

void SceneManager::Load(Pending& p) {
    if (p.buildIndex < 0 || p.buildIndex >= static_cast<int>(buildList_.size())) {
        log::Error("No scene with build index {} (the build list has {})", p.buildIndex,
                   buildList_.size());
        p.op->done_ = p.op->failed_ = true;
        p.op->completed.Emit(*p.op);
        return;
    }
    if (p.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(*scenes_.back());
    }
    scenes_.push_back(std::make_unique<Scene>(
        world_, buildList_[static_cast<std::size_t>(p.buildIndex)], p.buildIndex));
    Scene& scene = *scenes_.back();
    // Must come before the source runs: ObjectPlaced counts an object as active only when its
    // scene is loaded.
    scene.loaded_ = true;
    world_.TreesChanged();
    bool ok = true;
    {
        // Awake and OnEnable of the scene's objects run when the whole scene is built.
        World::ConstructionScope construction(world_);
        std::string error;
        // With no source installed the scene stays empty and the load still succeeds.
        if (source_ && !source_(scene, error)) {
            log::Error("Scene '{}' failed to load: {}", scene.name(), error);
            ok = false;
        }
    }
    if (!ok) {
        Unload(scene);
        p.op->done_ = p.op->failed_ = true;
        p.op->completed.Emit(*p.op);
        return;
    }
    // An additive load leaves the active scene alone unless there is none.
    if (!active_ || p.mode == LoadSceneMode::Single) active_ = &scene;
    p.op->scene_ = &scene;
    // Set before both signals, so that their handlers see a finished operation.
    p.op->done_ = true;
    sceneLoaded.Emit(scene, p.mode);
    p.op->completed.Emit(*p.op);
}

void SceneManager::Unload(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Deactivate everything first (OnDisable), then destroy (OnDestroy), as at any destroy.
    scene.loaded_ = false;
    for (int i = 0; i < scene.rootCount(); ++i) world_.ActiveChanged(*scene.GetRoot(i));
    while (scene.rootCount() > 0) world_.DestroyImmediate(scene.GetRoot(scene.rootCount() - 1));
    // A local takes ownership so that the scene outlives its place in the list: the active_ check
    // and the sceneUnloaded handlers still need the object. It is destroyed on return.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    world_.TreesChanged();
    // active_ still resolves here because `owned` keeps its target alive. The first scene left in
    // the list takes over, or none.
    if (active_ == owned.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Emit(*owned);
}

void SceneManager::UnloadAllNow() {
    while (!scenes_.empty()) Unload(*scenes_.back());
    // Requests still queued are dropped, so their operations stay not done.
    pending_.clear();
}

}  // namespace duel
