// The shipped powerups as a screen sees them: each names its behaviour, shows a picture
// for an icon, is named in every language the game speaks, and they are ordered by worth
// without ties.

#include <set>
#include <typeinfo>

#include "game/combat/ShooterPowerup.h"
#include "game/data/PowerupAsset.h"
#include "game/powerups/BigBulletPowerup.h"
#include "game/powerups/DualWieldPowerup.h"
#include "game/powerups/FireShotPowerup.h"
#include "game/powerups/FrozenShotPowerup.h"
#include "game/powerups/HeadshotShieldPowerup.h"
#include "game/powerups/MultiShootPowerup.h"
#include "game/powerups/NeedleShotPowerup.h"
#include "game/powerups/RapidFirePowerup.h"
#include "game/powerups/RicochetShotPowerup.h"
#include "game/reactive/LocalizationService.h"
#include "game/session/GameSession.h"
#include "game/session/TesterPowerup.h"
#include "platform/graphics/Sprite.h"
#include "tests/support/ShippedAssets.h"

namespace duel::test {
namespace {

// Opens a session on the shipped assets, without loading a scene, and holds them against a
// hand-written table of names and behaviour classes. Each name leads to its asset, and the asset
// to its behaviour template, icon, description and name term. The worths are gathered across the
// rows and compared once at the end.
TEST(PowerupContent, EachShippedPowerupHasItsBehaviourAPictureAndANameInEveryLanguage) {
    SessionOptions options;
    options.assetsDir = ShippedAssets();
    LoadReport report;
    auto session = GameSession::Open(options, report);
    ASSERT_TRUE(session) << report.Summary(options.assetsDir.string());
    World& world = session->world();
    Localization& localization = world.Get<LocalizationService>().localization;
    struct Case {
        const char* name;
        // A type_info cannot be copied, so the row keeps a reference; the object typeid yields
        // lives until the program ends.
        const std::type_info& behaviour;
    };
    const Case cases[] = {
        {"bigBullet", typeid(BigBulletPowerup)},
        {"fireShot", typeid(FireShotPowerup)},
        {"frozenShot", typeid(FrozenShotPowerup)},
        {"multiShot", typeid(MultiShootPowerup)},
        {"needleShot", typeid(NeedleShotPowerup)},
        {"ricochetShot", typeid(RicochetShotPowerup)},
        {"rapidFire", typeid(RapidFirePowerup)},
        {"headshotShield", typeid(HeadshotShieldPowerup)},
        {"dualWield", typeid(DualWieldPowerup)},
    };
    // Catches a shipped powerup that has no row here, which the loop below would never visit.
    EXPECT_EQ(PowerupNames(session->assets()).size(), std::size(cases));
    std::set<int> worths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PowerupAsset* asset = FindPowerup(session->assets(), c.name);
        ASSERT_NE(asset, nullptr);
        ShooterPowerup* behaviour = asset->RepresentationTemplate(world);
        ASSERT_NE(behaviour, nullptr);
        // Dereferencing makes typeid report the object's own class and not ShooterPowerup. The
        // match is exact, so a class derived from the expected one fails too.
        EXPECT_EQ(typeid(*behaviour), c.behaviour);
        ASSERT_NE(asset->PowerUpIcon(), nullptr);
        EXPECT_GE(asset->PowerUpIcon()->pixels.size(), 8u) << "a picture, not a shape";
        EXPECT_FALSE(asset->PowerupDescription().empty());
        // The set drops repeats: if two of the nine powerups shared a worth, it would end with
        // eight entries and the last check would fail.
        worths.insert(asset->RelativeValue());
        for (const Localization::Language& language : localization.Languages()) {
            // This switches the session's one shared localization, which stays on the last
            // language when the next row starts; each lookup therefore sets its language first.
            ASSERT_TRUE(localization.SetLanguage(language.code));
            EXPECT_TRUE(localization.Has(asset->powerupName.term)) << language.name;
        }
    }
    EXPECT_EQ(worths.size(), std::size(cases)) << "no two of the same worth";
}

}  // namespace
}  // namespace duel::test
