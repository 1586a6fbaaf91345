// GameManager: the set-up of its "editor" fields and the reads of its state that need
// the collaborators' full types (the header only names them).

#include "game/flow/GameManager.h"
#include "game/flow/TutorialView.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/UiText.h"

namespace duel {

// The setters only store a reference and can be called again to replace it. OnGameLoaded checks
// this camera before use, so a level also runs without it.
void GameManager::SetDefaultVirtualCamera(VirtualCamera* camera) {
    defaultVirtualCamera = camera;
}

void GameManager::SetBulletVirtualCamera(VirtualCamera* camera) {
    bulletVirtualCamera = camera;
}

// OnLoadGame switches this camera's object off; FleeingCameras switches it on.
void GameManager::SetTransitionVirtualCamera(VirtualCamera* camera) {
    transitionVirtualCamera = camera;
}

void GameManager::SetEnemyVirtialCamera(VirtualCamera* camera) {
    enemyVirtialCamera = camera;
}

// Switched on while an enemy flees, and off again when FleeingCameras hands over to the transition
// camera.
void GameManager::SetEnemyFollowVirtualCamera(VirtualCamera* camera) {
    enemyFollowVirtualCamera = camera;
}

void GameManager::SetDefaultVirtualCameraTargetGroup(TargetGroup* group) {
    defaultVirtualCameraTargetGroup = group;
}

// The parameter type needs its namespace: inside the class, the TutorialView method hides the type
// of the same name.
void GameManager::SetTutorialView(duel::TutorialView* view) {
    tutorialView = view;
}

void GameManager::SetHelpMenuText(UiText* text) {
    helpMenuText = text;
}

// The getters hand out a plain pointer that may be null, so callers must check it and should not
// keep it beyond the object's life.
VirtualCamera* GameManager::DefaultVirtualCamera() const {
    return defaultVirtualCamera.Get();
}

VirtualCamera* GameManager::BulletVirtualCamera() const {
    return bulletVirtualCamera.Get();
}

VirtualCamera* GameManager::TransitionVirtualCamera() const {
    return transitionVirtualCamera.Get();
}

VirtualCamera* GameManager::EnemyVirtialCamera() const {
    return enemyVirtialCamera.Get();
}

VirtualCamera* GameManager::EnemyFollowVirtualCamera() const {
    return enemyFollowVirtualCamera.Get();
}

TargetGroup* GameManager::DefaultVirtualCameraTargetGroup() const {
    return defaultVirtualCameraTargetGroup.Get();
}

duel::TutorialView* GameManager::TutorialView() const {
    return tutorialView.Get();
}

UiText* GameManager::HelpMenuText() const {
    return helpMenuText.Get();
}

}  // namespace duel
