// GameManager: dressing, arming and balancing the enemy shooters. The numbers come
// from the balancing rules (EnemyBalancing.h); this file feeds them the level, the
// switches and the player's upgrade curves, and applies the result.

#include <algorithm>

#include "game/data/ABTestManager.h"
#include "game/economy/Upgrade.h"
#include "game/flow/EnemyBalancing.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

namespace {

// Each public set-up function below starts with this check, so callers can pass the Get() of an
// unset reference, or a shooter that is switched off, and nothing happens.
bool Usable(const ShooterController* shooter) {
    return shooter != nullptr && shooter->gameObject().activeSelf();
}

// The price and value lambdas keep the raw upgrade pointer, not a copy of the curve, so the result
// must not outlive the asset. SetEnemyStats uses it up within one call.
EnemyBalancingUpgrade CurvesOf(const Upgrade* upgrade) {
    EnemyBalancingUpgrade out;
    if (!upgrade) {
        // Without an upgrade asset every level is free and worth nothing.
        out.price = [](int) { return 0.0f; };
        out.value = [](int) { return 0.0f; };
        out.maxLevel = 1;
        return out;
    }
    out.maxLevel = upgrade->MaxLevel();
    out.currentLevel = upgrade->CurrentLevel();
    out.price = [upgrade](int level) { return upgrade->CalculatePriceAtUpgradeLevel(level); };
    out.value = [upgrade](int level) { return upgrade->CalculateValueAtUpgradeLevel(level); };
    return out;
}

}  // namespace

// The level, switches and upgrade curves are read anew on each call, so a later call picks up what
// changed since the last one. It sets the stats without resetting the shooter; callers that need a
// reset do it themselves afterwards.
void GameManager::SetEnemyStats(ShooterController* shooter) {
    if (!Usable(shooter)) return;
    EnemyBalancingInput input;
    input.currentLevel = CurrentLevel();
    // Without level rules both counts go in as 0.
    input.dummyLevelCount = levelRules ? static_cast<int>(levelRules->dummyLevels.size()) : 0;
    input.levelsBetweenBossBattles = levelRules ? levelRules->levelsBetweenBossBattles : 0;
    input.dummyLevel = IsDummyLevel(CurrentLevel());
    // Unlike the level, this is a stored flag. OnGameLoaded and OnMoveToNextEncounter must refresh
    // it before they reach this function, or the enemy is balanced for the previous stage.
    input.bossBattle = isLevelBossBattle;
    input.adjustedBalancing = ABTestManager::AdjustedBalancing;
    input.adjustedBalancingV2 = ABTestManager::AdjustedBalancingV2;
    input.adjustedBalancingV3 = ABTestManager::AdjustedBalancingV3;
    input.improvedBosses = ABTestManager::ImprovedBosses;
    input.health = CurvesOf(healthUpgrade);
    input.power = CurvesOf(powerUpgrade);
    input.randomRange = [this](float min, float max) { return world().random().Range(min, max); };
    const EnemyBalancingResult result = BalanceEnemy(input);
    shooter->SetStats(result.maxHealth, result.baseDamage);
}

void GameManager::SetRandomEnemyWeapon(ShooterController* shooter) {
    if (!Usable(shooter) || shooter->IsDummy()) return;
    // The check comes before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (factionIndex < 0 || factionIndex >= static_cast<int>(factionData.size())) return;
    const FactionData* faction = factionData[static_cast<std::size_t>(factionIndex)];
    if (!faction || faction->weapons.empty()) return;
    // The pick is used as an index unchecked, which relies on Range leaving out its upper bound
    // for ints: three weapons give 0, 1 or 2.
    const int pick = world().random().Range(0, static_cast<int>(faction->weapons.size()));
    const WeaponAsset* weapon = faction->weapons[static_cast<std::size_t>(pick)];
    if (!weapon) return;
    // Each enemy carries a fresh copy of the weapon asset; the previous copy lives
    // until the new one is in its hand.
    auto copy = std::make_unique<WeaponAsset>(*weapon);
    // Taken before the moves below empty `copy`. Moving a unique_ptr leaves the asset where it is,
    // so the pointer stays good even if the vector reallocates.
    const WeaponAsset* carried = copy.get();
    const ObjectId owner = shooter->gameObject().id();
    // Declared outside the branch so that the old copy is freed at the end of the function; inside
    // it, the copy would go before SetWeapon has replaced it.
    std::unique_ptr<WeaponAsset> previous;
    auto it = std::find_if(enemyWeaponCopies_.begin(), enemyWeaponCopies_.end(),
                           [&](const auto& entry) { return entry.first == owner; });
    if (it != enemyWeaponCopies_.end()) {
        previous = std::move(it->second);
        it->second = std::move(copy);
    } else {
        enemyWeaponCopies_.emplace_back(owner, std::move(copy));
    }
    shooter->SetWeapon(carried, std::nullopt, Color::White(), false);
}

void GameManager::SetRandomEnemyShooterSkin(ShooterController* shooter) {
    SetRandomEnemyShooterSkin(shooter, currentEnemy);
}

// Besides dressing the shooter it writes the drawn character to `character`, the caller's record
// for that shooter. When nothing can be drawn, both the record and the skin stay as they were.
void GameManager::SetRandomEnemyShooterSkin(ShooterController* shooter,
                                            SharedRef<CharacterData>& character) {
    if (!Usable(shooter)) return;
    if (factionIndex < 0 || factionIndex >= static_cast<int>(factionData.size())) return;
    const FactionData* faction = factionData[static_cast<std::size_t>(factionIndex)];
    if (!faction) return;
    const CharacterData* drawn = nullptr;
    // Bosses are drawn without the repeat check and leave enemySkinIndex alone, so the last
    // regular index survives a boss fight.
    if (isLevelBossBattle) {
        if (faction->bosses.empty()) return;
        drawn = faction->bosses[static_cast<std::size_t>(
            world().random().Range(0, static_cast<int>(faction->bosses.size())))];
    } else {
        const int count = static_cast<int>(faction->regularEnemies.size());
        if (count == 0) return;
        int i = world().random().Range(0, count);
        // Two draws in a row differ (with one character, index 0 again).
        if (i == enemySkinIndex) i = (i == count - 1) ? 0 : i + 1;
        // One index serves all the shooters, so two enemies dressed one after the other differ
        // too. With four characters, drawing 1 after 1 gives 2, and 3 after 3 wraps to 0.
        enemySkinIndex = i;
        drawn = faction->regularEnemies[static_cast<std::size_t>(i)];
    }
    if (!drawn) return;
    character.SetValue(*drawn);
    shooter->SetSkin(drawn);
    shooter->SetHeadwear(drawn->headwear, true);
    if (ABTestManager::BossesWithPowerupAbilities) shooter->SetCurrentPowerup(drawn->powerup);
}

// The main enemy's character goes to currentEnemy, whose bounty OnEndOfFight pays out; the
// character of another enemy goes to the entry at the same position in otherCurrentEnemyData.
// Beyond the end of that list the skin step is skipped, but stats, reset and walk still follow.
void GameManager::InitializeEnemyShooter(ShooterController* shooter) {
    if (!Usable(shooter)) return;
    SetRandomEnemyWeapon(shooter);
    if (shooter == enemyShooter.Get()) {
        SetRandomEnemyShooterSkin(shooter, currentEnemy);
    } else {
        for (std::size_t p = 0; p < otherEnemyShooters.size(); ++p) {
            if (otherEnemyShooters[p].Get() != shooter) continue;
            if (p < otherCurrentEnemyData.size())
                SetRandomEnemyShooterSkin(shooter, otherCurrentEnemyData[p].characterData);
            break;
        }
    }
    SetEnemyStats(shooter);
    shooter->ResetShooter(shooter->CachedSpawnPoint());
    // The walk comes last, once the shooter is armed, balanced and reset to its spawn point.
    StartEnemyWalk(*shooter);
}

}  // namespace duel
