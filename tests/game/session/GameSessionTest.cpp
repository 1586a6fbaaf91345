/*
 * Opens game sessions from folders of test data and checks both outcomes. A sound folder must give
 * a session whose SDK settings, saved state and layer table can be read back; a faulty one must
 * give none, with exit code 2 and a summary naming file and entry. The LoadReport passed to Open
 * carries the faults out, so it is read even when no session came back.
 */
#include <gtest/gtest.h>

#include "game/session/GameSession.h"
#include "platform/prefs/SavedPrefs.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

const std::filesystem::path kData = std::filesystem::path(DUEL_TEST_SOURCE_DIR) / "data";

TEST(GameSession, OpensWithTheSdkConfiguredFromData) {
    test::TempDir saves;
    LoadReport report;
    auto session = GameSession::Open({kData / "good", saves.path(), 7, "TouchPointAim"}, report);
    // Fatal, since the lines below dereference the session.
    ASSERT_TRUE(session) << report.Summary("good");
    EXPECT_FLOAT_EQ(session->sdk().settings().rewardedVideoSeconds, 2.5f);
    EXPECT_EQ(TesselKit::GetAbTests(), std::vector<std::string>{"Onboarding"});
    EXPECT_EQ(TesselKit::GetPlayerCohort(), "TouchPointAim");
    EXPECT_TRUE(std::filesystem::exists(saves / "tesselkit.json"));
    // Components that keep their own saved entries reach the session's store.
    EXPECT_EQ(session->world().Get<SavedPrefs>().store, &session->prefs());
    // The project names the layers; the layer table sets which pass through each other.
    const PhysicsService& physics = session->world().Get<PhysicsService>();
    // Ties the name to the number 10 that the two collision checks below use.
    EXPECT_EQ(session->world().layers().NameToLayer("Debris"), 10);
    EXPECT_FALSE(physics.layers().Collide(10, 8));
    EXPECT_TRUE(physics.layers().Collide(10, 0));
}

TEST(GameSession, RefusesBadDataWithEveryFaultNamed) {
    LoadReport report;
    auto session = GameSession::Open({kData / "broken", {}, 1, ""}, report);
    EXPECT_FALSE(session);
    EXPECT_EQ(report.ExitCode(), 2);
    const std::string summary = report.Summary("broken");
    // Two fields of one file are looked for, so a load that stopped at its first fault would fail
    // here.
    EXPECT_NE(summary.find("data/sdk/TesselSettings.json"), std::string::npos) << summary;
    EXPECT_NE(summary.find("rewardedVideoSeconds"), std::string::npos) << summary;
    EXPECT_NE(summary.find("rewardedAvailability"), std::string::npos) << summary;
}

TEST(GameSession, RefusesABadLayerTableNamingTheFileAndEntries) {
    test::TempDir saves;
    LoadReport report;
    auto session = GameSession::Open({kData / "badLayers", saves.path(), 1, ""}, report);
    EXPECT_FALSE(session);
    EXPECT_EQ(report.ExitCode(), 2);
    const std::string summary = report.Summary("badLayers");
    // "/ignore/0/b" is field b of the first entry in the ignore list.
    EXPECT_NE(summary.find("data/physics/layers.json: /ignore/0/b: no layer is named \"Nowhere\""),
              std::string::npos)
        << summary;
}

}  // namespace
}  // namespace duel
