/*
 * Sends two custom events through the analytics helper and reads back the records the simulated
 * SDK keeps. One World holds the simulation, so Configure and the two game starts must come before
 * the events, whose game count depends on them.
 */
#include <gtest/gtest.h>

#include "game/publisher/PinfoldAnalyticsUtils.h"
#include "platform/core/World.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"

namespace duel {
namespace {

TEST(PinfoldAnalyticsUtils, AddsTheGameCountAndSendsToTheThreeDestinations) {
    World world;
    auto& sdk = world.Get<TesselKitSimulation>();
    sdk.Configure(TesselSettings{}, "", {});
    TesselKit::OnGameStarted("1");
    TesselKit::OnGameStarted("2");
    const EventProperties properties{{"rv_type", std::string("MultiplyRewardOffer")},
                                     {"game_count", 99}};
    PinfoldAnalyticsUtils::TrackCustomEvent("rv_trigger", &properties);
    PinfoldAnalyticsUtils::TrackCustomEvent("Module_Open", nullptr, "custom");

    const auto& sent = sdk.analytics();
    ASSERT_GE(sent.size(), 2u);
    // Read from the end, so records left by the set-up calls do not matter; the size check above
    // keeps size() - 2 from wrapping around.
    const AnalyticsRecord& rv = sent[sent.size() - 2];
    EXPECT_EQ(rv.name, "rv_trigger");
    EXPECT_EQ(std::get<int>(rv.properties.at("game_count")), 2)
        << "the games-played count replaces any given";
    EXPECT_EQ(std::get<std::string>(rv.properties.at("rv_type")), "MultiplyRewardOffer");
    EXPECT_EQ(rv.destinations, (std::vector<int>{1, 2, 0}));
    const AnalyticsRecord& open = sent.back();
    EXPECT_EQ(open.type, "custom");
    EXPECT_EQ(open.properties.size(), 1u)
        << "a missing map becomes one holding only the game count";
}

}  // namespace
}  // namespace duel
