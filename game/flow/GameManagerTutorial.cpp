// GameManager: the swing tutorial of the first level, the help menu's animation and
// the route of the walk's full-screen messages.

#include <string>

#include <glm/geometric.hpp>

#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/FullScreenMessage.h"
#include "game/flow/GameManager.h"
#include "game/flow/SwingTutorialRules.h"
#include "game/flow/TutorialView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

namespace {

constexpr int kTutorialLevel = 1;

// The walk's messages, shown by the scene's full-screen message of the controller
// that set the route. A named type so that the controller can tell its own route
// from one the program set.
struct FullScreenMessageRoute {
    Ref<GameManager> owner;
    void operator()(const std::string& text) const {
        GameManager* gm = owner.Get();
        if (!gm) return;
        if (FullScreenMessage* message = FullScreenMessage::Instance(gm->world()))
            message->ShowText(text);
    }
};

}  // namespace

bool GameManager::TestRunTutorial() const {
    return ABTestManager::ReworkOnboarding && !ABTestManager::DifferentControls &&
           !ABTestManager::DifferentControlsTap && CurrentLevel() == kTutorialLevel;
}

void GameManager::RunTutorial() {
    StartRoutine(TutorialSequence());
}

Routine GameManager::TutorialSequence() {
    GameManagerShooter* player = playerShooter.Get();
    if (!player) co_return;
    // Lives in this routine's frame: the listener goes with the routine, however it ends.
    bool shotFired = false;
    Connection shots = player->OnShotFired([&shotFired] { shotFired = true; });

    isTutorialRunning.SetValue(true);
    player->SetCanShoot(false);
    if (TutorialView* view = tutorialView.Get()) view->ShowSwingingTutorial();
    player->SetActive(true, false);

    // The swing needs a target to point at and a gun and shots to watch; a level
    // without them must not wait for a shot that can never end it.
    const auto canSwing = [this, &shots] {
        TutorialView* view = tutorialView.Get();
        GameManagerShooter* p = playerShooter.Get();
        return view && view->SwingTutorialAimTarget() && p && p->WeaponPropTransform() &&
               shots.Connected();
    };
    bool swinging = canSwing();
    while (swinging) {
        TutorialView& view = *tutorialView;
        const float d = glm::distance(view.SwingTutorialAimTarget()->position(),
                                      playerShooter->WeaponPropTransform()->position());
        currentTimeScale = SwingTutorialTimeScale(view.settings, defaultTimeScale, d);
        view.SetDistanceToAimTarget(d);
        if (shotFired) {
            shotFired = false;
            if (SwingTutorialShotHits(view.settings, d)) break;
        }
        co_await NextFrame();
        swinging = canSwing();
    }

    if (TutorialView* view = tutorialView.Get()) view->HideSwingingTutorial();
    currentTimeScale = defaultTimeScale;
    isTutorialRunning.SetValue(false);
    shots.Disconnect();
}

void GameManager::SetHelpMenuAnimatorParam(Animator* helpMenuAnimator) {
    if (!helpMenuAnimator) return;
    if (ABTestManager::DifferentControls) helpMenuAnimator->SetTrigger("DifferentControls");
    if (ABTestManager::DifferentControlsTap) helpMenuAnimator->SetTrigger("DifferentControlsTap");
    if (ABTestManager::TouchPointAim) helpMenuAnimator->SetTrigger("TouchPointAim");
}

void GameManager::PlugFullScreenMessages() {
    if (EncounterController::ShowFullScreenMessage) return;
    EncounterController::ShowFullScreenMessage = FullScreenMessageRoute{Ref<GameManager>(this)};
}

void GameManager::UnplugFullScreenMessages() {
    const auto* route = EncounterController::ShowFullScreenMessage.target<FullScreenMessageRoute>();
    if (route && (route->owner.Get() == this || !route->owner))
        EncounterController::ShowFullScreenMessage = nullptr;
}

}  // namespace duel
