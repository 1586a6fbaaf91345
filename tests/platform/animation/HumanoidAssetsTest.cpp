// The humanoid's clip data as the game ships it: it loads, keys only skeleton bones,
// drives the controller the shooter expects, and shows poses a player would read.

#include <gtest/gtest.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HumanoidBones.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "tests/platform/math/MathExpect.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace duel {
namespace {

// DUEL_ASSETS names the assets root. Without it the path is relative, so the tests must run from
// the directory that holds "assets".
std::filesystem::path AnimationsFolder() {
    const char* assets = std::getenv("DUEL_ASSETS");
    return std::filesystem::path(assets ? assets : "assets") / "animations";
}

// The loaded library is shared by the suite, while the world, the bones and the animator are new
// for each test, so parameters and clip overrides set in one test don't reach the next. Tests get
// a pose either from Show, which jumps to a moment of a state, or by stepping the world, which
// lets transitions run. They then read bone positions by name.
class HumanoidAssets : public ::testing::Test {
  protected:
    // Loaded once for the suite: every test reads the same files.
    static void SetUpTestSuite() {
        library = std::make_unique<AnimationLibrary>();
        // The list is static, so repeating the suite in one process would otherwise add to the
        // errors of the previous run.
        loadErrors.clear();
        library->LoadFolder(AnimationsFolder(), loadErrors);
    }
    static void TearDownTestSuite() { library.reset(); }
    void SetUp() override {
        // Non-fatal, so all load errors are listed, and they fail each test of the suite instead
        // of passing unnoticed.
        for (const auto& e : loadErrors) ADD_FAILURE() << e;
        skeleton = library->FindSkeleton("humanoid");
        controller = library->FindController("humanoid");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(skeleton && controller);
        body = world.CreateGameObject("Body");
        for (Transform* t : skeleton->Build(world, body->transform()))
            bones[t->gameObject().name()] = t;
        animator = body->AddComponent<Animator>();
        animator->controller = controller;
    }
    // Positions relative to the body after showing `state` at `normalizedTime`.
    void Show(const char* state, float normalizedTime) {
        // Play picks the state and time, and advancing by zero writes the pose to the bones
        // without moving on. No world step is involved, so the pose is exactly the one asked for.
        animator->Play(state, normalizedTime);
        animator->Advance(0.f);
    }
    // Reads a world position, which equals one relative to the body because the tests never move
    // the body. A bone name that isn't in the map throws.
    glm::vec3 At(const char* bone) const { return bones.at(bone)->position(); }
    float LowestAnkle() const { return std::min(At("LeftFoot").y, At("RightFoot").y); }

    static inline std::unique_ptr<AnimationLibrary> library;
    static inline std::vector<std::string> loadErrors;
    std::shared_ptr<const Skeleton> skeleton;
    AnimatorControllerPtr controller;
    World world;
    GameObject* body = nullptr;
    std::map<std::string, Transform*> bones;
    Animator* animator = nullptr;
};

TEST_F(HumanoidAssets, SkeletonIsTheHumanoidStandingOnTheGround) {
    // Equal counts together with every listed name being found leave no room for an extra bone.
    ASSERT_EQ(skeleton->bones().size(), kHumanoidBones.size());
    for (std::string_view name : kHumanoidBones) EXPECT_GE(skeleton->FindBone(name), 0) << name;
    // About 1.8 tall: the head bone sits where the skull starts, the ankles just above y = 0.
    EXPECT_NEAR(At("Head").y, 1.57f, 0.05f);
    EXPECT_NEAR(At("LeftFoot").y, 0.08f, 0.02f);
    EXPECT_LT(At("LeftUpperArm").x, 0.f) << "left is -x for a body facing +z";
    EXPECT_GT(At("RightHand").x, 0.f);
}

TEST_F(HumanoidAssets, ClipsKeyOnlySkeletonBones) {
    for (const std::string& name : library->ClipNames()) {
        const AnimationClipPtr clip = library->FindClip(name);
        for (const BoneTrack& track : clip->tracks())
            EXPECT_TRUE(IsHumanoidBone(track.bone)) << name << ": " << track.bone;
    }
}

TEST_F(HumanoidAssets, ControllerHasTheShootersParameters) {
    using Type = AnimatorController::ParameterType;
    const std::map<std::string, Type> expected{
        {"healthPercentage", Type::Float}, {"run", Type::Bool},
        {"victorious", Type::Bool},        {"stumble", Type::Trigger},
        {"disarmed", Type::Trigger},       {"stomachHit", Type::Trigger},
        {"headHit", Type::Trigger},        {"kneeHit", Type::Trigger},
    };
    for (const auto& [name, type] : expected) {
        // A negative index means the name is unknown, so it must be ruled out before the cast to
        // an unsigned index below.
        const int i = controller->FindParameter(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(i)].type, type) << name;
    }
    // A fresh animator is at full health, standing.
    EXPECT_FLOAT_EQ(animator->GetFloat("healthPercentage"), 1.f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(HumanoidAssets, ParametersLeadToTheirStatesAndOneShotsComeBack) {
    constexpr float kFrame = 1.f / 60.f;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    };
    // Run stays true throughout the loop, so each one-shot has to return to Run and not to Idle.
    animator->SetBool("run", true);
    frames(30);
    EXPECT_TRUE(animator->IsInState("Run"));
    for (const char* trigger : {"stomachHit", "headHit", "kneeHit", "stumble", "disarmed"}) {
        animator->SetTrigger(trigger);
        frames(10);
        std::string state = trigger;
        // States are named like their triggers with a capital first letter: "stomachHit" leads to
        // "StomachHit".
        state[0] = static_cast<char>(std::toupper(state[0]));
        EXPECT_TRUE(animator->IsInState(state)) << trigger;
        frames(150);  // every one-shot is shorter than 2.5 s
        EXPECT_TRUE(animator->IsInState("Run")) << "back to running after " << trigger;
    }
    animator->SetBool("run", false);
    animator->SetBool("victorious", true);
    frames(40);
    EXPECT_TRUE(animator->IsInState("Victory"));
    animator->SetBool("victorious", false);
    frames(40);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(HumanoidAssets, LoopingClipsJoinSeamlessly) {
    for (const std::string& name : library->ClipNames()) {
        const AnimationClipPtr clip = library->FindClip(name);
        if (!clip->loop()) continue;
        for (std::size_t t = 0; t < clip->tracks().size(); ++t) {
            const BoneTrack& track = clip->tracks()[t];
            // The track is sampled directly at both ends of the clip. Going through a looping
            // animator could wrap the end time to the start and compare the first pose with
            // itself.
            const BonePose start = track.Evaluate(0.f), end = track.Evaluate(clip->length());
            EXPECT_TRUE(test::SameRotation(start.rotation, end.rotation, 0.01f))
                << name << ": " << track.bone;
            EXPECT_TRUE(test::VecNear(start.position, end.position, 1e-4f))
                << name << ": " << track.bone;
        }
    }
}

TEST_F(HumanoidAssets, EveryPoseKeepsAFootOnTheGround) {
    for (const auto& state : controller->states()) {
        for (float f = 0.f; f <= 1.f; f += 0.05f) {
            Show(state.name.c_str(), f);
            // The lower ankle decides both limits: above 0.03 neither foot has sunk, and below 0.2
            // at least one is near the ground. Ankles stand at about 0.08, which leaves 0.05 of
            // play downwards and 0.12 upwards.
            EXPECT_GT(LowestAnkle(), 0.03f)
                << state.name << " at " << f << ": a foot sinks into the ground";
            EXPECT_LT(LowestAnkle(), 0.2f) << state.name << " at " << f << ": both feet in the air";
        }
    }
}

TEST_F(HumanoidAssets, PosesReadAsWhatTheyAre) {
    Show("Idle", 0.f);
    // These baselines must be taken at full health, before the parameter is lowered further down,
    // because the hurt pose is measured against them.
    const glm::vec3 standingHead = At("Head");
    const glm::vec3 standingHips = At("Hips");

    Show("StomachHit", 0.1f);  // bowed over: head forward of the hips and lower
    EXPECT_GT(At("Head").z - At("Hips").z, 0.25f);
    EXPECT_LT(At("Head").y, standingHead.y - 0.1f);

    Show("HeadHit", 0.1f);  // head thrown back
    EXPECT_LT(At("Head").z, standingHead.z - 0.05f);

    Show("KneeHit", 0.11f);  // knees buckle: hips drop
    EXPECT_LT(At("Hips").y, standingHips.y - 0.04f);

    Show("Stumble", 0.1f);  // staggered back, arms flung up
    EXPECT_LT(At("Hips").z, standingHips.z - 0.05f);
    EXPECT_GT(At("LeftHand").y, At("LeftUpperArm").y);

    Show("Disarmed", 0.2f);  // the stung gun hand held up in front of the chest
    EXPECT_GT(At("RightHand").y, At("RightLowerArm").y);
    EXPECT_GT(At("RightHand").z, 0.15f);

    // The parameter stays set for the rest of the test, so the poses that need full health come
    // before this line.
    animator->SetFloat("healthPercentage", 0.1f);  // badly hurt: hunched
    Show("Idle", 0.f);
    EXPECT_LT(At("Head").y, standingHead.y - 0.05f);

    // Victory: at some moment a fist is high above the head.
    float highestHand = -1.f;
    for (float f = 0.f; f < 1.f; f += 0.05f) {
        Show("Victory", f);
        // Each hand is compared with the head of the same sample, so a dance that bobs up and down
        // doesn't distort the result.
        highestHand = std::max(
            {highestHand, At("LeftHand").y - At("Head").y, At("RightHand").y - At("Head").y});
    }
    EXPECT_GT(highestHand, 0.3f);

    // Running: the feet swing past each other.
    Show("Run", 0.f);
    const float ahead = At("LeftFoot").z - At("RightFoot").z;
    Show("Run", 0.5f);
    // The product is negative only if the other foot leads half a cycle later. The margin also
    // asks for a real stride: gaps of 0.3 and -0.3 give -0.09 and pass, while 0.1 and -0.1 give
    // -0.01 and fail.
    EXPECT_LT(ahead * (At("LeftFoot").z - At("RightFoot").z), -0.04f);
}

TEST_F(HumanoidAssets, SkinDanceOverridesTheVictoryDance) {
    const AnimationClipPtr twist = library->FindClip("twistDance");
    ASSERT_TRUE(twist && library->FindClip("victoryDance"));
    Show("Victory", 0.25f);
    const glm::vec3 before = At("RightHand");
    animator->SetClipOverride("victoryDance", twist);
    // Same state and same time as before, so the override is the only thing that can move the
    // hand.
    Show("Victory", 0.25f);
    EXPECT_GT(glm::length(At("RightHand") - before), 0.3f);
    // The twist is danced low on bent knees.
    EXPECT_LT(At("Hips").y, 0.92f);
}

}  // namespace
}  // namespace duel
