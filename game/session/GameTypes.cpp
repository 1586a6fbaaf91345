/*
 * Builds what the asset loader needs to read the game's data: a library of animation clips and
 * controllers, and a registry of the types that data may name. The library is loaded first and
 * then passed into the registry's construction, where the engine types take it. The other groups
 * of types are added to the same registry, one call per area of the game, and the publisher SDK's
 * settings are described here.
 */
#include "game/session/GameTypes.h"

#include "game/combat/CombatTypes.h"
#include "game/combat/PowerupTypes.h"
#include "game/combat/ShooterTypes.h"
#include "game/data/DataTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/flow/ABTestGameToggles.h"
#include "game/flow/EncounterTypes.h"
#include "game/flow/FightViewTypes.h"
#include "game/flow/GameManagerTypes.h"
#include "game/flow/TutorialTypes.h"
#include "game/powerups/PowerUpOfferTypes.h"
#include "game/powerups/PowerupBehaviourTypes.h"
#include "game/reactive/ReactiveTypes.h"
#include "game/targets/TargetTypes.h"
#include "game/universe/UniverseTypes.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/sdk/TesselSettings.h"

namespace duel {

namespace {
void RegisterPublisherTypes(TypeRegistry& r) {
    r.Enum<RewardedAvailability>("RewardedAvailability",
                                 {{"Always", RewardedAvailability::Always},
                                  {"Never", RewardedAvailability::Never},
                                  {"FillRate", RewardedAvailability::FillRate}});
    // The data names and the struct members are tied together here, so renaming a string changes
    // what the data files must say. Each limit is chained after the field it applies to: the fill
    // rate takes 0 to 1, and the two durations take 0 or more.
    r.Record<TesselSettings>("TesselSettings")
        .Field("IsChinaApp", &TesselSettings::IsChinaApp)
        .Field("abTests", &TesselSettings::abTests)
        .Field("cohorts", &TesselSettings::cohorts)
        .NonEmpty()
        .Field("rewardedAvailability", &TesselSettings::rewardedAvailability)
        .Field("rewardedFillRate", &TesselSettings::rewardedFillRate)
        .Range(0, 1)
        .Field("interstitialSeconds", &TesselSettings::interstitialSeconds)
        .Min(0)
        .Field("rewardedVideoSeconds", &TesselSettings::rewardedVideoSeconds)
        .Min(0)
        .Field("gdprApplicable", &TesselSettings::gdprApplicable);
}
}  // namespace

// The result is never null, even when files had faults, so the caller must look at `errors` before
// using it. GameSession::Open does so and stops when the report holds a fault.
std::shared_ptr<AnimationLibrary> LoadAnimations(const std::filesystem::path& assetsDir,
                                                 std::vector<std::string>& errors) {
    auto library = std::make_shared<AnimationLibrary>();
    const std::filesystem::path folder = assetsDir / "animations";
    // A missing folder is no fault: the library stays empty and `errors` is left untouched.
    if (std::filesystem::is_directory(folder)) library->LoadFolder(folder, errors);
    return library;
}

std::shared_ptr<TypeRegistry> MakeGameTypeRegistry(
    std::shared_ptr<const AnimationLibrary> animations) {
    auto registry = std::make_shared<TypeRegistry>();
    // The library is given away here, so `animations` must not be used below this line.
    RegisterEngineTypes(*registry, std::move(animations));
    RegisterPublisherTypes(*registry);
    RegisterReactiveTypes(*registry);
    RegisterEconomyTypes(*registry);
    RegisterDataTypes(*registry);
    RegisterPowerupTypes(*registry);
    RegisterCombatProjectileTypes(*registry);
    RegisterShooterTypes(*registry);
    RegisterPowerupBehaviourTypes(*registry);
    RegisterPowerUpOfferTypes(*registry);
    RegisterTargetTypes(*registry);
    RegisterGameManagerTypes(*registry);
    RegisterEncounterTypes(*registry);
    RegisterABTestGameToggleTypes(*registry);
    RegisterFightViewTypes(*registry);
    RegisterTutorialTypes(*registry);
    RegisterUniverseTypes(*registry);
    return registry;
}

}  // namespace duel
