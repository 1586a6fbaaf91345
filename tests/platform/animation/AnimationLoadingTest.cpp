// Controller, skeleton and library files: what a bad file reports, and that one bad
// file costs only itself.

#include <gtest/gtest.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/platform/animation/TestClips.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace duel {
namespace {

// One faulty controller text with a part of the message it must cause. The name goes into the
// test's name, so it has to be unique and a valid identifier part.
struct BadFile {
    const char* name;
    const char* text;
    const char* message;
};

// Joins the messages, one a line, so that a search finds the expected text wherever it stands in
// the list, and a failure prints all of them.
std::string Describe(const std::vector<std::string>& errors) {
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    return all;
}

class ControllerErrors : public ::testing::TestWithParam<BadFile> {};

// The resolver turns clip names into clips, which lets a controller be parsed without any clip
// files. Only the prefix is tied to the first error; the expected message may stand in any of
// them.
TEST_P(ControllerErrors, NameTheFileThePlaceAndTheProblem) {
    test::TestClips clips;
    std::vector<std::string> errors;
    EXPECT_EQ(AnimatorController::Parse(GetParam().text, "c", "bad.controller.json",
                                        clips.resolver(), errors),
              nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().rfind("bad.controller.json: ", 0), 0u) << errors.front();
    EXPECT_NE(Describe(errors).find(GetParam().message), std::string::npos) << Describe(errors);
}

// Two good states for the cases whose fault lies elsewhere. It has to be a macro, not a constant,
// because adjacent string literals are joined only at compile time. It carries no braces or commas
// around it; each case supplies those.
#define STATES R"("states": [{"name": "A", "clip": "idle"}, {"name": "B", "clip": "run"}])"
// Each text is meant to be right except for the named fault. The transition to the unknown state
// \"C\", for example, still has an exitTime, because a transition without a cause is a fault of
// its own. Indices in the messages count from 0, in the order of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerErrors,
    ::testing::Values(
        BadFile{"NoStates", R"({"parameters": {}})", "missing \"states\""},
        BadFile{"UnknownClip", R"({"states": [{"name": "A", "clip": "swim"}]})",
                "states[0].clip: no clip named \"swim\""},
        BadFile{"ClipAndBlend", R"({"states": [{"name": "A", "clip": "idle", "blend": {}}]})",
                "exactly one of"},
        BadFile{"StateTwice",
                R"({"states": [{"name": "A", "clip": "idle"}, {"name": "A", "clip": "run"}]})",
                "state \"A\" appears twice"},
        BadFile{"AnyIsReserved", R"({"states": [{"name": "Any", "clip": "idle"}]})",
                "\"Any\" is reserved"},
        BadFile{
            "BlendOnABool",
            R"({"parameters": {"run": "bool"}, "states": [{"name": "A", "blend": {"parameter": "run",
                  "motions": [[0, "idle"]]}}]})",
            "\"run\" is not a float parameter"},
        BadFile{"BlendThresholdsMustRise",
                R"({"parameters": {"h": "float"}, "states": [{"name": "A", "blend":
                  {"parameter": "h", "motions": [[1, "idle"], [0, "run"]]}}]})",
                "thresholds must increase"},
        BadFile{"BadParameterType", R"({"parameters": {"x": "int"}, )" STATES "}",
                "parameters.x: type must be"},
        BadFile{"TriggerDefault",
                R"({"parameters": {"x": {"type": "trigger", "default": true}}, )" STATES "}",
                "a trigger has no default"},
        BadFile{"UnknownTarget",
                R"({)" STATES R"(, "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
                "transitions[0].to: no state named \"C\""},
        BadFile{"UnknownConditionParameter",
                R"({)" STATES R"(, "transitions": [{"from": "A", "to": "B",
                  "when": [["go"]]}]})",
                "transitions[0].when[0]: no parameter named \"go\""},
        BadFile{"BoolConditionNeedsAValue",
                R"({"parameters": {"run": "bool"}, )" STATES R"(, "transitions":
                  [{"from": "A", "to": "B", "when": [["run"]]}]})",
                "a bool condition is"},
        BadFile{"FloatConditionNeedsAComparison",
                R"({"parameters": {"h": "float"}, )" STATES R"(, "transitions":
                  [{"from": "A", "to": "B", "when": [["h", "=", 1]]}]})",
                "a float condition is"},
        BadFile{"TransitionNeedsACause",
                R"({)" STATES R"(, "transitions": [{"from": "A", "to": "B"}]})",
                "needs conditions (\"when\") or an \"exitTime\""},
        BadFile{"AnyHasNoExitTime",
                R"({)" STATES R"(, "transitions": [{"from": "Any", "to": "B", "exitTime": 1}]})",
                "a transition from any state has no exit time"},
        BadFile{"UnknownDefault", R"({"defaultState": "Z", )" STATES "}",
                "defaultState: no state named \"Z\""}),
    [](const auto& param) { return std::string(param.param.name); });
#undef STATES

TEST(AnimatorController, DefaultStateAndLookUps) {
    test::TestClips clips;
    std::vector<std::string> errors;
    // B is both the second state and the default, so an index of 1 cannot come from simply
    // starting with the first state. The two states share one clip for the check of the clip list
    // below.
    const auto c = AnimatorController::Parse(
        R"({"parameters": {"h": {"type": "float", "default": 0.5}, "b": {"type": "bool", "default": true}},
            "defaultState": "B", "states": [{"name": "A", "clip": "idle"}, {"name": "B", "clip": "idle", "speed": 2}]})",
        "c", "c", clips.resolver(), errors);
    ASSERT_TRUE(c) << Describe(errors);
    // States are referred to by their index in file order, and a name that is not found gives -1,
    // so callers have to check before they index with it.
    EXPECT_EQ(c->defaultState(), 1);
    EXPECT_EQ(c->FindState("A"), 0);
    EXPECT_EQ(c->FindState("C"), -1);
    EXPECT_FLOAT_EQ(c->states()[1].speed, 2.f);
    // Parameters keep the file's order as well: h stays at 0 and b at 1, although b would sort
    // first.
    EXPECT_FLOAT_EQ(c->parameters()[0].defaultFloat, 0.5f);
    EXPECT_TRUE(c->parameters()[1].defaultBool);
    // Both states play \"idle\", and the list still holds it a single time.
    EXPECT_EQ(c->Clips().size(), 1u) << "each clip once";
}

// A bone may only name a parent listed before it. That order lets a skeleton be built in one pass,
// with every parent in place before its children, and it rules out cycles.
TEST(Skeleton, ParentsMustComeFirstAndNamesOnce) {
    std::vector<std::string> errors;
    // Chest does exist, but only after Arm, so this tests the order and not just the name.
    EXPECT_EQ(
        Skeleton::Parse(R"({"bones": [{"name": "Arm", "parent": "Chest"}, {"name": "Chest"}]})",
                        "s", "s.json", errors),
        nullptr);
    EXPECT_NE(Describe(errors).find(
                  "s.json: bones[0].parent: \"Chest\" is not a bone listed before this one"),
              std::string::npos)
        << Describe(errors);
    // Without this the messages of the first skeleton would still be in the text searched below.
    errors.clear();
    EXPECT_EQ(
        Skeleton::Parse(R"({"bones": [{"name": "A"}, {"name": "A"}]})", "s", "s.json", errors),
        nullptr);
    EXPECT_NE(Describe(errors).find("bone \"A\" appears twice"), std::string::npos)
        << Describe(errors);
}

// Uses a chain and a branch: Spine and Leg both hang from Hips, so positions have to be summed
// along the parents and not along the list.
TEST(Skeleton, BuildsItsBonesAtRest) {
    std::vector<std::string> errors;
    const auto s = Skeleton::Parse(R"({"bones": [{"name": "Hips", "position": [0, 1, 0]},
        {"name": "Spine", "parent": "Hips", "position": [0, 0.5, 0]}, {"name": "Leg", "parent": "Hips", "position": [0.1, -0.5, 0]}]})",
                                   "s", "s", errors);
    ASSERT_TRUE(s) << Describe(errors);
    World world;
    GameObject* root = world.CreateGameObject("Body");
    // Moved away from zero so that positions in the world and positions in the model differ.
    root->transform().SetPosition({5, 0, 0});
    const auto made = s->Build(world, root->transform());
    // The count has to be right before the entries are indexed below; a wrong one stops the test
    // here.
    ASSERT_EQ(made.size(), 3u);
    // Build returns the bones in file order, so index 0 is Hips, 1 is Spine and 2 is Leg.
    EXPECT_EQ(made[1]->parent(), made[0]);
    EXPECT_EQ(made[2]->gameObject().name(), "Leg");
    // World height of Spine: 1 from Hips and 0.5 of its own, with nothing from the root, which is
    // moved along x only.
    EXPECT_FLOAT_EQ(made[1]->position().y, 1.5f);
    // Leg in model space: 1 - 0.5 = 0.5, taken from the skeleton itself and not from the objects
    // built.
    EXPECT_FLOAT_EQ(s->RestModelPosition(2).y, 0.5f);
    // Here the root counts: 5 from Body, 0 from Hips and 0.1 from Leg.
    EXPECT_FLOAT_EQ(made[2]->position().x, 5.1f);
}

// One folder tree holds good files, three bad ones and a stranger, to show that each bad file is
// reported and the others still load.
TEST(AnimationLibrary, LoadsWhatIsGoodAndReportsTheRest) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    // The same good text serves three files, so whatever sets them apart is their name and place.
    const char* clip = R"({"length": 1, "bones": {"Head": {"rotation": [[0, 0, 0, 0]]}}})";
    std::ofstream(dir / "a" / "wave.clip.json") << clip;
    std::ofstream(dir / "b" / "wave.clip.json") << clip;  // the same name twice
    std::ofstream(dir / "a" / "nod.clip.json") << clip;
    std::ofstream(dir / "a" / "broken.clip.json") << "{";
    // Other endings are passed over without a message; the exact error count below would show one.
    std::ofstream(dir / "a" / "notes.txt") << "not an animation file";
    // Sits in folder b and names its clip without a path: clips are looked up by name over the
    // whole tree, not within the controller's folder.
    std::ofstream(dir / "b" / "greet.controller.json")
        << R"({"states": [{"name": "Wave", "clip": "wave"}]})";
    // Well-formed, but its clip exists nowhere, so the fault only shows when names are resolved.
    std::ofstream(dir / "b" / "lost.controller.json")
        << R"({"states": [{"name": "Swim", "clip": "swim"}]})";

    AnimationLibrary library;
    std::vector<std::string> errors;
    // False means that something was reported, not that nothing was loaded; the library is filled
    // all the same.
    EXPECT_FALSE(library.LoadFolder(dir.path(), errors));
    // Sorted by name, with \"wave\" listed once although two files carry it.
    EXPECT_EQ(library.ClipNames(), (std::vector<std::string>{"nod", "wave"}));
    ASSERT_TRUE(library.FindController("greet"));
    // A state with a plain \"clip\" is stored as a single motion. It has to share the library's
    // clip, so the pointers are compared and not the contents.
    EXPECT_EQ(library.FindController("greet")->states()[0].motions[0].clip,
              library.FindClip("wave"));
    EXPECT_EQ(library.FindController("lost"), nullptr);
    const std::string all = Describe(errors);
    // Exactly three: the broken clip, the second \"wave\" and the controller without its clip.
    // More would mean that one bad file drags others down with it.
    EXPECT_EQ(errors.size(), 3u) << all;
    EXPECT_NE(all.find((dir / "a" / "broken.clip.json").string() + ": not valid JSON"),
              std::string::npos)
        << all;
    // The copy in folder b is the one reported, so the first in path order keeps the name. An
    // order that varied between runs would make this check unstable.
    EXPECT_NE(all.find((dir / "b" / "wave.clip.json").string() +
                       ": another clip is already named \"wave\""),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("lost.controller.json: states[0].clip: no clip named \"swim\""),
              std::string::npos)
        << all;

    errors.clear();
    // A missing folder is an error too and not an empty library, so a wrong path does not go
    // unnoticed.
    EXPECT_FALSE(AnimationLibrary().LoadFolder(dir / "missing", errors));
    EXPECT_NE(Describe(errors).find("not a folder"), std::string::npos);
}

}  // namespace
}  // namespace duel
