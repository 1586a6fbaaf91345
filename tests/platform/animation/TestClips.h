/*
 * Supplies the animator tests with clips and a state machine whose results can be worked out by
 * hand. Clips are written as JSON text and go through the real parser, and the controller text
 * refers to them by name through a resolver over the clip map. Parse errors are reported as test
 * failures where they occur, and the null result is still returned. The clip set must stay alive
 * for as long as a resolver made from it is in use.
 */
#pragma once
// Small clips and a locomotion controller for the animator tests: each clip turns
// one bone to a recognisable angle so a test can tell which clip is showing.

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace duel::test {

// A clip of `length` seconds holding `bone` at `degrees` about x all along.
inline AnimationClipPtr HoldClip(const std::string& name, const std::string& bone, float degrees,
                                 float length, bool loop) {
    std::vector<std::string> errors;
    // Doubled braces are literal ones in fmt. The single key holds time 0 and then x, y and z
    // angles, so 40 degrees gives [0, 40, 0, 0], and with no second key the angle never changes.
    const std::string text = fmt::format(
        R"({{"length": {}, "loop": {}, "bones": {{"{}": {{"rotation": [[0, {}, 0, 0]]}}}}}})",
        length, loop ? "true" : "false", bone, degrees);
    AnimationClipPtr clip = AnimationClip::Parse(text, name, name, errors);
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(clip) << (errors.empty() ? "" : errors.front());
    return clip;
}

struct TestClips {
    // std::less<> lets the resolver look up a string_view without building a string.
    std::map<std::string, AnimationClipPtr, std::less<>> clips{
        {"idle", HoldClip("idle", "Spine", 0.f, 1.f, true)},
        {"hurt", HoldClip("hurt", "Spine", 40.f, 2.f, true)},
        {"run", HoldClip("run", "Spine", 20.f, 0.5f, true)},
        {"hit", HoldClip("hit", "Head", -30.f, 0.5f, false)},
        {"dance", HoldClip("dance", "RightUpperArm", -170.f, 1.f, true)},
        {"otherDance", HoldClip("otherDance", "LeftUpperArm", -170.f, 1.f, true)},
    };
    AnimatorController::ClipResolver resolver() const {
        // Captures this, not a copy of the map. An unknown name gives null.
        return [this](std::string_view name) {
            const auto it = clips.find(name);
            return it == clips.end() ? nullptr : it->second;
        };
    }
};

// Both "hit" and "flinch" lead to Hit, but only "hit" may restart it while it plays. Dance needs
// win and health above 0.45 together. Hit leaves at its end, for Run if run is set; the entry for
// Idle has no condition of its own.
inline constexpr const char* kLocomotion = R"({
  "parameters": { "health": { "type": "float", "default": 1 }, "run": "bool", "win": "bool", "hit": "trigger",
                  "flinch": "trigger" },
  "states": [
    { "name": "Idle", "blend": { "parameter": "health", "motions": [[0, "hurt"], [1, "idle"]] } },
    { "name": "Run", "clip": "run" },
    { "name": "Hit", "clip": "hit" },
    { "name": "Dance", "clip": "dance" }
  ],
  "transitions": [
    { "from": "Any", "to": "Hit", "duration": 0.1, "when": [["hit"]], "canTransitionToSelf": true },
    { "from": "Any", "to": "Hit", "duration": 0.1, "when": [["flinch"]] },
    { "from": "Idle", "to": "Run", "duration": 0.2, "when": [["run", true]] },
    { "from": "Run", "to": "Idle", "duration": 0.2, "when": [["run", false]] },
    { "from": "Idle", "to": "Dance", "when": [["win", true], ["health", ">", 0.45]] },
    { "from": "Dance", "to": "Idle", "duration": 0.25, "when": [["win", false]] },
    { "from": "Hit", "to": "Run", "exitTime": 1, "duration": 0.1, "when": [["run", true]] },
    { "from": "Hit", "to": "Idle", "exitTime": 1, "duration": 0.1 }
  ]
})";

inline AnimatorControllerPtr Locomotion(const TestClips& clips) {
    std::vector<std::string> errors;
    AnimatorControllerPtr c = AnimatorController::Parse(kLocomotion, "locomotion", "locomotion",
                                                        clips.resolver(), errors);
    EXPECT_TRUE(c) << (errors.empty() ? "" : errors.front());
    return c;
}

}  // namespace duel::test
