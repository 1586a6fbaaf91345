// The stage progress bar: one node per stage of the level with its stage kind's
// icon, the bar's range and fill, and each node's state as the stages are won.
// The node template is data (StageProgressTestData), loaded with the bar's types.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/FightViewTypes.h"
#include "game/flow/StageProgressController.h"
#include "game/flow/StageProgressNodeController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/Sprite.h"
#include "platform/shared/SharedVar.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiTypes.h"

namespace duel {
namespace {

// Each test builds a progress bar in a fresh world from a node template loaded from disk, then
// drives it through two shared variables, the stage list and the current stage index. The nodes
// appear only after the first world step, so the tests step once before they read a node. Trigger
// checks also need GiveNodesAnimation after that step, since it hands an animator controller only
// to nodes that already exist. Results are read from the nodes' images and animators, the bar's
// range and fill, and the visibility of the image and the node parent.
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    RegisterUiTypes(*r);
    r->Component<Animator>("Animator");
    RegisterFightViewTypes(*r);
    return r;
}

// The three triggers of a node, on a controller whose one state never uses them:
// a trigger set stays readable.
std::shared_ptr<const AnimatorController> NodeAnimation() {
    std::vector<std::string> errors;
    auto controller = AnimatorController::Parse(
        R"({"parameters": {"unreached": "trigger", "active": "trigger", "completed": "trigger"},
            "states": [{"name": "Idle", "clip": "idle"}]})",
        "node", "test",
        [](std::string_view) {
            // Whatever clip name the state asks for, it gets a clip without bone tracks, so
            // playing it moves nothing.
            return std::make_shared<AnimationClip>("idle", 1.0f, true, std::vector<BoneTrack>{});
        },
        errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return controller;
}

class StageProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The data folder is found beside this source file through __FILE__, so the source tree
        // must be reachable at run time under the path used for compiling.
        const std::filesystem::path root =
            std::filesystem::path(__FILE__).parent_path() / "StageProgressTestData";
        const LoadReport report = db.Load(AssetLoadOptions{root, Registry()});
        // A fatal failure here keeps the test body from running against a bar without a template.
        ASSERT_TRUE(report.ok()) << report.Summary(root.string());
        regular.stageTypeIcon = &regularIcon;
        boss.stageTypeIcon = &bossIcon;

        // Built inactive, as data builds it: the fields are in place when it is enabled.
        GameObject* bar = world.CreateGameObject("StageProgress");
        bar->SetActive(false);
        image = bar->AddComponent<UiImage>();
        progressor = bar->AddComponent<UiProgressBar>();
        parent = world.CreateGameObject("Nodes", &bar->transform());
        controller = bar->AddComponent<StageProgressController>();
        controller->progressNodesParent = &parent->transform();
        controller->progressNodeTemplate = db.FindTemplate("progress_node");
        ASSERT_TRUE(controller->progressNodeTemplate);
        controller->progressor = progressor;
        // The references point at the fixture's own variables, so a test's SetValue reaches the
        // controller without a further call.
        controller->levelStages = SharedRef<LevelStages>(stages);
        controller->currentStage = SharedRef<int>(stage);
        controller->completeIcon = &doneIcon;
        bar->SetActive(true);
    }

    // at() throws when fewer nodes were built than a test expects, instead of reading past the
    // list.
    StageProgressNodeController* Node(int i) const {
        return controller->progressNodes.at(static_cast<std::size_t>(i)).Get();
    }
    std::string ShownSprite(int i) const {
        return Node(i)
            ->gameObject()
            .transform()
            .Find("Icon")
            ->gameObject()
            .GetComponent<UiImage>()
            ->sprite;
    }
    // The triggers each node has been given since the last call, as "u", "a" or "c".
    std::string Triggers() {
        // Each node adds one group, separated by spaces, with "-" for no trigger. The first letter
        // is enough because the three trigger names start differently.
        std::string out;
        for (const auto& node : controller->progressNodes) {
            Animator* a = node->progressNodeAnimator.Get();
            std::string t;
            for (const char* name : {"unreached", "active", "completed"}) {
                if (a->GetBool(name)) t += name[0];
                // Reading does not clear a trigger here, so it is reset to make the next call
                // report only newer ones.
                a->ResetTrigger(name);
            }
            out += (out.empty() ? "" : " ") + (t.empty() ? "-" : t);
        }
        return out;
    }
    void GiveNodesAnimation() {
        for (const auto& node : controller->progressNodes)
            node->progressNodeAnimator->controller = NodeAnimation();
    }

    static Sprite Icon(const char* name) {
        Sprite s;
        s.name = name;
        return s;
    }
    Sprite regularIcon = Icon("regular"), bossIcon = Icon("boss"), doneIcon = Icon("done");
    StageType regular, boss, bonus;  // the bonus kind has no icon
    SharedVar<LevelStages> stages{"LevelStages", LevelStages{{&regular, &regular, &boss, &bonus}}};
    SharedVar<int> stage{"CurrentStage", 0};
    // Declared after the icons, stage kinds and shared variables, so the world is destroyed before
    // the things its components point to. The database reference below needs the world to exist
    // first.
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    UiImage* image = nullptr;
    UiProgressBar* progressor = nullptr;
    GameObject* parent = nullptr;
    StageProgressController* controller = nullptr;
};

TEST_F(StageProgressTest, TheFirstFrameBuildsANodePerStageWithItsKindsIcon) {
    world.Step(kFrame);
    ASSERT_EQ(controller->progressNodes.size(), 4u);
    // Stage indices start at 0, so four stages give a highest value of 3.
    EXPECT_EQ(controller->MaxProgressValue(), 3);
    EXPECT_FLOAT_EQ(progressor->maxValue, 3.0f);
    EXPECT_FLOAT_EQ(progressor->value, 0.0f);
    const char* icons[] = {"regular", "regular", "boss", ""};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Node(i)->ProgressNodeValue, i);
        EXPECT_EQ(&Node(i)->transform().parent()->gameObject(), parent);
        EXPECT_EQ(ShownSprite(i), icons[i]);
        EXPECT_EQ(Node(i)->completeIcon, &doneIcon);
    }
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_TRUE(image->enabled());
}

TEST_F(StageProgressTest, NodesFollowTheStagesWonAndKeepTheirCompletedState) {
    world.Step(kFrame);
    GiveNodesAnimation();
    // Progress is set again because the animators have only now received the controller whose
    // triggers are read.
    controller->SetProgress(0);
    EXPECT_EQ(Triggers(), "a u u u");

    stage.SetValue(2);  // the bar follows the stage index
    // With stage 2 current, nodes 0 and 1 lie below it and are completed, node 2 is active and
    // node 3 is unreached.
    EXPECT_EQ(Triggers(), "c c a u");
    EXPECT_EQ(ShownSprite(0), "done");
    EXPECT_EQ(ShownSprite(2), "boss");
    EXPECT_TRUE(Node(1)->isComplete);
    // Sixty frames of 1/60 s give the fill one second to reach its value.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    EXPECT_FLOAT_EQ(progressor->value, 2.0f) << "animated to the stage";

    stage.SetValue(3);
    EXPECT_EQ(Triggers(), "- - c a") << "won stages keep their completed state";

    controller->SetProgress(0);  // a new level: every node again
    EXPECT_EQ(Triggers(), "a u u u");
    EXPECT_FLOAT_EQ(progressor->value, 0.0f) << "at once";
    EXPECT_EQ(ShownSprite(0), "regular");
}

TEST_F(StageProgressTest, ANewStageListRebuildsTheBarAndASingleStageHidesIt) {
    world.Step(kFrame);
    stages.SetValue(LevelStages{{&boss}});
    world.Step(kFrame);  // the old nodes go at the end of the frame
    ASSERT_EQ(controller->progressNodes.size(), 1u);
    // The four old nodes must be gone too, or the count would be 5.
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(ShownSprite(0), "boss");
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(image->enabled());

    stages.SetValue(LevelStages{{&regular, &boss}});
    world.Step(kFrame);
    EXPECT_EQ(parent->transform().childCount(), 2);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_TRUE(image->enabled());
}

}  // namespace
}  // namespace duel
