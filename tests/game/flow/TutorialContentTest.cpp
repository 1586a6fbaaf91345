// The tutorial's and the full-screen message's templates from the real assets, in the
// real main scene: they load, their parts are wired, the walk's messages reach the
// message, and the swing target lies where the player's gun can reach it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <glm/geometric.hpp>

#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/FullScreenMessage.h"
#include "game/flow/GameManager.h"
#include "game/flow/TutorialView.h"
#include "game/session/GameSession.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "tests/support/ShippedAssets.h"

namespace duel {
namespace {

class TutorialContent : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadReport report;
        SessionOptions options;
        options.assetsDir = test::ShippedAssets();
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        Run(0.5f);
        gm_ = world().FindObjectOfType<GameManager>();
        ASSERT_NE(gm_, nullptr);
        ui_ = world().Find("UI");
        ASSERT_NE(ui_, nullptr);
    }
    void TearDown() override {
        session_.reset();
        ABTestManager::ResetSwitches();
    }
    World& world() { return session_->world(); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world().Step(1.0f / 60.0f);
    }
    GameObject* Make(const char* templateId, Transform* parent) {
        TemplateRef t = session_->assets().FindTemplate(templateId);
        EXPECT_TRUE(t) << templateId;
        return t ? session_->assets().Instantiate(t, parent) : nullptr;
    }

    std::unique_ptr<GameSession> session_;
    GameManager* gm_ = nullptr;
    GameObject* ui_ = nullptr;
};

TEST_F(TutorialContent, TheWalksMessagesFlyInOnTheMessageTemplate) {
    // The main scene's own message when it has one, else one made from the template.
    FullScreenMessage* message = FullScreenMessage::Instance(world());
    if (!message) {
        GameObject* made = Make("ui/fullScreenMessage", &ui_->transform());
        ASSERT_NE(made, nullptr);
        message = made->GetComponent<FullScreenMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(FullScreenMessage::Instance(world()), message);
    }
    GameObject* root = &message->gameObject();
    ASSERT_TRUE(message->TextParent && message->Text && message->BackgroundShadow &&
                message->CanvasGroup);
    EXPECT_EQ(message->CanvasGroup.Get(), root->GetComponent<CanvasGroup>());
    EXPECT_FALSE(message->CanvasGroup->blocksRaycasts)
        << "the message never takes the player's taps";
    EXPECT_FALSE(message->TextParent->gameObject().activeSelf());
    EXPECT_GT(message->BackgroundAnchorRatio, 1.0f) << "the banner reaches beyond the text";

    message->ShowText("BOSS\nBATTLE!");
    EXPECT_TRUE(message->TextParent->gameObject().activeInHierarchy());
    EXPECT_EQ(message->Text->DisplayText(), "BOSS\nBATTLE!");
    Run(0.6f);
    EXPECT_FLOAT_EQ(message->CanvasGroup->alpha, 1.0f);
    Run(1.2f);
    EXPECT_FALSE(message->TextParent->gameObject().activeSelf());
}

TEST_F(TutorialContent, TheSwingTargetSitsOnThePlayersGunSwingAndShowsWithTheTutorial) {
    ShooterController* player = gm_->PlayerShooter();
    ASSERT_NE(player, nullptr);
    // The main scene's own tutorial when it has one, else one made from the template.
    TutorialView* view = gm_->TutorialView();
    if (!view) {
        GameObject* tutorial = Make("ui/swingTutorial", &player->transform());
        ASSERT_NE(tutorial, nullptr);
        view = tutorial->GetComponent<TutorialView>();
        ASSERT_NE(view, nullptr);
    }
    Transform* target = view->SwingTutorialAimTarget();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(view->swingTutorialAimTargetRing.Get(), nullptr);
    EXPECT_FALSE(target->gameObject().activeSelf());
    view->ShowSwingingTutorial();
    EXPECT_TRUE(target->gameObject().activeSelf());
    view->SetDistanceToAimTarget(0.2f);
    EXPECT_FLOAT_EQ(view->swingTutorialAimTargetRing->transform().localScale().y, 0.75f);
    view->HideSwingingTutorial();
    EXPECT_FALSE(target->gameObject().activeSelf());

    // The gun swings about the right shoulder: the target must lie on that swing,
    // well within the distance at which a shot ends the tutorial.
    ASSERT_NE(player->WeaponProp(), nullptr) << "the player holds its weapon from the first frame";
    Transform* rig = player->transform().FindDeep("PuppetRig");
    ASSERT_NE(rig, nullptr);
    Transform* shoulder = rig->Find("RightUpperArm");
    ASSERT_NE(shoulder, nullptr);
    const float reach =
        glm::distance(shoulder->position(), player->WeaponProp()->transform().position());
    const float toTarget = glm::distance(shoulder->position(), target->position());
    EXPECT_NEAR(toTarget, reach, view->settings.hitDistance * 0.5f);

    Transform* sceneHint = ui_->transform().Find("SwingTutorialHint");
    GameObject* hint =
        sceneHint ? &sceneHint->gameObject() : Make("ui/swingTutorialHint", &ui_->transform());
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    ASSERT_NE(hint->GetComponent<UiText>(), nullptr);
    if (sceneHint) {
        // Wired in the scene: the hint comes and goes with the tutorial.
        view->ShowSwingingTutorial();
        EXPECT_TRUE(hint->activeSelf());
        view->HideSwingingTutorial();
        EXPECT_FALSE(hint->activeSelf());
    }
}

}  // namespace
}  // namespace duel
