/*
 * Describes the game's data records and A/B components to the type registry: which named fields
 * each has, which member each fills and which values are accepted. Most rules are simple limits on
 * one field; a scene record also gets a check of its own against the project's build list. The
 * strings are the names the data uses, separate from the C++ member names, so renaming a member
 * does not require changing the data, but changing a string does.
 */
#include "game/data/DataTypes.h"

#include <fmt/format.h>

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
namespace {

// A backdrop is loaded by its build index: the index must be in the build list and
// be the scene the record names (an unnamed record is no scene and is never loaded).
void CheckSceneRecord(const SceneRecord& record, DecodeContext& ctx) {
    if (record.sceneName.empty()) return;
    const std::vector<std::string>& build = ctx.sources().BuildList();
    // Stays open to the end of the function, so both errors below are raised inside it.
    DecodeContext::PathScope scope(ctx, "sceneIndex");
    // A negative index would become a huge unsigned number here, so the size test below catches it
    // as well.
    const auto index = static_cast<std::size_t>(record.sceneIndex);
    // The range test must come first, because the other branch reads build[index]. With 5 scenes,
    // 0 to 4 go on to the name comparison and 5 is reported as out of range.
    if (index >= build.size()) {
        ctx.Error(fmt::format("the build list (project.json) has {} scenes, no index {}",
                              build.size(), record.sceneIndex));
    } else if (build[index] != record.sceneName) {
        ctx.Error(fmt::format("scene {} of the build list (project.json) is \"{}\", not \"{}\"",
                              record.sceneIndex, build[index], record.sceneName));
    }
}

}  // namespace

// In each chain, a rule such as Min, Required or NonEmpty applies to the Field just before it, so
// a new field must not be put between a field and its rules.
void RegisterDataTypes(TypeRegistry& r) {
    // Min(0) looks at the index alone; the check is attached to the whole record because it
    // compares the index with the name.
    r.Record<SceneRecord>("SceneRecord")
        .Field("sceneName", &SceneRecord::sceneName)
        .Names("scene")
        .Field("sceneIndex", &SceneRecord::sceneIndex)
        .Min(0)
        .Field("isSceneEnabled", &SceneRecord::isSceneEnabled)
        .Check(&CheckSceneRecord);
    r.Record<VoiceAsset>("VoiceAsset")
        .Field("DamagedSfx", &VoiceAsset::DamagedSfx)
        .Field("DeathSfx", &VoiceAsset::DeathSfx)
        .Field("JoySfx", &VoiceAsset::JoySfx);
    r.Record<WeaponAsset>("WeaponAsset")
        .Field("weaponIcon", &WeaponAsset::weaponIcon)
        .Field("shootSfx", &WeaponAsset::shootSfx)
        .Field("representationTemplate", &WeaponAsset::representationTemplate);
    // At least one weapon is demanded, and a change interval of 0 is refused along with negative
    // ones.
    r.Record<WeaponUpgradeData>("WeaponUpgradeData")
        .Field("weapons", &WeaponUpgradeData::weapons)
        .Required()
        .NonEmpty()
        .Field("upgradesBetweenWeaponChange", &WeaponUpgradeData::upgradesBetweenWeaponChange)
        .Min(1);
    r.Record<HeadwearAsset>("HeadwearAsset")
        .Field("representationTemplate", &HeadwearAsset::representationTemplate);
    // No field is marked Required, and the pointers start as null, so code using a character must
    // allow for a missing mesh, material or voice as well as the members noted as optional.
    r.Record<CharacterData>("CharacterData")
        .Field("characterName", &CharacterData::characterName)
        .Field("mesh", &CharacterData::mesh)
        .Field("material", &CharacterData::material)
        .Field("alternativeBody", &CharacterData::alternativeBody)
        .Field("headwear", &CharacterData::headwear)
        .Field("powerup", &CharacterData::powerup)
        .Field("voice", &CharacterData::voice)
        .Field("bounty", &CharacterData::bounty);
    // Only the two enemy lists must be present and filled. The weapons list has no such rule, so
    // its readers must allow for an empty one.
    r.Record<FactionData>("FactionData")
        .Field("factionName", &FactionData::factionName)
        .Field("weapons", &FactionData::weapons)
        .Field("regularEnemies", &FactionData::regularEnemies)
        .Required()
        .NonEmpty()
        .Field("bosses", &FactionData::bosses)
        .Required()
        .NonEmpty();
    r.Record<RegularBackdrops>("RegularBackdrops")
        .Field("levelBarrier", &RegularBackdrops::levelBarrier)
        .Min(0)
        .Field("backdropScene", &RegularBackdrops::backdropScene);
    // The bonus scene is not marked Required, unlike the regular backdrops. A countdown of 0 is
    // accepted; the member starts at 45.
    r.Record<EnvironmentData>("EnvironmentData")
        .Field("environmentName", &EnvironmentData::environmentName)
        .Field("regularBackdrops", &EnvironmentData::regularBackdrops)
        .Required()
        .NonEmpty()
        .Field("bonusBackdropScene", &EnvironmentData::bonusBackdropScene)
        .Field("bonusStageCountdownDuration", &EnvironmentData::bonusStageCountdownDuration)
        .Min(0);
    // Of these four values only multipleEnemyLevelBarrier may be 0; the others start at 1.
    r.Record<LevelRules>("LevelRules")
        .Field("unlosableLevels", &LevelRules::unlosableLevels)
        .Min(1)
        .Field("dummyLevels", &LevelRules::dummyLevels)
        .Min(1)
        .Field("levelsBetweenBossBattles", &LevelRules::levelsBetweenBossBattles)
        .Min(1)
        .Field("multipleEnemyLevelBarrier", &LevelRules::multipleEnemyLevelBarrier)
        .Min(0);
    r.Record<StageType>("StageType").Field("stageTypeIcon", &StageType::stageTypeIcon);
    r.Record<LevelStages>("LevelStages").Field("stages", &LevelStages::stages);

    // Registered without fields: its switches come from the cohort, not from scene data.
    r.Component<ABTestManager>("ABTestManager");
    r.Component<ArmSwingContraintABTestHelper>("ArmSwingContraintABTestHelper");
    // The flag lets two objects take turns: with TouchPointAim on, the one with false is shown and
    // the one with true is hidden, and the other way round when it is off.
    r.Component<TouchPointAimToggle>("TouchPointAimToggle")
        .Field("inverseToggle", &TouchPointAimToggle::inverseToggle);
    r.Component<InteractiveObjectToggle>("InteractiveObjectToggle");
    // ClickLeft is the number of clicks swallowed before the menu opens: 0 opens it on the first
    // click, 2 on the third. The handler is registered by name as well, since no C++ code here
    // calls it.
    r.Component<ABTestDebugButton>("ABTestDebugButton")
        .Field("ClickLeft", &ABTestDebugButton::ClickLeft)
        .Method("OnDebugButtonClicked", &ABTestDebugButton::OnDebugButtonClicked);
}

}  // namespace duel
