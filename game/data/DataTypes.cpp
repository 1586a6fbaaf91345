#include "game/data/DataTypes.h"

#include "game/data/ABTestManager.h"
#include "game/data/ABTestToggles.h"
#include "game/data/CharacterData.h"
#include "game/data/EnvironmentData.h"
#include "game/data/FactionData.h"
#include "game/data/HeadwearAsset.h"
#include "game/data/LevelRules.h"
#include "game/data/LevelStages.h"
#include "game/data/PowerupAsset.h"
#include "game/data/SceneRecord.h"
#include "game/data/VoiceAsset.h"
#include "game/data/WeaponAsset.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Sprite.h"

namespace duel {

void RegisterDataTypes(TypeRegistry& r) {
    r.Record<SceneRecord>("SceneRecord")
        .Field("sceneName", &SceneRecord::sceneName)
        .Field("sceneIndex", &SceneRecord::sceneIndex)
        .Field("isSceneEnabled", &SceneRecord::isSceneEnabled);
    r.Record<VoiceAsset>("VoiceAsset")
        .Field("DamagedSfx", &VoiceAsset::DamagedSfx)
        .Field("DeathSfx", &VoiceAsset::DeathSfx)
        .Field("JoySfx", &VoiceAsset::JoySfx);
    r.Record<WeaponAsset>("WeaponAsset")
        .Field("weaponIcon", &WeaponAsset::weaponIcon)
        .Field("shootSfx", &WeaponAsset::shootSfx)
        .Field("representationTemplate", &WeaponAsset::representationTemplate);
    r.Record<WeaponUpgradeData>("WeaponUpgradeData")
        .Field("weapons", &WeaponUpgradeData::weapons)
        .Field("upgradesBetweenWeaponChange", &WeaponUpgradeData::upgradesBetweenWeaponChange);
    r.Record<HeadwearAsset>("HeadwearAsset")
        .Field("representationTemplate", &HeadwearAsset::representationTemplate);
    r.Record<CharacterData>("CharacterData")
        .Field("characterName", &CharacterData::characterName)
        .Field("mesh", &CharacterData::mesh)
        .Field("material", &CharacterData::material)
        .Field("alternativeBody", &CharacterData::alternativeBody)
        .Field("headwear", &CharacterData::headwear)
        .Field("powerup", &CharacterData::powerup)
        .Field("voice", &CharacterData::voice)
        .Field("bounty", &CharacterData::bounty);
    r.Record<FactionData>("FactionData")
        .Field("factionName", &FactionData::factionName)
        .Field("weapons", &FactionData::weapons)
        .Field("regularEnemies", &FactionData::regularEnemies)
        .Field("bosses", &FactionData::bosses);
    r.Record<RegularBackdrops>("RegularBackdrops")
        .Field("levelBarrier", &RegularBackdrops::levelBarrier)
        .Field("backdropScene", &RegularBackdrops::backdropScene);
    r.Record<EnvironmentData>("EnvironmentData")
        .Field("environmentName", &EnvironmentData::environmentName)
        .Field("regularBackdrops", &EnvironmentData::regularBackdrops)
        .Field("bonusBackdropScene", &EnvironmentData::bonusBackdropScene)
        .Field("bonusStageCountdownDuration", &EnvironmentData::bonusStageCountdownDuration);
    r.Record<LevelRules>("LevelRules")
        .Field("unlosableLevels", &LevelRules::unlosableLevels)
        .Field("dummyLevels", &LevelRules::dummyLevels)
        .Field("levelsBetweenBossBattles", &LevelRules::levelsBetweenBossBattles)
        .Field("multipleEnemyLevelBarrier", &LevelRules::multipleEnemyLevelBarrier);
    r.Record<StageType>("StageType").Field("stageTypeIcon", &StageType::stageTypeIcon);
    r.Record<LevelStages>("LevelStages").Field("stages", &LevelStages::stages);

    r.Component<ABTestManager>("ABTestManager");
    r.Component<ArmSwingContraintABTestHelper>("ArmSwingContraintABTestHelper");
    r.Component<TouchPointAimToggle>("TouchPointAimToggle")
        .Field("inverseToggle", &TouchPointAimToggle::inverseToggle);
    r.Component<InteractiveObjectToggle>("InteractiveObjectToggle");
    r.Component<ABTestDebugButton>("ABTestDebugButton")
        .Field("ClickLeft", &ABTestDebugButton::ClickLeft)
        .Method("OnDebugButtonClicked", &ABTestDebugButton::OnDebugButtonClicked);
}

}  // namespace duel
