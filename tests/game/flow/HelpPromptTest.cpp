// The help prompt's animation follows the control scheme: the level controller fires
// the help menu animator's trigger of each control switch that is on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StringToHash.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {
namespace {

// A small world with a bare controller and an animator built by hand, enough to see which triggers
// are fired without loading assets.
class HelpPrompt : public ::testing::Test {
  protected:
    HelpPrompt() {
        // The switches are shared by the whole program, so they are reset before and after each
        // test to keep one test's choice out of the next.
        ABTestManager::ResetSwitches();
        Scene& main = world.scenes().CreateScene("Main");
        gm = world.CreateGameObject("GameManager", main)->AddComponent<GameManager>();
        animator = world.CreateGameObject("HelpMenu", main)->AddComponent<Animator>();
        std::vector<AnimatorController::Parameter> parameters;
        for (const char* name : kTriggers) {
            AnimatorController::Parameter p;
            p.name = name;
            p.hash = StringToHash(name);
            p.type = AnimatorController::ParameterType::Trigger;
            parameters.push_back(p);
        }
        AnimatorController::State idle;
        idle.name = "Idle";
        // There is one state and no transition, so nothing uses up a fired trigger and it can
        // still be read afterwards.
        animator->controller = std::make_shared<AnimatorController>(
            "HelpMenu", std::move(parameters), std::vector{idle},
            std::vector<AnimatorController::Transition>{}, 0);
    }
    ~HelpPrompt() override { ABTestManager::ResetSwitches(); }

    // Lists the set triggers in the order of kTriggers; the expected lists must keep that order,
    // since vectors compare element by element.
    std::vector<std::string> Fired() const {
        std::vector<std::string> fired;
        for (const char* name : kTriggers) {
            if (animator->GetBool(name)) fired.emplace_back(name);
        }
        return fired;
    }

    static constexpr const char* kTriggers[] = {"DifferentControls", "DifferentControlsTap",
                                                "TouchPointAim"};
    World world;
    // The world owns both components; these pointers are valid only while it lives.
    GameManager* gm = nullptr;
    Animator* animator = nullptr;
};

// Unlike the prompt texts, where one switch wins, the triggers add up: with all three switches on,
// all three fire.
TEST_F(HelpPrompt, EachControlSwitchThatIsOnFiresItsTrigger) {
    struct Case {
        bool holdRelease, tap, touchPoint;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases = {
        {false, false, false, {}},
        {true, false, false, {"DifferentControls"}},
        {false, true, false, {"DifferentControlsTap"}},
        {false, false, true, {"TouchPointAim"}},
        {true, true, true, {"DifferentControls", "DifferentControlsTap", "TouchPointAim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.holdRelease << c.tap << c.touchPoint);
        // Cleared by hand because no transition does it; otherwise the second row's
        // DifferentControls would still be set in the third.
        for (const char* name : kTriggers) animator->ResetTrigger(name);
        ABTestManager::DifferentControls = c.holdRelease;
        ABTestManager::DifferentControlsTap = c.tap;
        ABTestManager::TouchPointAim = c.touchPoint;
        gm->SetHelpMenuAnimatorParam(animator);
        EXPECT_EQ(Fired(), c.fired);
    }
    gm->SetHelpMenuAnimatorParam(nullptr);  // a binding without its animator does nothing
}

}  // namespace
}  // namespace duel
