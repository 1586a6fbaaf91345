#pragma once
// SceneManager: the scenes of one World. Scenes are named in a build list (their
// build index is their position); loads and unloads are asynchronous: asked for in
// one frame, they complete at the start of a later frame, with the loaded and
// unloaded notifications sent then. What a scene holds comes from the scene source
// (the asset layer installs one that builds scenes from their files).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace duel {

class World;

enum class LoadSceneMode { Single, Additive };

// The progress of one load or unload. Shared by the manager and whoever asked.
class SceneOperation {
  public:
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // The loaded scene (null for unloads, failures, or once it is gone again).
    Scene* scene() const { return scene_.Get(); }
    // Called once when the operation completes (after the scene notifications).
    Signal<SceneOperation&> completed;

  private:
    friend class SceneManager;
    bool done_ = false;
    bool failed_ = false;
    Ref<Scene> scene_;
};

class SceneManager {
  public:
    // Fills a new scene with its objects; returns false with `error` set on failure.
    using SceneSource = std::function<bool(Scene& scene, std::string& error)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void SetBuildList(std::vector<std::string> sceneNames) { buildList_ = std::move(sceneNames); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(const std::string& name) const;  // -1 when not in the list
    void SetSceneSource(SceneSource source) { source_ = std::move(source); }

    // A new empty scene, loaded at once (the scene objects are created in when no
    // other scene is active; also handy in tests).
    Scene& CreateScene(const std::string& name);

    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);

    Scene* GetActiveScene() const;
    void SetActiveScene(Scene& scene);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const { return scenes_[static_cast<std::size_t>(index)].get(); }
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;

    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Frame loop only: completes the loads and unloads asked for before this frame.
    void ProcessPending();
    // World teardown: destroys every scene at once.
    void UnloadAllNow();

  private:
    struct Pending {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        Ref<Scene> scene;  // unloads
        std::shared_ptr<SceneOperation> op;
    };
    void Load(Pending& p);
    void Unload(Scene& scene);

    World& world_;
    std::vector<std::string> buildList_;
    SceneSource source_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Ref<Scene> active_;
    std::vector<Pending> pending_;
};

}  // namespace duel
