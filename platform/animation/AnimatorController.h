#pragma once
// AnimatorController: an animator's parameters and state machine, as data. Immutable
// once loaded and shared (std::shared_ptr<const AnimatorController>) by the animators
// that use it; each Animator keeps its own parameter values and playing state.
//
// File format "duel-animator/1", <name>.controller.json:
//
//   {
//     "parameters": {
//       "healthPercentage": { "type": "float", "default": 1 },
//       "run": "bool",                         (short form: the type, default 0 / false)
//       "headHit": "trigger"
//     },
//     "defaultState": "Idle",                  optional: the first state otherwise
//     "states": [
//       { "name": "Idle", "blend": { "parameter": "healthPercentage",
//                                    "motions": [[0, "idleHurt"], [0.5, "idle"]] } },
//       { "name": "Run", "clip": "run", "speed": 1 },
//       { "name": "HeadHit", "clip": "headHit" }
//     ],
//     "transitions": [
//       { "from": "Idle", "to": "Run", "duration": 0.2, "when": [["run", true]] },
//       { "from": "Any", "to": "HeadHit", "duration": 0.05, "when": [["headHit"]],
//         "canTransitionToSelf": true },
//       { "from": "HeadHit", "to": "Idle", "exitTime": 1, "duration": 0.25 }
//     ]
//   }
//
// Parameters: float, bool or trigger (a bool that a transition using it clears).
// States play one clip ("clip", by clip name) or a 1D blend ("blend": clips at
// thresholds of a float parameter, sorted by threshold; the value between two
// thresholds mixes the two clips, beyond the ends holds the end clip; the clips
// play in step, by normalized time). "speed" scales the state's playback (default 1).
//
// Transitions, checked in file order each frame, the first that holds is taken:
// "from" a state or "Any" (checked before the current state's own, and the only ones
// that may cut into a crossfade in progress); "to" a state; "duration" the crossfade
// in seconds (default 0: a cut); "when" conditions that must all hold: [float, ">", v],
// [float, "<", v], [bool, true], [bool, false], [trigger]; "exitTime" (optional) the
// normalized time of the source state (1 = the end of its clip) from which the
// transition may fire, which is how a one-shot clip goes back to locomotion; a
// transition needs conditions or an exit time. An "Any" transition does not restart
// the state it leads to while that state plays (or is being faded in) unless
// "canTransitionToSelf" is true.

#include "platform/animation/AnimationClip.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class AnimatorController {
  public:
    enum class ParameterType { Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        int hash = 0;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.f;
        bool defaultBool = false;
    };
    enum class ConditionMode { Greater, Less, IsTrue, IsFalse, Trigger };
    struct Condition {
        int parameter = -1;  // index into parameters()
        ConditionMode mode = ConditionMode::Trigger;
        float threshold = 0.f;
    };
    struct Motion {
        float threshold = 0.f;
        AnimationClipPtr clip;
    };
    struct State {
        std::string name;
        int hash = 0;
        float speed = 1.f;
        std::vector<Motion> motions;  // one for a clip state, sorted by threshold for a blend
        int blendParameter = -1;      // a float parameter index for a blend state, else -1
    };
    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;  // a state index or kAnyState
        int to = 0;
        float duration = 0.f;  // seconds
        bool hasExitTime = false;
        float exitTime = 1.f;  // normalized time of the source state
        bool canTransitionToSelf = false;
        std::vector<Condition> conditions;
    };

    AnimatorController(std::string name, std::vector<Parameter> parameters,
                       std::vector<State> states, std::vector<Transition> transitions,
                       int defaultState);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

    int FindParameter(int hash) const;
    int FindParameter(std::string_view name) const;
    int FindState(int hash) const;
    int FindState(std::string_view name) const;
    // Every clip the states play, each once, in state order.
    std::vector<AnimationClipPtr> Clips() const;

    // Finds a clip by name for the loader; null when there is none.
    using ClipResolver = std::function<AnimationClipPtr(std::string_view clipName)>;
    // Parses a controller file's text; errors are "<label>: <path>: <what>", one per
    // problem, and the result is then null.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string name,
                                                           std::string_view label,
                                                           const ClipResolver& clips,
                                                           std::vector<std::string>& errors);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& file,
                                                              const ClipResolver& clips,
                                                              std::vector<std::string>& errors);
    static constexpr std::string_view kFileSuffix = ".controller.json";

  private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace duel
