// GameManager: the swing tutorial of the first level and the help menu's animation.

#include <string>

#include <glm/geometric.hpp>

#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SwingTutorialRules.h"
#include "game/flow/TutorialView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

namespace {

constexpr int kTutorialLevel = 1;

}  // namespace

bool GameManager::TestRunTutorial() const {
    return ABTestManager::ReworkOnboarding && !ABTestManager::DifferentControls &&
           !ABTestManager::DifferentControlsTap && CurrentLevel() == kTutorialLevel;
}

void GameManager::RunTutorial() {
    StartRoutine(TutorialSequence());
}

Routine GameManager::TutorialSequence() {
    ShooterController* player = playerShooter.Get();
    if (!player) co_return;
    // Lives in this routine's frame: the listener goes with the routine, however it ends.
    bool shotFired = false;
    Connection shots = player->OnShotFired([&shotFired] { shotFired = true; });

    isTutorialRunning.SetValue(true);
    player->SetCanShoot(false);
    if (duel::TutorialView* view = tutorialView.Get()) view->ShowSwingingTutorial();
    player->SetActive(true, false);

    // The swing needs a target to point at and a gun to watch; a level without them
    // must not wait for a shot that can never end it.
    const auto canSwing = [this] {
        duel::TutorialView* view = tutorialView.Get();
        ShooterController* p = playerShooter.Get();
        return view && view->SwingTutorialAimTarget() && p && p->WeaponPropTransform();
    };
    bool swinging = canSwing();
    while (swinging) {
        duel::TutorialView& view = *tutorialView;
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

    if (duel::TutorialView* view = tutorialView.Get()) view->HideSwingingTutorial();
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

}  // namespace duel
