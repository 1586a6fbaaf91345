/*
 * Turns clip JSON into AnimationClip objects and checks what they hold and how they sample.
 * Parsing either gives a clip or returns null and puts messages into the caller's error list, so
 * the tests look at both results together. Sampling goes by track index and time and covers keys,
 * the stretches between them, and times outside the clip. Loading from disk adds the rules on the
 * file's name on top of the same parser.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationClip.h"
#include "platform/math/Rotation.h"
#include "tests/platform/math/MathExpect.h"
#include "tests/support/TempDir.h"

#include <fstream>

#include <string>
#include <vector>

namespace duel {
namespace {

using test::SameRotation;
using test::VecNear;

// For texts that must parse. The message reads errors.front() only when the expectation fails, and
// then the list is not empty. The clip can still be null, so callers assert it before use.
AnimationClipPtr ParseOk(const std::string& text, std::string name = "clip") {
    std::vector<std::string> errors;
    AnimationClipPtr clip = AnimationClip::Parse(text, std::move(name), "test.clip.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return clip;
}

TEST(AnimationClip, LinearKeysInterpolateAndHoldOrWrap) {
    // Holds the members without the outer braces, so that the same keys serve for a clip with and
    // without \"loop\"; leaving it out has to mean false.
    const std::string body = R"("length": 2, "interpolation": "linear", "bones": {
        "Spine": { "rotation": [[0, 0, 0, 0], [1, 40, 0, 0], [2, 0, 0, 0]] },
        "Hips":  { "position": [[0, 0, 0, 0], [2, 0, -0.2, 0]] } })";
    const AnimationClipPtr once = ParseOk("{" + body + "}");
    const AnimationClipPtr loop = ParseOk(R"({"loop": true, )" + body + "}");
    ASSERT_TRUE(once && loop);
    EXPECT_EQ(once->name(), "clip");
    EXPECT_FALSE(once->loop());
    EXPECT_TRUE(loop->loop());
    ASSERT_EQ(once->tracks().size(), 2u);

    const BoneTrack* spine = once->FindTrack("Spine");
    const BoneTrack* hips = once->FindTrack("Hips");
    ASSERT_TRUE(spine && hips);
    EXPECT_TRUE(spine->hasRotation);
    EXPECT_FALSE(spine->hasPosition);
    EXPECT_TRUE(hips->hasPosition);
    EXPECT_FALSE(hips->hasRotation);
    EXPECT_EQ(once->FindTrack("Head"), nullptr);

    // Samples by track index: tracks keep the order of the file, so 0 is Spine and 1 is Hips,
    // though Hips would sort first.
    const auto spineAt = [&](const AnimationClipPtr& c, float t) {
        return c->Sample(0, t).rotation;
    };
    // Halfway between the keys at 0 s and 1 s: half of 40 degrees.
    EXPECT_TRUE(SameRotation(spineAt(once, 0.5f), Euler(20, 0, 0), 1e-3f));
    EXPECT_TRUE(SameRotation(spineAt(once, 1.0f), Euler(40, 0, 0), 1e-3f));
    EXPECT_TRUE(SameRotation(spineAt(once, 1.5f), Euler(20, 0, 0), 1e-3f));
    // Halfway through a 2 s stretch that ends at -0.2, hence -0.1.
    EXPECT_TRUE(VecNear(once->Sample(1, 1.0f).position, {0, -0.1f, 0}));
    // Past the end: held, or wrapped for a loop (2.5 s is 0.5 s into the next round).
    EXPECT_TRUE(VecNear(once->Sample(1, 7.0f).position, {0, -0.2f, 0}));
    EXPECT_TRUE(SameRotation(spineAt(loop, 2.5f), Euler(20, 0, 0), 1e-3f));
    // Negative time wraps too: -0.5 s is 1.5 s in a 2 s clip, halfway down from 40 degrees to 0.
    EXPECT_TRUE(SameRotation(spineAt(loop, -0.5f), Euler(20, 0, 0), 1e-3f));
    // A track without position keys leaves the position at rest, and the reverse.
    EXPECT_TRUE(VecNear(once->Sample(0, 1.0f).position, {0, 0, 0}));
    EXPECT_TRUE(SameRotation(once->Sample(1, 1.0f).rotation, IdentityRotation()));
}

TEST(AnimationClip, SmoothLoopCarriesItsSlopeAcrossTheSeam) {
    // No \"interpolation\" is given, so this runs on the default, the smooth one. The first and
    // last keys hold the same value; without that the loop would jump at its seam whatever the
    // slopes.
    const AnimationClipPtr clip = ParseOk(R"({"length": 1, "loop": true, "bones": {
        "Hips": { "position": [[0, 0, 0, 0], [0.25, 0, 1, 0], [0.5, 0, 0, 0], [0.75, 0, -1, 0], [1, 0, 0, 0]] } }})");
    ASSERT_TRUE(clip);
    const auto y = [&](float t) { return clip->Sample(0, t).position.y; };
    // Through every key, and smooth: a sine-like wave whose slope at the seam is the
    // same from both sides (flat ends would stall there).
    EXPECT_NEAR(y(0.25f), 1.f, 1e-5f);
    EXPECT_NEAR(y(0.75f), -1.f, 1e-5f);
    // Both slopes are measured a millisecond or two away from the seam, each from its own side, so
    // neither difference mixes samples from the two rounds.
    const float h = 1e-3f;
    const float before = (y(1.f - h) - y(1.f - 2 * h)) / h;
    const float after = (y(2 * h) - y(h)) / h;
    EXPECT_NEAR(before, after, 0.05f);
    // The slope at the seam follows from its neighbours: -1 at 0.75 s and 1 at 0.25 s of the next
    // round lie 0.5 s apart, so 2 / 0.5 = 4. Ends treated as flat would give a value near 0.
    EXPECT_GT(after, 3.f);  // 4 per second through the seam for these keys
}

// One faulty clip text. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadClip {
    const char* name;
    const char* text;
    const char* message;  // a part of the one expected error
};

class AnimationClipErrors : public ::testing::TestWithParam<BadClip> {};

// A rejected clip has to give both signs: a null result and a message that starts with the source
// name passed in.
TEST_P(AnimationClipErrors, NameTheFileAndTheProblem) {
    std::vector<std::string> errors;
    EXPECT_EQ(AnimationClip::Parse(GetParam().text, "c", "bad.clip.json", errors), nullptr);
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 can only match at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(errors.front().rfind("bad.clip.json: ", 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find(GetParam().message), std::string::npos) << errors.front();
}

// Apart from the first, each text is well-formed JSON that breaks a rule of the format. Two keys
// at the same time count as going back, since times must strictly rise. A repeated bone needs its
// own check, as JSON parsers commonly keep just one of two equal keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationClipErrors,
    ::testing::Values(
        BadClip{"NotJson", "{\"length\": 1,", "not valid JSON"},
        BadClip{"NoLength", R"({"bones": {}})", "missing \"length\""},
        BadClip{"ZeroLength", R"({"length": 0, "bones": {}})", "must be above 0"},
        BadClip{"UnknownKey", R"({"length": 1, "bones": {}, "speed": 2})", "unknown key \"speed\""},
        BadClip{"KeyOutsideClip",
                R"({"length": 1, "bones": {"Head": {"rotation": [[1.5, 0, 0, 0]]}}})",
                "bones.Head.rotation[0]: time 1.5 lies outside"},
        BadClip{
            "TimesGoBack",
            R"({"length": 1, "bones": {"Head": {"rotation": [[0.5, 0, 0, 0], [0.5, 1, 0, 0]]}}})",
            "bones.Head.rotation[1]: time 0.5 does not come after"},
        BadClip{"ShortKey", R"({"length": 1, "bones": {"Head": {"rotation": [[0, 0, 0]]}}})",
                "expected [time, x, y, z]"},
        BadClip{"BoneTwice", R"({"length": 1, "bones": {"Head": {"rotation": [[0, 0, 0, 0]]},
                                                       "Head": {"rotation": [[0, 1, 0, 0]]}}})",
                "key \"Head\" appears twice"},
        BadClip{"EmptyBone", R"({"length": 1, "bones": {"Head": {}}})",
                "needs \"rotation\" or \"position\""},
        BadClip{"BadInterpolation", R"({"length": 1, "interpolation": "cubic", "bones": {}})",
                "expected \"smooth\" or \"linear\""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AnimationClip, LoadFileNamesTheClipAfterItsFile) {
    test::TempDir dir;
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before LoadFile opens it.
    std::ofstream(dir / "wave.clip.json")
        << R"({"length": 1, "bones": {"Head": {"rotation": [[0, 0, 0, 0]]}}})";
    std::vector<std::string> errors;
    const AnimationClipPtr clip = AnimationClip::LoadFile(dir / "wave.clip.json", errors);
    ASSERT_TRUE(clip) << errors.front();
    // The whole \".clip.json\" is dropped, not just the last extension, which would leave
    // \"wave.clip\".
    EXPECT_EQ(clip->name(), "wave");

    EXPECT_EQ(AnimationClip::LoadFile("/nonexistent/wave.clip.json", errors), nullptr);
    // The list was still empty after the good load, so a single entry means the failure is
    // reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/wave.clip.json: cannot be read"), std::string::npos);
    // Emptied so that the count below belongs to the next call alone.
    errors.clear();
    // This path does not exist either, yet only the wrong ending is reported: the name is judged
    // first and ends the attempt.
    EXPECT_EQ(AnimationClip::LoadFile("/nonexistent/wave.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("must end in \".clip.json\""), std::string::npos);
}

}  // namespace
}  // namespace duel
