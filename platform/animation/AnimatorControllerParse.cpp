// The reader of controller files (format in AnimatorController.h).

#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimationJson.h"
#include "platform/animation/StringToHash.h"

#include <fmt/format.h>

#include <algorithm>

namespace duel {

using animation_json::Index;
using animation_json::Json;
using animation_json::Key;
using animation_json::Reader;

namespace {

using Controller = AnimatorController;
// ReadStates refuses this word as a state name, and ReadTransitions reads it as a source that
// matches every state.
constexpr std::string_view kAny = "Any";

// Problems go to the reader and the loop carries on, so one pass can report several bad
// parameters. The position in the returned vector is the index that conditions and blend states
// store, so the order must not change afterwards. A file without "parameters" is valid and gives
// an empty list.
std::vector<Controller::Parameter> ReadParameters(Reader& r, const Json& root) {
    std::vector<Controller::Parameter> out;
    if (!root.contains("parameters")) return out;
    const Json& params = root["parameters"];
    if (!r.ExpectObject(params, "parameters")) return out;
    for (const auto& item : params.items()) {
        const std::string path = Key("parameters", item.key());
        Controller::Parameter p;
        p.name = item.key();
        p.hash = StringToHash(p.name);
        std::string type;
        // Points into the parsed document, which outlives this loop. It stays null for the short
        // form and for an object without "default", and the parameter then keeps 0 or false.
        const Json* def = nullptr;
        if (item.value().is_string()) {
            type = item.value().get<std::string>();
        } else if (r.ExpectObject(item.value(), path)) {
            r.CheckKeys(item.value(), path, {"type", "default"});
            if (item.value().contains("type"))
                type = r.Text(item.value()["type"], Key(path, "type"));
            if (item.value().contains("default")) def = &item.value()["default"];
        }
        if (type == "float") {
            p.type = Controller::ParameterType::Float;
            if (def) p.defaultFloat = r.Number(*def, Key(path, "default"));
        } else if (type == "bool") {
            p.type = Controller::ParameterType::Bool;
            if (def) p.defaultBool = r.Bool(*def, Key(path, "default"));
        } else if (type == "trigger") {
            p.type = Controller::ParameterType::Trigger;
            if (def) r.Fail(Key(path, "default"), "a trigger has no default");
        } else {
            // A type that was never read is still empty text, so an entry that is neither a string
            // nor an object with a "type" is reported here too.
            r.Fail(path, fmt::format("type must be \"float\", \"bool\" or \"trigger\", got \"{}\"",
                                     type));
        }
        // Lookup by hash returns the first match, so a second parameter with the same hash could
        // never be reached that way. Comparing hashes catches repeated names as well as different
        // names that collide.
        for (const auto& other : out) {
            if (other.hash == p.hash) {
                r.Fail(path, fmt::format("name hash equals that of parameter \"{}\"", other.name));
            }
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Searches by name in the list being built, since no controller exists yet to ask. Returns -1 when
// the name is unknown, and callers must test for that before they index.
int FindParameter(const std::vector<Controller::Parameter>& params, std::string_view name) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimationClipPtr ResolveClip(Reader& r, const Json& value, const std::string& path,
                             const Controller::ClipResolver& clips) {
    const std::string name = r.Text(value, path);
    if (name.empty()) return nullptr;
    // An empty resolver counts as one that finds nothing. Calling an empty std::function would
    // throw instead of giving a message with a path.
    AnimationClipPtr clip = clips ? clips(name) : nullptr;
    if (!clip) r.Fail(path, fmt::format("no clip named \"{}\"", name));
    return clip;
}

// Needs the finished parameter list, because a blend stores the index of its parameter and not the
// name. The position of a state in the result is in turn what transitions and the default state
// refer to.
std::vector<Controller::State> ReadStates(Reader& r, const Json& root,
                                          const std::vector<Controller::Parameter>& params,
                                          const Controller::ClipResolver& clips) {
    std::vector<Controller::State> out;
    if (!root.contains("states")) {
        r.Fail("", "missing \"states\"");
        return out;
    }
    if (!r.ExpectArray(root["states"], "states")) return out;
    for (std::size_t i = 0; i < root["states"].size(); ++i) {
        const Json& s = root["states"][i];
        const std::string path = Index("states", i);
        if (!r.ExpectObject(s, path)) continue;
        r.CheckKeys(s, path, {"name", "clip", "blend", "speed"});
        Controller::State state;
        if (s.contains("name")) {
            state.name = r.Text(s["name"], Key(path, "name"));
        } else {
            r.Fail(path, "missing \"name\"");
        }
        // A transition whose "from" is "Any" is read as coming from any state, so a state with
        // that name could never be named as a source.
        if (state.name == kAny)
            r.Fail(Key(path, "name"), "\"Any\" is reserved for transitions from any state");
        state.hash = StringToHash(state.name);
        // Only earlier states are compared, which is enough to find every pair once. With two
        // equal hashes, FindState would always return the first.
        for (const auto& other : out) {
            if (other.hash == state.hash)
                r.Fail(Key(path, "name"),
                       fmt::format("state \"{}\" appears twice (or shares its hash)", state.name));
        }
        if (s.contains("speed")) state.speed = r.Number(s["speed"], Key(path, "speed"), 1.f);
        // The two tests are equal when both keys are present or both are missing, so one
        // comparison refuses both cases. In the branches below exactly one key exists, which is
        // why "blend" can be read without another check.
        if (s.contains("clip") == s.contains("blend")) {
            r.Fail(path, "needs exactly one of \"clip\" and \"blend\"");
        } else if (s.contains("clip")) {
            if (AnimationClipPtr clip = ResolveClip(r, s["clip"], Key(path, "clip"), clips))
                state.motions.push_back({0.f, clip});
        } else if (const Json& b = s["blend"]; r.ExpectObject(b, Key(path, "blend"))) {
            const std::string bp = Key(path, "blend");
            r.CheckKeys(b, bp, {"parameter", "motions"});
            const std::string param =
                b.contains("parameter") ? r.Text(b["parameter"], Key(bp, "parameter")) : "";
            state.blendParameter = FindParameter(params, param);
            // The -1 test has to come first, since the type test uses the value as an index. A
            // bool or trigger is refused because StateClips reads the blend value with GetFloat.
            if (state.blendParameter < 0 ||
                params[static_cast<std::size_t>(state.blendParameter)].type !=
                    Controller::ParameterType::Float) {
                r.Fail(Key(bp, "parameter"), fmt::format("\"{}\" is not a float parameter", param));
            }
            // The order matters: the key must exist before it is read, and must be an array before
            // its emptiness means anything.
            if (!b.contains("motions") || !b["motions"].is_array() || b["motions"].empty()) {
                r.Fail(bp, "needs \"motions\": [[threshold, clip], ...]");
            } else {
                for (std::size_t m = 0; m < b["motions"].size(); ++m) {
                    const Json& motion = b["motions"][m];
                    const std::string mp = Index(Key(bp, "motions"), m);
                    if (!motion.is_array() || motion.size() != 2) {
                        r.Fail(mp,
                               fmt::format("expected [threshold, clip], got {}", motion.dump()));
                        continue;
                    }
                    const float threshold = r.Number(motion[0], mp);
                    // Playback divides by the gap between neighbouring thresholds, so equal ones
                    // would divide by zero, and its search relies on rising order. After 0 and
                    // 0.5, another 0.5 is refused and 0.6 is accepted. The comparison is with the
                    // last motion that was kept, so an entry whose clip was not found does not
                    // count.
                    if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
                        r.Fail(mp, "thresholds must increase");
                    }
                    if (AnimationClipPtr clip = ResolveClip(r, motion[1], mp, clips))
                        state.motions.push_back({threshold, clip});
                }
            }
        }
        // A state with errors is still added, so that transitions naming it do not produce further
        // "no state named" messages.
        out.push_back(std::move(state));
    }
    // Also reached when the array had entries but none of them was an object.
    if (out.empty()) r.Fail("states", "needs at least one state");
    return out;
}

// The -1 for an unknown name has the same value as kAnyState, so a caller storing the result as a
// source must report the failure itself.
int StateIndex(const std::vector<Controller::State>& states, std::string_view name) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The declared type of the parameter decides which shape the rest of the array must have. With a
// bool "run", ["run", true] becomes IsTrue; with a float "healthPercentage", ["healthPercentage",
// "<", 0.5] becomes Less with threshold 0.5. After an error the condition comes back partly
// filled, and Parse later drops the whole controller.
Controller::Condition ReadCondition(Reader& r, const Json& c, const std::string& path,
                                    const std::vector<Controller::Parameter>& params) {
    Controller::Condition cond;
    // Each test protects the next one: the first element may be read only once the value is known
    // to be an array that is not empty.
    if (!c.is_array() || c.empty() || !c[0].is_string()) {
        r.Fail(path, fmt::format("expected [parameter, ...], got {}", c.dump()));
        return cond;
    }
    const std::string name = c[0].get<std::string>();
    cond.parameter = FindParameter(params, name);
    if (cond.parameter < 0) {
        r.Fail(path, fmt::format("no parameter named \"{}\"", name));
        return cond;
    }
    switch (params[static_cast<std::size_t>(cond.parameter)].type) {
        case Controller::ParameterType::Trigger:
            cond.mode = Controller::ConditionMode::Trigger;
            if (c.size() != 1)
                r.Fail(path, fmt::format("a trigger condition is just [\"{}\"]", name));
            break;
        case Controller::ParameterType::Bool:
            if (c.size() != 2 || !c[1].is_boolean()) {
                r.Fail(path, fmt::format("a bool condition is [\"{}\", true] or [\"{}\", false]",
                                         name, name));
            } else {
                cond.mode = c[1].get<bool>() ? Controller::ConditionMode::IsTrue
                                             : Controller::ConditionMode::IsFalse;
            }
            break;
        case Controller::ParameterType::Float:
            // The size is checked first so that elements 1 and 2 exist when they are read. Both
            // comparisons are strict, and there is no form that includes the threshold itself.
            if (c.size() != 3 || !c[1].is_string() || (c[1] != ">" && c[1] != "<")) {
                r.Fail(path,
                       fmt::format("a float condition is [\"{}\", \">\" or \"<\", value]", name));
            } else {
                cond.mode = c[1] == ">" ? Controller::ConditionMode::Greater
                                        : Controller::ConditionMode::Less;
                cond.threshold = r.Number(c[2], path);
            }
            break;
    }
    return cond;
}

// File order is kept because it is the priority order: the state machine takes the first
// transition that holds. Parameters and states must already be complete, since names are turned
// into indexes here.
std::vector<Controller::Transition> ReadTransitions(
    Reader& r, const Json& root, const std::vector<Controller::Parameter>& params,
    const std::vector<Controller::State>& states) {
    std::vector<Controller::Transition> out;
    if (!root.contains("transitions")) return out;
    if (!r.ExpectArray(root["transitions"], "transitions")) return out;
    for (std::size_t i = 0; i < root["transitions"].size(); ++i) {
        const Json& t = root["transitions"][i];
        const std::string path = Index("transitions", i);
        if (!r.ExpectObject(t, path)) continue;
        r.CheckKeys(t, path, {"from", "to", "duration", "exitTime", "when", "canTransitionToSelf"});
        Controller::Transition tr;
        const std::string from = t.contains("from") ? r.Text(t["from"], Key(path, "from")) : "";
        const std::string to = t.contains("to") ? r.Text(t["to"], Key(path, "to")) : "";
        // The default source is already kAnyState, so only other names are looked up. A missing
        // "from" is read as empty text, not as "Any", and goes through the state lookup like any
        // other name.
        if (from != kAny) {
            tr.from = StateIndex(states, from);
            if (tr.from < 0) r.Fail(Key(path, "from"), fmt::format("no state named \"{}\"", from));
        }
        tr.to = StateIndex(states, to);
        if (tr.to < 0) r.Fail(Key(path, "to"), fmt::format("no state named \"{}\"", to));
        if (t.contains("duration")) {
            tr.duration = r.Number(t["duration"], Key(path, "duration"));
            // Zero is allowed and means a cut. A negative value is refused here although Begin
            // would treat it as a cut too.
            if (tr.duration < 0.f) r.Fail(Key(path, "duration"), "must not be negative");
        }
        if (t.contains("exitTime")) {
            tr.hasExitTime = true;
            tr.exitTime = r.Number(t["exitTime"], Key(path, "exitTime"), 1.f);
            // An unknown source name also leaves -1 here, so such a transition gets this message
            // in addition to the one about its name.
            if (tr.from == Controller::kAnyState)
                r.Fail(Key(path, "exitTime"), "a transition from any state has no exit time");
        }
        if (t.contains("canTransitionToSelf")) {
            tr.canTransitionToSelf =
                r.Bool(t["canTransitionToSelf"], Key(path, "canTransitionToSelf"));
        }
        if (t.contains("when") && r.ExpectArray(t["when"], Key(path, "when"))) {
            for (std::size_t c = 0; c < t["when"].size(); ++c) {
                // A condition is added even if it was malformed, so the emptiness check below does
                // not report a second problem for the same entry.
                tr.conditions.push_back(
                    ReadCondition(r, t["when"][c], Index(Key(path, "when"), c), params));
            }
        }
        // With neither conditions nor an exit time, Holds would return true on every call and the
        // transition would fire as soon as its source state was current.
        if (tr.conditions.empty() && !tr.hasExitTime) {
            r.Fail(path, "needs conditions (\"when\") or an \"exitTime\"");
        }
        out.push_back(std::move(tr));
    }
    return out;
}

}  // namespace

// The sections are read in order of dependence: states look up parameters, and transitions look up
// both. Only unreadable text or a root that is not an object stops at once. Other errors are
// collected across all sections, so one call can report problems in several of them.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(
    std::string_view text, std::string name, std::string_view label, const ClipResolver& clips,
    std::vector<std::string>& errors) {
    Reader r(label, errors);
    Json root;
    if (!r.Parse(text, root) || !r.ExpectObject(root, "")) return nullptr;
    r.CheckKeys(root, "", {"parameters", "defaultState", "states", "transitions"});
    std::vector<Parameter> params = ReadParameters(r, root);
    std::vector<State> states = ReadStates(r, root, params, clips);
    std::vector<Transition> transitions = ReadTransitions(r, root, params, states);
    // Index 0 is the first state. It exists whenever loading succeeds, because ReadStates reports
    // an empty list as an error.
    int defaultState = 0;
    if (root.contains("defaultState")) {
        const std::string def = r.Text(root["defaultState"], "defaultState");
        defaultState = StateIndex(states, def);
        if (defaultState < 0) r.Fail("defaultState", fmt::format("no state named \"{}\"", def));
    }
    // Up to this point the lists may hold -1 indexes and half-filled entries. This check must stay
    // ahead of the construction, since the constructor stores what it is given without validating
    // it.
    if (r.failed()) return nullptr;
    return std::make_shared<const AnimatorController>(std::move(name), std::move(params),
                                                      std::move(states), std::move(transitions),
                                                      defaultState);
}

// The name taken from the file becomes the controller's name, while the full path is the label at
// the start of each parse error. When reading fails, null is returned before any parsing.
std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(
    const std::filesystem::path& file, const ClipResolver& clips,
    std::vector<std::string>& errors) {
    std::string fileName, text;
    if (!animation_json::ReadNamedFile(file, kFileSuffix, "controller", fileName, text, errors))
        return nullptr;
    return Parse(text, std::move(fileName), file.string(), clips, errors);
}

}  // namespace duel
