// A tester's powerup: given through the session's option or the plain operation, the
// player keeps it when the level controller takes powerups away at a stage's set-up; an
// enemy given one loses it there as the rules say. A name no powerup has fails the
// session, naming the known ones.

#include "game/data/PowerupAsset.h"
#include "game/session/TesterPowerup.h"
#include "platform/assets/AssetDatabase.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class TesterPowerup : public PowerupFight {};

TEST_F(TesterPowerup, ThePlayerKeepsItThroughTheStageSetUpAndAnEnemyDoesNot) {
    // Level 1 is one fight, so the next stage set up is the next level's.
    Launch("", 1);
    AssetDatabase& assets = world().Get<AssetDatabase>();
    const PowerupAsset* fire = FindPowerup(assets, "fireShot");
    const PowerupAsset* ice = FindPowerup(assets, "frozenShot");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(GivePlayerPowerup(world(), *fire));
    Enemy()->SetCurrentPowerup(ice);
    const int loaded = Seen("GameLoaded");
    Enemy()->SetCurrentHealth(0);
    Enemy()->DoDie();
    // Through the level end: the claim starts the next level.
    ASSERT_TRUE(RunUntil(
        [&] {
            world().Get<UiService>().Press("ClaimButton");
            return Seen("GameLoaded") > loaded;
        },
        30.0f));
    EXPECT_EQ(Player()->CurrentPowerup(), fire);
    EXPECT_EQ(Enemy()->CurrentPowerup(), nullptr);
}

TEST_F(TesterPowerup, AnUnknownNameFailsTheSessionListingTheKnownOnes) {
    SessionOptions options;
    options.assetsDir = ShippedAssets();
    options.playerPowerup = "laserShot";
    LoadReport report;
    EXPECT_EQ(GameSession::Open(options, report), nullptr);
    EXPECT_NE(report.Summary("").find("no powerup 'laserShot'; known: bigBullet, dualWield, "
                                      "fireShot, frozenShot, headshotShield, multiShot, "
                                      "needleShot, rapidFire, ricochetShot"),
              std::string::npos)
        << report.Summary("");
}

}  // namespace
}  // namespace duel::test
