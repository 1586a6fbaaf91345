/*
 * Ties the names that data uses to the C++ types and members behind them, so that the asset layer
 * can fill fields and call methods by string. A single function does it all, writing into the
 * registry it is given and keeping no state of its own. It enters one plain record first, then the
 * level controller with its two companion components, then the two event components. Each entry is
 * a chain that pairs a string with a member pointer. The compiler checks the pointer but not the
 * string, so renaming a member means deciding whether the name in existing data changes too.
 */
#include "game/flow/GameManagerTypes.h"

#include "game/economy/Upgrade.h"
#include "game/flow/DelayCall.h"
#include "game/flow/GameManager.h"
#include "game/flow/SendGameEvent.h"
#include "game/flow/TutorialView.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiText.h"

namespace duel {

// A member left out of these chains is not offered to data by this function, so a new field that
// data should set needs its own entry here as well as its declaration.
void RegisterGameManagerTypes(TypeRegistry& r) {
    // Registered as a record because it is a bare struct of values, not a component. Its four
    // members are shared references, so an entry points at a character or a health value instead
    // of holding the number itself.
    r.Record<OtherCurrentEnemyData>("OtherCurrentEnemyData")
        .Field("characterData", &OtherCurrentEnemyData::characterData)
        .Field("currentHealth", &OtherCurrentEnemyData::currentHealth)
        .Field("baseMaxHealth", &OtherCurrentEnemyData::baseMaxHealth)
        .Field("currentHealthNormalized", &OtherCurrentEnemyData::currentHealthNormalized);

    // This component and the next are entered by name alone: no field or method of theirs is
    // offered to data here.
    r.Component<GameManagerEncounters>("GameManagerEncounters");
    r.Component<GameManagerCountdown>("GameManagerCountdown");

    // Fields set here steer the flow directly. StageKinds recognises a stage by comparing its
    // asset with the three stage type fields, so one left null makes its stages match no kind. A
    // missing levelRules means no dummy levels and a multiple-enemy barrier of 0, and a missing
    // weaponUpgradeData gives no weapon. Running state such as environmentIndex, factionIndex and
    // encounterOver is not listed, as the code sets it itself. Of the methods only three can be
    // called by name; steps such as NextStage and NextLevel stay with the code.
    r.Component<GameManager>("GameManager")
        .Field("playerShooter", &GameManager::playerShooter)
        .Field("enemyShooter", &GameManager::enemyShooter)
        .Field("otherEnemyShooters", &GameManager::otherEnemyShooters)
        .Field("enemyCharacterTemplate", &GameManager::enemyCharacterTemplate)
        .Field("playerSpawn", &GameManager::playerSpawn)
        .Field("enemySpawn", &GameManager::enemySpawn)
        .Field("currentLevel", &GameManager::currentLevel)
        .Field("defaultTimeScale", &GameManager::defaultTimeScale)
        .Field("currentTimeScale", &GameManager::currentTimeScale)
        .Field("slowMotionTimeScale", &GameManager::slowMotionTimeScale)
        .Field("defaultVirtualCamera", &GameManager::defaultVirtualCamera)
        .Field("bulletVirtualCamera", &GameManager::bulletVirtualCamera)
        .Field("transitionVirtualCamera", &GameManager::transitionVirtualCamera)
        .Field("enemyVirtialCamera", &GameManager::enemyVirtialCamera)
        .Field("enemyFollowVirtualCamera", &GameManager::enemyFollowVirtualCamera)
        .Field("defaultVirtualCameraTargetGroup", &GameManager::defaultVirtualCameraTargetGroup)
        .Field("dummyLevels", &GameManager::dummyLevels)
        .Field("defaultLevels", &GameManager::defaultLevels)
        .Field("bonusStageBackdrops", &GameManager::bonusStageBackdrops)
        .Field("factionData", &GameManager::factionData)
        .Field("levelRules", &GameManager::levelRules)
        .Field("levelStages", &GameManager::levelStages)
        .Field("bonusStageType", &GameManager::bonusStageType)
        .Field("bossEnemyStageType", &GameManager::bossEnemyStageType)
        .Field("regularEnemyStageType", &GameManager::regularEnemyStageType)
        .Field("currentStage", &GameManager::currentStage)
        .Field("weaponUpgradeData", &GameManager::weaponUpgradeData)
        .Field("currentPowerLevel", &GameManager::currentPowerLevel)
        .Field("endOfLevelReward", &GameManager::endOfLevelReward)
        .Field("unclaimedReward", &GameManager::unclaimedReward)
        .Field("bonusLevelRewardView", &GameManager::bonusLevelRewardView)
        .Field("currentEnemy", &GameManager::currentEnemy)
        .Field("otherCurrentEnemyData", &GameManager::otherCurrentEnemyData)
        .Field("enemyCountInStage", &GameManager::enemyCountInStage)
        .Field("healthUpgrade", &GameManager::healthUpgrade)
        .Field("powerUpgrade", &GameManager::powerUpgrade)
        .Field("currentWeapon", &GameManager::currentWeapon)
        .Field("nextWeapon", &GameManager::nextWeapon)
        .Field("testScene", &GameManager::testScene)
        .Field("testNoEnemyShooter", &GameManager::testNoEnemyShooter)
        .Field("testCountdown", &GameManager::testCountdown)
        .Field("testPlayerPowerup", &GameManager::testPlayerPowerup)
        .Field("canBeRevived", &GameManager::canBeRevived)
        .Field("tutorialView", &GameManager::tutorialView)
        .Field("isTutorialRunning", &GameManager::isTutorialRunning)
        .Field("playPromptText", &GameManager::playPromptText)
        .Field("helpMenuText", &GameManager::helpMenuText)
        .Field("isOnAdsOnboarding", &GameManager::isOnAdsOnboarding)
        .Field("countdown", &GameManager::countdown)
        .Field("showPowerUpOffer", &GameManager::showPowerUpOffer)
        .Method("DoRevivePlayer", &GameManager::DoRevivePlayer)
        .Method("SendEvent", &GameManager::SendEvent)
        .Method("SetHelpMenuAnimatorParam", &GameManager::SetHelpMenuAnimatorParam);

    // The event name can be filled in as a field, and SetEventName is offered as a method beside
    // it, so data can also call that while the game runs.
    r.Component<SendGameEvent>("SendGameEvent")
        .Field("eventName", &SendGameEvent::eventName)
        .Method("DoSendEvent", &SendGameEvent::DoSendEvent)
        .Method("SetEventName", &SendGameEvent::SetEventName);

    // ResetCall is the only method offered; the delay, resetOnEnable and onExecute are filled in
    // as fields.
    r.Component<DelayCall>("DelayCall")
        .Field("resetOnEnable", &DelayCall::resetOnEnable)
        .Field("delay", &DelayCall::delay)
        .Field("onExecute", &DelayCall::onExecute)
        .Method("ResetCall", &DelayCall::ResetCall);
}

}  // namespace duel
