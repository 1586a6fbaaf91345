/*
 * Answers lookups on a loaded controller by linear scan, giving an index into its vectors or -1.
 * Lookups by name hash the text first and go through the lookup by hash, so both forms agree on
 * which entry they mean.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/StringToHash.h"

#include <algorithm>

namespace duel {

AnimatorController::AnimatorController(std::string name, std::vector<Parameter> parameters,
                                       std::vector<State> states,
                                       std::vector<Transition> transitions, int defaultState)
    : name_(std::move(name)),
      parameters_(std::move(parameters)),
      states_(std::move(states)),
      transitions_(std::move(transitions)),
      defaultState_(defaultState) {}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const int i = FindParameter(StringToHash(name));
    // The name is compared again because different text can have the same hash. Without it, an
    // unknown name could return another parameter's index.
    return i >= 0 && parameters_[static_cast<std::size_t>(i)].name == name ? i : -1;
}

int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    const int i = FindState(StringToHash(name));
    return i >= 0 && states_[static_cast<std::size_t>(i)].name == name ? i : -1;
}

std::vector<AnimationClipPtr> AnimatorController::Clips() const {
    std::vector<AnimationClipPtr> clips;
    for (const State& s : states_) {
        for (const Motion& m : s.motions) {
            // Clips are compared by pointer, so two separate objects are both kept even if their
            // names are equal.
            if (std::find(clips.begin(), clips.end(), m.clip) == clips.end())
                clips.push_back(m.clip);
        }
    }
    return clips;
}

}  // namespace duel
