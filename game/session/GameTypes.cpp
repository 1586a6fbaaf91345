#include "game/session/GameTypes.h"

#include "game/flow/FlowTypes.h"
#include "platform/sdk/TesselSettings.h"

namespace duel {

namespace {
void RegisterPublisherTypes(TypeRegistry& r) {
    r.Enum<RewardedAvailability>("RewardedAvailability", {{"Always", RewardedAvailability::Always},
                                                          {"Never", RewardedAvailability::Never},
                                                          {"FillRate", RewardedAvailability::FillRate}});
    r.Record<TesselSettings>("TesselSettings")
        .Field("IsChinaApp", &TesselSettings::IsChinaApp)
        .Field("abTests", &TesselSettings::abTests)
        .Field("cohorts", &TesselSettings::cohorts)
        .Field("rewardedAvailability", &TesselSettings::rewardedAvailability)
        .Field("rewardedFillRate", &TesselSettings::rewardedFillRate)
        .Field("interstitialSeconds", &TesselSettings::interstitialSeconds)
        .Field("rewardedVideoSeconds", &TesselSettings::rewardedVideoSeconds)
        .Field("gdprApplicable", &TesselSettings::gdprApplicable);
}

}  // namespace

std::shared_ptr<TypeRegistry> MakeGameTypeRegistry() {
    auto registry = std::make_shared<TypeRegistry>();
    RegisterPublisherTypes(*registry);
    RegisterFlowTypes(*registry);
    return registry;
}

}  // namespace duel
