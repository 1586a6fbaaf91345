// GameManager: its part in a backdrop's encounters (EncounterController): wiring the
// loaded scene, setting up each encounter and its extra enemies, the enemies' walks in,
// and what it does when the walk reaches its milestones (the walk starts, an encounter,
// a stop, the in-game shop), in the game's order of steps. Missing optional parts (a
// path, a follower, the transition camera, the shop) make their steps do nothing.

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

bool FollowerHasPath(const ShooterController* shooter) {
    // A missing shooter, a missing follower and a follower without a path all give false, so
    // callers can pass a null pointer.
    const PathFollower* f = shooter ? shooter->Follower() : nullptr;
    return f && f->hasPath();
}

}  // namespace

void GameManager::AttachEncounters(EncounterController* encounters) {
    // The old connections go before the new controller is stored, so milestones of the previous
    // backdrop no longer reach this manager. Nothing is connected here; RegisterEncounterListeners
    // does that once the scene is wired.
    encounterStart_.Disconnect();
    moveStart_.Disconnect();
    stop_.Disconnect();
    shopOpen_.Disconnect();
    currentShop_.Reset();
    encounters_ = encounters;
}

EncounterController* GameManager::EncounterFlowController() const {
    return encounters_.Get();
}

EncounterShop* GameManager::CurrentShop() const {
    return currentShop_.Get();
}

// Leaves out pool entries that are gone or switched off, such as extras for which
// InitializeEncounter found no spawn point. The main enemy is not in the pool, so callers that
// want everyone insert it at the front themselves.
std::vector<ShooterController*> GameManager::ActiveExtras() const {
    std::vector<ShooterController*> out;
    for (const Ref<ShooterController>& other : otherEnemyShooters) {
        ShooterController* s = other.Get();
        if (s && s->gameObject().activeInHierarchy()) out.push_back(s);
    }
    return out;
}

void GameManager::SetTransitionCamera(bool on) const {
    if (transitionVirtualCamera) transitionVirtualCamera->gameObject().SetActive(on);
}

void GameManager::ShowMessage(const char* text) const {
    if (FullScreenMessage* message = FullScreenMessage::Instance(world())) message->ShowText(text);
}

// ---- Wiring a loaded scene ----------------------------------------------------------------

void GameManager::WireEncounterScene() {
    EncounterController* ec = encounters_.Get();
    if (!ec) return;
    if (ShooterController* player = playerShooter.Get()) {
        SplinePath* path = ec->PlayerPath();
        ShooterController* walker = player;
        // The follower is attached at distance 0 and the transform is moved to the same point, so
        // the player stands at the start of the path even without a follower. The player's own
        // transform then serves as playerSpawn.
        if (PathFollower* follower = walker ? walker->Follower() : nullptr)
            follower->AttachToPath(path, 0.0f, true);
        if (path) player->transform().SetPosition(path->GetPositionAtDistance(0.0f));
        playerSpawn = &player->transform();
    }
    if (enemyShooter) enemyShooter->gameObject().SetActive(true);
    // The pool has to be filled before InitializeEncounter, which hands out spawn points and stats
    // to the extras already in it.
    PreloadOtherEnemyShooters();
    InitializeEncounter();
    DetermineCameraTargets();
    if (ShooterController* enemy = enemyShooter.Get()) {
        if (PathFollower* follower = enemy->Follower()) {
            follower->Stop();
            follower->Detach();
        }
    }
}

void GameManager::RegisterEncounterListeners() {
    EncounterController* ec = encounters_.Get();
    if (!ec) return;
    encounterStart_ = ec->onEncounterStart.Connect([this] { OnEncounterStart(); });
    moveStart_ = ec->onMoveStart.Connect([this] { OnMoveStart(); });
    stop_ = ec->onStop.Connect([this](SplinePath* path) { OnStop(path); });
    // The shop connection is dropped before the A/B test return, so a shop from an earlier
    // backdrop can't stay connected when shops are off. It is made again only if the first root
    // holds an EncounterShop; without one, OnShopReached is never connected.
    shopOpen_.Disconnect();
    currentShop_.Reset();
    if (!ABTestManager::InGameShop) return;
    Scene* scene = currentBackdropScene ? currentBackdropScene.Get() : ec->gameObject().scene();
    if (scene && scene->rootCount() > 0)
        currentShop_ = scene->GetRoot(0)->GetComponentInChildren<EncounterShop>();
    if (currentShop_) shopOpen_ = ec->onShopOpen.Connect([this] { OnShopReached(); });
}

// ---- Encounters and their enemies -----------------------------------------------------------

void GameManager::InitializeEncounter() {
    EncounterController* ec = encounters_.Get();
    if (!ec) return;
    ShooterController* player = playerShooter.Get();
    // The player's list of extra opponents is emptied first and refilled in the loop below, so
    // extras of the previous encounter don't linger in it. This happens even when the stage has no
    // extras.
    if (player) player->ClearOtherOpposingShooters();
    const Encounter* encounter = ec->CurrentEncounter();
    if (!encounter) return;
    Transform* enemyPoint = encounter->enemyPoint ? &encounter->enemyPoint->transform() : nullptr;
    enemySpawn = enemyPoint;
    if (ShooterController* enemy = enemyShooter.Get()) {
        enemy->SetCachedSpawnPoint(enemyPoint);
        enemy->SetOpposingShooter(playerShooter.Get());
    }
    if (!IsMultipleEnemyStage()) return;
    for (std::size_t i = 0; i < otherEnemyShooters.size(); ++i) {
        ShooterController* extra = otherEnemyShooters[i].Get();
        if (!extra) continue;
        // Extras and spawn points are paired by index. With three extras and two points, the third
        // gets null and is switched off, so ActiveExtras leaves it out.
        GameObject* point =
            i < encounter->otherEnemyPoints.size() ? encounter->otherEnemyPoints[i].Get() : nullptr;
        if (!point) {
            extra->gameObject().SetActive(false);
            continue;
        }
        extra->SetOpposingShooter(playerShooter.Get());
        extra->SetCachedSpawnPoint(&point->transform());
        extra->SetIsDummy(IsDummyLevel(CurrentLevel()));
        // As the game does it: the stats come before the object is switched on, so an
        // enemy left inactive by the previous encounter gets them only from its set-up.
        SetEnemyStats(extra);
        extra->ResetShooter(extra->CachedSpawnPoint());
        extra->gameObject().SetActive(true);
        if (player) player->AddOtherOpposingShooter(extra);
    }
    // Runs after the loop because the pace depends on how many enemies are active and alive, which
    // is settled only once each extra has been switched on or off.
    SetMultipleEnemyShooterBalancing();
}

void GameManager::StartEnemyWalk(ShooterController& enemy) {
    if (!encounters_) return;
    // The follower is released from its old path before the new one is looked up. The path is
    // expected on the spawn point's own object; without one the enemy stays where it is with no
    // path attached. With a path but no follower, it is only placed at the start.
    PathFollower* follower = enemy.Follower();
    if (follower) {
        follower->Stop();
        follower->Detach();
    }
    Transform* spawn = enemy.CachedSpawnPoint();
    SplinePath* path = spawn ? spawn->gameObject().GetComponent<SplinePath>() : nullptr;
    if (!path) return;
    enemy.transform().SetPosition(path->GetPositionAtDistance(0.0f));
    if (follower) {
        follower->AttachToPath(path, 0.0f, true);
        follower->follow = true;
    }
}

void GameManager::PreloadOtherEnemyShooters() {
    EncounterController* ec = encounters_.Get();
    if (!ec || !IsMultipleEnemyStage()) return;
    // One is taken off for the main enemy, which lives in enemyShooter and not in this pool: a
    // maximum of 3 asks for 2 extras. The clamp matters because 0 - 1 cast to std::size_t would
    // ask for an enormous pool.
    const std::size_t wanted =
        static_cast<std::size_t>(std::max(ec->GetMaxPotentialEnemiesForEncounter() - 1, 0));
    std::vector<Ref<ShooterController>>& pool = otherEnemyShooters;
    AssetDatabase* assets = world().TryGet<AssetDatabase>();
    while (pool.size() < wanted) {
        GameObject* made = assets && enemyCharacterTemplate
                               ? assets->Instantiate(enemyCharacterTemplate)
                               : nullptr;
        ShooterController* shooter = made ? made->GetComponent<ShooterController>() : nullptr;
        if (!shooter) {
            // No template (or one without a shooter): the pool stays as it is rather
            // than trying again for ever.
            if (made) world().Destroy(made);
            break;
        }
        const std::size_t position = pool.size();
        // Stored health is matched by pool position, so a new extra takes the entry at the index
        // it is about to occupy. Positions beyond the stored data keep the health they were
        // created with.
        if (ShooterController* extra = shooter; extra && position < otherCurrentEnemyData.size()) {
            const OtherCurrentEnemyData& data = otherCurrentEnemyData[position];
            extra->SetSOHealthVariables(data.currentHealth, data.baseMaxHealth,
                                        data.currentHealthNormalized);
        }
        pool.emplace_back(shooter);
    }
    // Surplus extras are removed from the back, so the remaining ones keep the indexes that tie
    // them to their stored health and spawn points. An entry whose shooter is already gone is
    // simply popped.
    while (pool.size() > wanted) {
        if (ShooterController* last = pool.back().Get()) world().Destroy(&last->gameObject());
        pool.pop_back();
    }
}

void GameManager::SetMultipleEnemyShooterBalancing() {
    if (!encounters_) return;
    const std::vector<ShooterController*> enemies = GetActiveAndAliveEnemyShooters();
    if (enemies.empty()) return;
    const EncounterEnemyPace pace = MultipleEnemyPace(static_cast<int>(enemies.size()));
    for (ShooterController* e : enemies) {
        if (ShooterController* s = e) {
            s->SetShotWaitTimeMultiplier(pace.shotWaitTimeMultiplier);
            s->SetDamageMultiplier(pace.damageMultiplier);
        }
    }
}

// ---- The walk -----------------------------------------------------------------------------

void GameManager::OnMoveStart() {
    if (!encounters_) return;
    SetTransitionCamera(true);
    if (ShooterController* player = playerShooter.Get()) {
        player->LookAtOpponent(false, false, true);
        player->SetMoving(true);
    }
    // The flag is set by OnShopReached when the enemy is not walking, and it holds the enemies
    // back for one start only, since it is cleared right after. When they do take part, only those
    // with a path are set moving, but SetActive is called on all of them.
    if (!preventOpponentNextMovement) {
        std::vector<ShooterController*> enemies = ActiveExtras();
        if (ShooterController* enemy = enemyShooter.Get()) enemies.insert(enemies.begin(), enemy);
        for (ShooterController* e : enemies) {
            if (FollowerHasPath(e)) e->SetMoving(true);
            e->SetActive(false, false);
        }
    }
    preventOpponentNextMovement = false;
    // Each encounter pays its own reward.
    RewardData reward = endOfLevelReward.Value();
    // The reward is read, its amount set to 0 and the whole record written back, so its other
    // fields survive the reset.
    reward.amount.SetValue(0.0f);
    endOfLevelReward.SetValue(reward);
}

void GameManager::OnEncounterStart() {
    if (!encounters_) return;
    SetTransitionCamera(false);
    // With a power-up spinner for each encounter this is false and the popup is shown below.
    // Without the spinner it is true. The same value goes to the player and to every enemy, so
    // both sides start under the same rule.
    const bool fightOnArrival = !ABTestManager::PowerupsWithSpinnerPerEncounter;
    if (ShooterController* player = playerShooter.Get()) {
        player->SetMoving(false);
        player->LookAtOpponent(true, false, fightOnArrival);
    }
    std::vector<ShooterController*> enemies = ActiveExtras();
    if (ShooterController* enemy = enemyShooter.Get()) enemies.insert(enemies.begin(), enemy);
    for (ShooterController* e : enemies) {
        e->SetMoving(false);
        e->LookAtOpponent(true, true, fightOnArrival);
    }
    ShowMessage(isLevelBossBattle ? kBossBattleMessage : kShootMessage);
    if (ABTestManager::PowerupsWithSpinnerPerEncounter) ShowEncounterStartPopup(true);
    SetBossHealthStages();
}

void GameManager::SetBossHealthStages() {
    ShooterController* enemy = enemyShooter.Get();
    if (!encounters_ || !enemy) return;
    PathFollower* follower = enemy->Follower();
    if (ABTestManager::MultiStageBosses && IsBossEnemyStage() && follower && follower->hasPath()) {
        // OnEncounterStart calls this at each encounter, while the count below depends on how far
        // the boss has already walked. Keeping a count above 1 stops a later encounter from
        // recounting a shorter remainder.
        if (enemy->HealthStages() > 1) return;
        enemy->SetHealthStages(
            BossHealthStages(follower->path()->CountTriggersBeyond(follower->distance())));
        return;
    }
    // Enemies that don't meet the boss conditions are set back to a single stage, which also
    // clears a larger count left on the same shooter by an earlier boss.
    enemy->SetHealthStages(1);
}

void GameManager::OnStop(SplinePath* path) {
    if (!encounters_) return;
    ShooterController* player = playerShooter.Get();
    ShooterController* enemy = enemyShooter.Get();
    // The path tells who arrived: its first follower is taken as the walker, and the shooter on
    // that object is compared with the player and the main enemy. A null path skips the arrival
    // steps, but the checks after them still run.
    PathFollower* walker = path ? path->firstFollower() : nullptr;
    ShooterController* arrived =
        walker ? walker->gameObject().GetComponent<ShooterController>() : nullptr;
    if (arrived) {
        arrived->SetMoving(false);
        arrived->LookAtOpponent(true, false, false);
        if (arrived == enemyShooter.Get() && player && !player->Moving())
            player->LookAtOpponent(true, false, false);
        if (arrived == playerShooter.Get()) {
            playerMoved = true;
            if (enemy && !enemy->Moving()) enemy->LookAtOpponent(true, false, false);
        }
    }
    // The transition camera is left alone while the main enemy has full health. With a base
    // maximum of 100, a current health of 60 switches it off and 100 does not.
    if (enemy && static_cast<float>(enemy->CurrentHealth()) < enemy->BaseMaxHealth())
        SetTransitionCamera(false);
    const bool playerStill = player && !player->Moving();
    const bool enemyStill = enemy && !enemy->Moving();
    // The fight starts only when both stand still and the player has arrived since the last start.
    // If the player stops first, playerMoved becomes true but the enemy still moves, so nothing is
    // shown; the enemy's own stop then passes all three tests. Clearing playerMoved keeps a
    // further stop from showing the message again.
    if (playerStill && enemyStill && playerMoved) {
        ShowMessage(kShootMessage);
        player->LookAtOpponent(true, false, true);
        enemy->LookAtOpponent(true, true, true);
        playerMoved = false;
    }
}

// ---- The in-game shop -----------------------------------------------------------------------

void GameManager::OnShopReached() {
    if (!encounters_) return;
    EncounterShop* shop = currentShop_.Get();
    if (shop) shop->OpenShop();
    if (ShooterController* player = playerShooter.Get())
        player->LookAtShop(shop ? &shop->transform() : nullptr);
    ShooterController* enemy = enemyShooter.Get();
    PathFollower* follower = enemy ? enemy->Follower() : nullptr;
    // An enemy that is walking its path is turned by LookAtShop. Otherwise the flag is set, so the
    // OnMoveStart that LeaveInGameShop runs leaves the enemies where they are.
    if (follower && follower->hasPath() && follower->follow) {
        enemy->LookAtShop(nullptr);
    } else {
        preventOpponentNextMovement = true;
    }
    world().Get<EventBus>().Send("InGameShop", &gameObject());
}

void GameManager::LeaveInGameShop() {
    if (!encounters_) return;
    if (EncounterShop* shop = currentShop_.Get()) shop->LeaveShop();
    // Copied before OnMoveStart, which clears the flag; read afterwards it would always be false,
    // and an enemy meant to stay would be turned as well.
    const bool enemyStays = preventOpponentNextMovement;
    OnMoveStart();
    if (!enemyStays) {
        if (ShooterController* enemy = enemyShooter.Get())
            enemy->LookAtOpponent(false, false, true);
    }
}

}  // namespace duel
