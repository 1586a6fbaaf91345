// EncounterLevelFlow: the level controller's reactions to the walk between encounters,
// in the game's order of steps.

#include "game/flow/EncounterLevelFlow.h"

#include <algorithm>

#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/flow/EncounterController.h"
#include "game/flow/EncounterRules.h"
#include "game/flow/EncounterShop.h"
#include "game/flow/FullScreenMessage.h"
#include "game/flow/GameManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"

namespace duel {

namespace {

constexpr const char* kShootMessage = "SHOOT!";
constexpr const char* kBossBattleMessage = "BOSS\nBATTLE!";

// A null shooter and a shooter without a follower both count as having no path.
bool FollowerHasPath(const ShooterController* shooter) {
    const PathFollower* f = shooter ? shooter->Follower() : nullptr;
    return f && f->hasPath();
}

}  // namespace

EncounterLevelFlow::EncounterLevelFlow(GameManager& gameManager, EncounterController& encounters)
    : gm_(&gameManager), encounters_(&encounters) {}

bool EncounterLevelFlow::Attached() const {
    return gm_ && encounters_;
}

ShooterController* EncounterLevelFlow::Player() const {
    return gm_ ? gm_->playerShooter.Get() : nullptr;
}

ShooterController* EncounterLevelFlow::MainEnemy() const {
    return gm_ ? gm_->enemyShooter.Get() : nullptr;
}

// Keeps pool order and leaves out the main enemy, so callers that want every enemy put that one in
// front themselves. Null entries are skipped, so the pointers returned need no check.
std::vector<ShooterController*> EncounterLevelFlow::ActiveExtras() const {
    std::vector<ShooterController*> out;
    if (!gm_) return out;
    for (const Ref<ShooterController>& other : gm_->otherEnemyShooters) {
        ShooterController* s = other.Get();
        if (s && s->gameObject().activeInHierarchy()) out.push_back(s);
    }
    return out;
}

void EncounterLevelFlow::SetTransitionCamera(bool on) const {
    if (gm_ && gm_->transitionVirtualCamera)
        gm_->transitionVirtualCamera->gameObject().SetActive(on);
}

void EncounterLevelFlow::ShowMessage(const char* text) const {
    if (!gm_) return;
    if (FullScreenMessage* message = FullScreenMessage::Instance(gm_->world()))
        message->ShowText(text);
}

// ---- Wiring a loaded scene ----------------------------------------------------------------

void EncounterLevelFlow::WireScene(Transform& /*root*/) {
    GameManager* gm = gm_.Get();
    EncounterController* ec = encounters_.Get();
    if (!gm || !ec) return;
    // The player is attached at distance 0, but its walk is not started here; OnMoveStart sets it
    // moving.
    if (ShooterController* player = gm->playerShooter.Get()) {
        SplinePath* path = ec->PlayerPath();
        ShooterController* walker = player;
        if (PathFollower* follower = walker ? walker->Follower() : nullptr)
            follower->AttachToPath(path, 0.0f, true);
        // Set directly as well, so a player without a follower still stands at the start of the
        // path.
        if (path) player->transform().SetPosition(path->GetPositionAtDistance(0.0f));
        // The spawn is the player's own transform, not a fixed point on the path, so it moves
        // along with the player.
        gm->playerSpawn = &player->transform();
    }
    if (gm->enemyShooter) gm->enemyShooter->gameObject().SetActive(true);
    // The pool must have its size before InitializeEncounter, which hands spawn points only to
    // extras already in it. In the reverse order, newly made extras would get no point, opponent
    // or stats for the first encounter.
    PreloadOtherEnemyShooters();
    InitializeEncounter();
    gm->DetermineCameraTargets();
    if (ShooterController* enemy = MainEnemy()) {
        if (PathFollower* follower = enemy->Follower()) {
            follower->Stop();
            follower->Detach();
        }
    }
}

void EncounterLevelFlow::RegisterListeners() {
    EncounterController* ec = encounters_.Get();
    if (!ec) return;
    // The handlers capture this, so the connections are kept as members and must not outlive this
    // object.
    encounterStart_ = ec->onEncounterStart.Connect([this] { OnEncounterStart(); });
    moveStart_ = ec->onMoveStart.Connect([this] { OnMoveStart(); });
    stop_ = ec->onStop.Connect([this](SplinePath* path) { OnStop(path); });
    // The shop of an earlier registration is dropped before the switch is tested, so with the
    // switch off or no stall in the scene CurrentShop() is null.
    shopOpen_.Disconnect();
    currentShop_.Reset();
    if (!ABTestManager::InGameShop) return;
    GameManager* gm = gm_.Get();
    // The GameManager's current backdrop scene comes first; without one, the scene that holds the
    // controller itself is searched.
    Scene* scene =
        gm && gm->currentBackdropScene ? gm->currentBackdropScene.Get() : ec->gameObject().scene();
    if (scene && scene->rootCount() > 0)
        currentShop_ = scene->GetRoot(0)->GetComponentInChildren<EncounterShop>();
    // ReachInGameShop emits only when a listener is registered, so leaving this unconnected makes
    // a shop trigger do nothing in a scene without a stall.
    if (currentShop_) shopOpen_ = ec->onShopOpen.Connect([this] { OnShopReached(); });
}

// ---- Encounters and their enemies -----------------------------------------------------------

void EncounterLevelFlow::InitializeEncounter() {
    GameManager* gm = gm_.Get();
    EncounterController* ec = encounters_.Get();
    if (!gm || !ec) return;
    ShooterController* player = Player();
    // Cleared before the early return below, so once the encounters have run out the player no
    // longer holds extras from the previous one. It also keeps a repeated set-up from adding the
    // same extras twice.
    if (player) player->ClearOtherOpposingShooters();
    const Encounter* encounter = ec->CurrentEncounter();
    if (!encounter) return;
    // An encounter without a point passes null on to the cached spawn point, and StartEnemyWalk
    // then finds no path and leaves the enemy where it stands.
    Transform* enemyPoint = encounter->enemyPoint ? &encounter->enemyPoint->transform() : nullptr;
    gm->enemySpawn = enemyPoint;
    if (ShooterController* enemy = MainEnemy()) {
        enemy->SetCachedSpawnPoint(enemyPoint);
        enemy->SetOpposingShooter(gm->playerShooter.Get());
    }
    if (!gm->IsMultipleEnemyStage()) return;
    for (std::size_t i = 0; i < gm->otherEnemyShooters.size(); ++i) {
        ShooterController* extra = gm->otherEnemyShooters[i].Get();
        if (!extra) continue;
        // Extras and points are matched by position. With three extras in the pool and two points,
        // extras 0 and 1 are placed and extra 2 is switched off. A null point in the middle
        // switches off only its own extra and does not shift the others.
        GameObject* point =
            i < encounter->otherEnemyPoints.size() ? encounter->otherEnemyPoints[i].Get() : nullptr;
        if (!point) {
            extra->gameObject().SetActive(false);
            continue;
        }
        extra->SetOpposingShooter(gm->playerShooter.Get());
        extra->SetCachedSpawnPoint(&point->transform());
        extra->SetIsDummy(gm->IsDummyLevel(gm->CurrentLevel()));
        // As the game does it: the stats come before the object is switched on, so an
        // enemy left inactive by the previous encounter gets them only from its set-up.
        gm->SetEnemyStats(extra);
        // Reads back the spawn point cached above, so that call has to come first.
        extra->ResetShooter(extra->CachedSpawnPoint());
        extra->gameObject().SetActive(true);
        if (player) player->AddOtherOpposingShooter(extra);
    }
    // The pace depends on how many enemies are active and alive, so it is worked out only after
    // every extra has been switched on or off.
    SetMultipleEnemyShooterBalancing();
}

void EncounterLevelFlow::StartEnemyWalk(ShooterController& enemy) {
    ShooterController* walker = &enemy;
    PathFollower* follower = walker ? walker->Follower() : nullptr;
    // The old path is dropped even when the new spawn point has none, so the enemy cannot carry on
    // along the previous encounter's path.
    if (follower) {
        follower->Stop();
        follower->Detach();
    }
    Transform* spawn = enemy.CachedSpawnPoint();
    SplinePath* path = spawn ? spawn->gameObject().GetComponent<SplinePath>() : nullptr;
    if (!path) return;
    // Placed directly too, so that an enemy without a follower still appears at the start of its
    // path.
    enemy.transform().SetPosition(path->GetPositionAtDistance(0.0f));
    if (follower) {
        follower->AttachToPath(path, 0.0f, true);
        // OnShopReached reads this flag to tell whether the main enemy is on its way.
        follower->follow = true;
    }
}

void EncounterLevelFlow::PreloadOtherEnemyShooters() {
    GameManager* gm = gm_.Get();
    EncounterController* ec = encounters_.Get();
    if (!gm || !ec || !gm->IsMultipleEnemyStage()) return;
    // The count includes the main enemy, who is not in the pool, so a largest encounter of three
    // needs two extras. Without encounters the difference is -1, which the max turns into 0 before
    // the cast would make it a huge size.
    const std::size_t wanted =
        static_cast<std::size_t>(std::max(ec->GetMaxPotentialEnemiesForEncounter() - 1, 0));
    std::vector<Ref<ShooterController>>& pool = gm->otherEnemyShooters;
    AssetDatabase* assets = gm->world().TryGet<AssetDatabase>();
    while (pool.size() < wanted) {
        GameObject* made = assets && gm->enemyCharacterTemplate
                               ? assets->Instantiate(gm->enemyCharacterTemplate)
                               : nullptr;
        ShooterController* shooter = made ? made->GetComponent<ShooterController>() : nullptr;
        if (!shooter) {
            // No template (or one without a shooter): the pool stays as it is rather
            // than trying again for ever.
            if (made) gm->world().Destroy(made);
            break;
        }
        const std::size_t position = pool.size();
        // Stored health belongs to a pool position, so the extra made at position 1 takes entry 1.
        // An extra beyond the end of the data keeps the health it was made with.
        if (ShooterController* extra = shooter;
            extra && position < gm->otherCurrentEnemyData.size()) {
            const OtherCurrentEnemyData& data = gm->otherCurrentEnemyData[position];
            extra->SetSOHealthVariables(data.currentHealth, data.baseMaxHealth,
                                        data.currentHealthNormalized);
        }
        pool.emplace_back(shooter);
    }
    // Shrinks from the back, so the extras that remain keep their positions and still match their
    // spawn points and health entries. An entry that is already null is just removed.
    while (pool.size() > wanted) {
        if (ShooterController* last = pool.back().Get()) gm->world().Destroy(&last->gameObject());
        pool.pop_back();
    }
}

void EncounterLevelFlow::SetMultipleEnemyShooterBalancing() {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    const std::vector<ShooterController*> enemies = gm->GetActiveAndAliveEnemyShooters();
    // MultipleEnemyPace needs a count of at least 1.
    if (enemies.empty()) return;
    const EncounterEnemyPace pace = MultipleEnemyPace(static_cast<int>(enemies.size()));
    // A lone enemy is written to as well, which puts both multipliers back to 1 after a fight in a
    // group. With three enemies, each waits three times as long and deals a third of the damage.
    for (ShooterController* e : enemies) {
        if (ShooterController* s = e) {
            s->SetShotWaitTimeMultiplier(pace.shotWaitTimeMultiplier);
            s->SetDamageMultiplier(pace.damageMultiplier);
        }
    }
}

// ---- The walk -----------------------------------------------------------------------------

void EncounterLevelFlow::OnMoveStart() {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    SetTransitionCamera(true);
    if (ShooterController* player = gm->playerShooter.Get()) {
        player->LookAtOpponent(false, false, true);
        player->SetMoving(true);
    }
    // OnShopReached sets this flag when the main enemy was not walking at the time. It holds the
    // enemies back for one move start only and is cleared below whether or not it was set.
    if (!gm->preventOpponentNextMovement) {
        std::vector<ShooterController*> enemies = ActiveExtras();
        if (ShooterController* enemy = gm->enemyShooter.Get())
            enemies.insert(enemies.begin(), enemy);
        for (ShooterController* e : enemies) {
            // Only an enemy on a path is set moving; SetActive is called for each of them either
            // way.
            if (FollowerHasPath(e)) e->SetMoving(true);
            e->SetActive(false, false);
        }
    }
    gm->preventOpponentNextMovement = false;
    // Each encounter pays its own reward.
    RewardData reward = gm->endOfLevelReward.Value();
    // Only the amount is zeroed. The reward is changed as a copy and written back whole, so its
    // other fields survive.
    reward.amount.SetValue(0.0f);
    gm->endOfLevelReward.SetValue(reward);
}

void EncounterLevelFlow::OnEncounterStart() {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    SetTransitionCamera(false);
    // With the spinner switch on, this is false for every shooter and the encounter start popup is
    // shown below; with it off, it is true and no popup is shown.
    const bool fightOnArrival = !ABTestManager::PowerupsWithSpinnerPerEncounter;
    if (ShooterController* player = gm->playerShooter.Get()) {
        player->SetMoving(false);
        player->LookAtOpponent(true, false, fightOnArrival);
    }
    std::vector<ShooterController*> enemies = ActiveExtras();
    if (ShooterController* enemy = gm->enemyShooter.Get()) enemies.insert(enemies.begin(), enemy);
    for (ShooterController* e : enemies) {
        e->SetMoving(false);
        e->LookAtOpponent(true, true, fightOnArrival);
    }
    ShowMessage(gm->isLevelBossBattle ? kBossBattleMessage : kShootMessage);
    if (ABTestManager::PowerupsWithSpinnerPerEncounter) gm->ShowEncounterStartPopup(true);
    // Done on arrival, because the number of stages depends on how far along its path the enemy is
    // now.
    SetBossHealthStages();
}

void EncounterLevelFlow::SetBossHealthStages() {
    GameManager* gm = gm_.Get();
    ShooterController* enemy = MainEnemy();
    if (!gm || !enemy) return;
    PathFollower* follower = enemy->Follower();
    if (ABTestManager::MultiStageBosses && gm->IsBossEnemyStage() && follower &&
        follower->hasPath()) {
        // A boss that already has several stages keeps them, since a recount further along the
        // path would find fewer triggers ahead and shrink the number in mid-fight.
        if (enemy->HealthStages() > 1) return;
        // One trigger ahead gives two stages; four triggers give three, the maximum, rather than
        // five.
        enemy->SetHealthStages(
            BossHealthStages(follower->path()->CountTriggersBeyond(follower->distance())));
        return;
    }
    // Any other enemy, including a boss without a path, goes back to a single stage, so stages set
    // earlier do not carry over.
    enemy->SetHealthStages(1);
}

void EncounterLevelFlow::OnStop(SplinePath* path) {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    ShooterController* player = Player();
    ShooterController* enemy = MainEnemy();
    // The signal names only the path, so the shooter that arrived is found through the path's
    // first follower. With a null path or a follower that is no shooter, nobody is turned, but the
    // checks further down still run.
    PathFollower* walker = path ? path->firstFollower() : nullptr;
    ShooterController* arrived =
        walker ? walker->gameObject().GetComponent<ShooterController>() : nullptr;
    if (arrived) {
        arrived->SetMoving(false);
        arrived->LookAtOpponent(true, false, false);
        // The other shooter is turned only if it is standing; one still walking is turned at its
        // own stop.
        if (arrived == gm->enemyShooter.Get() && player && !player->Moving())
            player->LookAtOpponent(true, false, false);
        if (arrived == gm->playerShooter.Get()) {
            // Must be set before the test at the end, which needs it to restart the fight at this
            // very stop.
            gm->playerMoved = true;
            if (enemy && !enemy->Moving()) enemy->LookAtOpponent(true, false, false);
        }
    }
    // At full health the camera stays as it is; once the enemy has taken damage, any stop switches
    // the transition camera off.
    if (enemy && static_cast<float>(enemy->CurrentHealth()) < enemy->BaseMaxHealth())
        SetTransitionCamera(false);
    const bool playerStill = player && !player->Moving();
    const bool enemyStill = enemy && !enemy->Moving();
    // The fight restarts when both stand still and the player has reached a stop since the last
    // restart. If the player arrives first, the flag is kept and the enemy's later arrival shows
    // the message. Clearing the flag then keeps a further stop by the enemy alone from showing it
    // again.
    if (playerStill && enemyStill && gm->playerMoved) {
        ShowMessage(kShootMessage);
        player->LookAtOpponent(true, false, true);
        enemy->LookAtOpponent(true, true, true);
        gm->playerMoved = false;
    }
}

// ---- The in-game shop -----------------------------------------------------------------------

void EncounterLevelFlow::OnShopReached() {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    EncounterShop* shop = currentShop_.Get();
    if (shop) shop->OpenShop();
    if (ShooterController* player = Player())
        player->LookAtShop(shop ? &shop->transform() : nullptr);
    ShooterController* enemy = MainEnemy();
    PathFollower* follower = enemy ? enemy->Follower() : nullptr;
    // An enemy still walking is turned without a shop to look at. One that stands, or has no path,
    // is marked to stay put when the player walks on.
    if (follower && follower->hasPath() && follower->follow) {
        enemy->LookAtShop(nullptr);
    } else {
        gm->preventOpponentNextMovement = true;
    }
    gm->world().Get<EventBus>().Send("InGameShop", &gm->gameObject());
}

void EncounterLevelFlow::LeaveInGameShop() {
    GameManager* gm = gm_.Get();
    if (!gm) return;
    if (EncounterShop* shop = currentShop_.Get()) shop->LeaveShop();
    // Read before OnMoveStart, which clears the flag.
    const bool enemyStays = gm->preventOpponentNextMovement;
    // Leaving the shop counts as a full move start, so the transition camera comes on and the
    // reward amount is zeroed here too.
    OnMoveStart();
    if (!enemyStays) {
        // OnMoveStart turns only the player towards the opponent, so an enemy that walks on is
        // turned here.
        if (ShooterController* enemy = gm->enemyShooter.Get())
            enemy->LookAtOpponent(false, false, true);
    }
}

}  // namespace duel
