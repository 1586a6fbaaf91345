#pragma once
// A component that writes every lifecycle call it gets into a shared journal as
// "<object>.<hook>", with optional actions to run inside a hook.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace duel::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    explicit Recorder(Journal& journal) : journal_(&journal) {}
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable, onDisable, onDestroy;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { Record("FixedUpdate", nullptr); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", nullptr); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

  private:
    void Record(const char* hook, const std::function<void(Recorder&)>& action) {
        journal_->push_back(gameObject().name() + "." + hook);
        if (action) action(*this);
    }
    Journal* journal_;
};

// A component with no per-frame hooks: the World must never walk it.
class Quiet : public Component {};

}  // namespace duel::test
