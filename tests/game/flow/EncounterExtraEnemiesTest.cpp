// Encounters with extra enemies: the pool sized for the largest encounter, the spawn
// points given by pool position, the surplus left inactive, and the shared pace.

#include <filesystem>
#include <memory>

#include "game/combat/ShooterTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "tests/game/flow/EncounterFixture.h"

namespace duel::testing {
namespace {

class EncounterExtraEnemiesTest : public EncounterTest {
  protected:
    EncounterExtraEnemiesTest() {
        ABTestManager::MultipleEnemiesPerStage = true;
        rules.multipleEnemyLevelBarrier = 0;  // level 1 has extra enemies
        extraPoints = {2, 1};
    }
    // The pool holds `n` extra enemies before the backdrop loads.
    void AddExtras(int n) {
        Scene& main = *world.scenes().GetSceneByName("Main");
        std::vector<Ref<ShooterController>> pool = gm->OtherEnemyShooters();
        for (int i = 0; i < n; ++i) {
            ShooterController* extra = MakeShooter("Extra" + std::to_string(i), main);
            extras.push_back(extra);
            pool.emplace_back(extra);
        }
        gm->SetOtherEnemyShooters(std::move(pool));
        Step();  // pooled enemies have had their first frame before a level uses them
    }
    std::vector<Ref<ShooterController>> extras;
};

TEST_F(EncounterExtraEnemiesTest, PoolAndSpawnPointsFollowTheEncounters) {
    MakeLevel();
    AddExtras(3);
    LoadLevel();
    if (HasFatalFailure()) return;
    // The largest encounter needs two extra enemies: the third is gone.
    ASSERT_EQ(gm->OtherEnemyShooters().size(), 2u);
    EXPECT_FALSE(extras[2]) << "the surplus pooled enemy is destroyed";

    const Encounter& first = ec->Encounters()[0];
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(extras[i]->gameObject().activeSelf());
        EXPECT_EQ(extras[i]->CachedSpawnPoint(), &first.otherEnemyPoints[i]->transform());
        EXPECT_EQ(extras[i]->OpposingShooter(), player);
        EXPECT_FLOAT_EQ(extras[i]->GetShotWaitTimeMultiplier(), 3.0f);
        EXPECT_FLOAT_EQ(extras[i]->GetDamageMultiplier(), 1.0f / 3.0f);
    }
    EXPECT_FLOAT_EQ(enemy->GetShotWaitTimeMultiplier(), 3.0f);
    EXPECT_EQ(player->OtherOpposingShooters().size(), 2u);
    EXPECT_EQ(gm->EnemyCountInStage(), 3);

    // The next encounter has one extra point: the second extra enemy sits it out.
    WalkToNextEncounter();
    Step();
    EXPECT_TRUE(extras[0]->gameObject().activeSelf());
    EXPECT_FALSE(extras[1]->gameObject().activeSelf());
    EXPECT_EQ(extras[0]->CachedSpawnPoint(), &ec->Encounters()[1].otherEnemyPoints[0]->transform());
    EXPECT_FLOAT_EQ(extras[0]->GetShotWaitTimeMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(extras[0]->GetDamageMultiplier(), 0.5f);
    EXPECT_EQ(player->OtherOpposingShooters().size(), 1u);
    EXPECT_EQ(gm->EnemyCountInStage(), 2);

    const glm::quat benchedFacing = extras[1]->transform().rotation();
    RunUntil([&] { return !player->Moving() && Distance(player) > 0; }, 6.0f);
    FinishTurns();
    EXPECT_TRUE(Faces(extras[0].Get(), player->transform().position()));
    EXPECT_TRUE(extras[0]->Active()) << "the extra enemy of the encounter turns to the fight";
    EXPECT_EQ(extras[1]->transform().rotation(), benchedFacing)
        << "an enemy left out of the encounter is not sent to fight";
    EXPECT_FALSE(extras[1]->Active());
}

TEST_F(EncounterExtraEnemiesTest, OutsideMultiEnemyLevelsExtraEnemiesAreLeftAlone) {
    rules.multipleEnemyLevelBarrier = 5;
    MakeLevel();
    AddExtras(3);
    LoadLevel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(gm->OtherEnemyShooters().size(), 3u);
    EXPECT_TRUE(player->OtherOpposingShooters().empty());
    for (const Ref<ShooterController>& extra : extras)
        EXPECT_EQ(extra->CachedSpawnPoint(), nullptr);
}

TEST_F(EncounterExtraEnemiesTest, PoolGrowsFromTheEnemyTemplateWithTheHealthValuesOfItsPositions) {
    auto types = std::make_shared<TypeRegistry>();
    types->Component<PathFollower>("PathFollower");
    RegisterShooterTypes(*types);
    AssetLoadOptions options{std::filesystem::path(__FILE__).parent_path() / "EncounterPoolData",
                             types};
    options.prefs = &prefs;
    options.installSceneSource = false;
    AssetDatabase& db = world.Get<AssetDatabase>();
    ASSERT_TRUE(db.Load(options).ok());

    extraPoints = {1, 2};
    MakeLevel();
    const TemplateRef extraTemplate = db.FindTemplate("extra");
    ASSERT_TRUE(extraTemplate);
    gm->SetEnemyCharacterTemplate(extraTemplate);
    std::vector<OtherCurrentEnemyData> extraData(2);
    extraData[0].currentHealth = SharedRef<float>(extraHealthVars[0]);
    extraData[1].currentHealth = SharedRef<float>(extraHealthVars[1]);
    gm->SetOtherCurrentEnemyData(std::move(extraData));
    LoadLevel();
    if (HasFatalFailure()) return;

    ASSERT_EQ(gm->OtherEnemyShooters().size(), 2u);
    ShooterController* first = gm->OtherEnemyShooters()[0].Get();
    ShooterController* second = gm->OtherEnemyShooters()[1].Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->gameObject().name(), "ExtraEnemy");
    // Each made enemy's health is the shared value of its position (the health bars').
    extraHealthVars[0].SetValue(12.0f);
    extraHealthVars[1].SetValue(34.0f);
    EXPECT_FLOAT_EQ(first->Health(), 12.0f);
    EXPECT_FLOAT_EQ(second->Health(), 34.0f);
    // The first encounter has one extra point: the second made enemy waits for the next.
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
}

}  // namespace
}  // namespace duel::testing
