// The shipped enemy factions: each has guns, several regular enemies and at least
// two bosses, and every character is dressed (body, cloth, headwear, voice) and
// worth a bounty, bosses more than any regular of their faction.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/WeaponRepresentation.h"
#include "game/data/FactionData.h"
#include "game/data/HeadwearAsset.h"
#include "game/data/PowerupAsset.h"
#include "game/data/VoiceAsset.h"
#include "game/data/WeaponAsset.h"
#include "game/session/GameSession.h"
#include "game/session/GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/graphics/Material.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// Opens a game session on the shipped assets for each test, so the checks run on the real data and
// on objects instantiated from it.
class ShippedFactions : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadReport report;
        session_ = GameSession::Open({test::ShippedAssets(), {}, 1, ""}, report);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use session_
        // without checking it again.
        ASSERT_TRUE(session_) << report.Summary("assets");
        factions_ = session_->assets().GetAll<FactionData>();
    }

    // Places the object at the origin without rotation; glm's quaternion constructor takes w
    // first, so (1, 0, 0, 0) is the identity. Callers check the result for null.
    GameObject* Make(TemplateRef t) {
        return session_->assets().Instantiate(t, glm::vec3(0.f), glm::quat(1, 0, 0, 0));
    }

    std::unique_ptr<GameSession> session_;
    // Plain pointers that own nothing. Declared after session_, so the list is destroyed before
    // the session.
    std::vector<const FactionData*> factions_;
};

TEST_F(ShippedFactions, EveryFactionHasGunsRegularsAndTwoBosses) {
    // Guards the loop below, which would pass without a single check if no faction were loaded.
    ASSERT_GE(factions_.size(), 3u);
    for (const FactionData* faction : factions_) {
        SCOPED_TRACE(faction->factionName);
        EXPECT_GE(faction->weapons.size(), 2u);
        EXPECT_GE(faction->regularEnemies.size(), 3u);
        EXPECT_GE(faction->bosses.size(), 2u);
        for (const WeaponAsset* weapon : faction->weapons) {
            // Stops the whole test, because the next line dereferences the weapon.
            ASSERT_NE(weapon, nullptr);
            GameObject* model = Make(weapon->representationTemplate);
            ASSERT_NE(model, nullptr);
            EXPECT_NE(model->GetComponent<WeaponRepresentation>(), nullptr);
            EXPECT_NE(model->transform().Find("MeshRoot/Muzzle"), nullptr) << model->name();
        }
    }
}

TEST_F(ShippedFactions, EveryCharacterIsDressedAndWorthABounty) {
    // Both sets lie outside the faction loop, so a name or a cloth may not be repeated in another
    // faction either.
    std::set<std::string> names;
    std::set<const Material*> cloths;
    std::size_t characters = 0;
    for (const FactionData* faction : factions_) {
        float bestRegularBounty = 0.0f;
        // A pass of its own, because the bosses are compared with the best bounty among all
        // regulars of the faction. It also rules out null entries before check dereferences them
        // further down.
        for (const CharacterData* c : faction->regularEnemies) {
            ASSERT_NE(c, nullptr);
            bestRegularBounty = std::max(bestRegularBounty, c->bounty.Amount());
        }
        // An ASSERT in here returns from the lambda only, so the remaining characters are still
        // checked after one fails.
        auto check = [&](const CharacterData& c, bool boss) {
            SCOPED_TRACE(faction->factionName + ": " + c.characterName);
            // Counted before anything can fail. A character without a material therefore adds to
            // the count but not to the cloths, and the comparison at the end fails too.
            ++characters;
            // The second part of insert's result is false if the name was already in the set.
            EXPECT_TRUE(names.insert(c.characterName).second) << "two characters share the name";
            EXPECT_NE(c.mesh, nullptr);
            ASSERT_NE(c.material, nullptr);
            cloths.insert(c.material);
            ASSERT_NE(c.voice, nullptr);
            EXPECT_FALSE(c.voice->DamagedSfx.empty() || c.voice->DeathSfx.empty() ||
                         c.voice->JoySfx.empty());
            ASSERT_NE(c.headwear, nullptr);
            GameObject* hat = Make(c.headwear->representationTemplate);
            ASSERT_NE(hat, nullptr);
            EXPECT_NE(hat->GetComponent<HeadwearRepresentation>(), nullptr);
            ASSERT_NE(c.bounty.CurrencyType(), nullptr);
            EXPECT_EQ(session_->assets().IdOf(c.bounty.CurrencyType()), "economy/coins");
            EXPECT_GT(c.bounty.Amount(), 0.0f);
            if (boss) {
                // Strictly more: a boss whose bounty merely equals the best regular one fails.
                EXPECT_GT(c.bounty.Amount(), bestRegularBounty);
            }
        };
        for (const CharacterData* c : faction->regularEnemies) check(*c, false);
        for (const CharacterData* c : faction->bosses) {
            ASSERT_NE(c, nullptr);
            check(*c, true);
        }
    }
    // Each character has its own cloth.
    EXPECT_EQ(cloths.size(), characters);
}

// Under BossesWithPowerupAbilities every drawn character brings its powerup: each boss
// names one that has a behaviour (an asset without one would leave the boss unarmed
// without a word), the two bosses of a faction fight differently, and no regular enemy
// names one (it would carry it as well).
TEST_F(ShippedFactions, EveryBossNamesAPowerupWithABehaviourAndNoRegularDoes) {
    for (const FactionData* faction : factions_) {
        SCOPED_TRACE(faction->factionName);
        std::set<const PowerupAsset*> held;
        for (const CharacterData* c : faction->bosses) {
            ASSERT_NE(c, nullptr);
            SCOPED_TRACE(c->characterName);
            ASSERT_NE(c->powerup, nullptr);
            // Having a behaviour means here that the powerup yields a representation template for
            // this world.
            EXPECT_NE(c->powerup->RepresentationTemplate(session_->world()), nullptr);
            held.insert(c->powerup);
        }
        // The set keeps one entry per powerup, so two bosses holding the same one leave it smaller
        // than the list of bosses.
        EXPECT_EQ(held.size(), faction->bosses.size());
        for (const CharacterData* c : faction->regularEnemies)
            EXPECT_EQ(c->powerup, nullptr) << c->characterName;
    }
}

// A boss may carry a powerup of its own (used while BossesWithPowerupAbilities is on).
TEST(CharacterDataAsset, ABossNamesItsPowerup) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "data/powerups");
    std::filesystem::create_directories(dir / "data/characters");
    // The stream is a temporary that is destroyed at the end of the statement, which closes the
    // file and puts its content on disk before the load below reads it.
    std::ofstream(dir / "data/powerups/fireShot.json")
        << R"({"type": "PowerupAsset", "relativeValue": 3})";
    // The reference names the powerup by its path under data, without the extension, which is also
    // the id used for the lookups below.
    std::ofstream(dir / "data/characters/boss.json")
        << R"({"type": "CharacterData", "characterName": "Boss", "powerup": "asset:powerups/fireShot"})";
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    AssetLoadOptions options{dir.path(), MakeGameTypeRegistry(nullptr)};
    options.installSceneSource = false;
    const LoadReport report = db.Load(options);
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    const auto* boss = db.Get<CharacterData>("characters/boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->powerup, db.Get<PowerupAsset>("powerups/fireShot"));
    // Needed beside the comparison above, which would also hold if the reference and the lookup
    // were both null.
    EXPECT_NE(boss->powerup, nullptr);
}

}  // namespace
}  // namespace duel
