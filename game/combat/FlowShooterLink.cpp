/*
 * Passes the level flow's calls on to the ShooterController on the same object, which shooter()
 * looks up on first use and caches. Commands do nothing without a shooter, while queries answer
 * with a fallback such as 0, false or null. Calls that name another shooter receive a flow-side
 * handle, which ShooterOf first turns back into the ShooterController behind it.
 */
#include "game/combat/FlowShooterLink.h"

#include "game/combat/ShooterController.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/path/PathFollower.h"

namespace duel {

// Only a successful lookup is cached: while none is found the reference stays empty, so the next
// call searches again and a shooter added later is picked up. The cache is mutable because const
// queries use it too.
ShooterController* FlowShooterLink::shooter() const {
    if (!shooter_) shooter_ = gameObject().GetComponent<ShooterController>();
    return shooter_.Get();
}

// dynamic_cast gives null for a null handle and for another kind of GameManagerShooter, so both
// end as null here, as does a link without a shooter beside it.
ShooterController* FlowShooterLink::ShooterOf(GameManagerShooter* flowShooter) {
    auto* link = dynamic_cast<FlowShooterLink*>(flowShooter);
    return link ? link->shooter() : nullptr;
}

// Every call is a silent skip without a shooter beside the link, as the game's
// optional parts are.
#define DUEL_WITH_SHOOTER(call) \
    if (ShooterController* s = shooter()) s->call

void FlowShooterLink::SetActive(bool value, bool shoot) { DUEL_WITH_SHOOTER(SetActive(value, shoot)); }
void FlowShooterLink::ResetShooter(Transform* spawn) { DUEL_WITH_SHOOTER(ResetShooter(spawn)); }
void FlowShooterLink::ResetHealth() { DUEL_WITH_SHOOTER(ResetHealth()); }
void FlowShooterLink::Revive(float health) { DUEL_WITH_SHOOTER(Revive(health)); }
void FlowShooterLink::ResetArmSwing() { DUEL_WITH_SHOOTER(ResetArmSwing()); }
void FlowShooterLink::ResetAnimator(bool rebind) { DUEL_WITH_SHOOTER(ResetAnimator(rebind)); }
void FlowShooterLink::SetStats(float maxHealth, float baseDamage) { DUEL_WITH_SHOOTER(SetStats(maxHealth, baseDamage)); }
void FlowShooterLink::SetMoving(bool value) { DUEL_WITH_SHOOTER(SetMoving(value)); }
void FlowShooterLink::LookAtOpponent(bool look, bool shoot, bool setActive) {
    DUEL_WITH_SHOOTER(LookAtOpponent(look, shoot, setActive));
}
void FlowShooterLink::LookAtOpponentInstant(bool look, bool shoot) { DUEL_WITH_SHOOTER(LookAtOpponentInstant(look, shoot)); }
void FlowShooterLink::DoDance(float delay) { DUEL_WITH_SHOOTER(DoDance(delay)); }
int FlowShooterLink::CurrentHealth() const { return shooter() ? shooter()->CurrentHealth() : 0; }
void FlowShooterLink::SetCurrentPowerup(const PowerupAsset* asset) { DUEL_WITH_SHOOTER(SetCurrentPowerup(asset)); }
bool FlowShooterLink::IsDummy() const { return shooter() && shooter()->IsDummy(); }
void FlowShooterLink::SetIsDummy(bool value) { DUEL_WITH_SHOOTER(SetIsDummy(value)); }
void FlowShooterLink::SetWeapon(const WeaponAsset* newWeapon, std::optional<ShaderKind> replacementShader,
                                Color toonyColor, bool flash) {
    DUEL_WITH_SHOOTER(SetWeapon(newWeapon, replacementShader, toonyColor, flash));
}
void FlowShooterLink::SetSkin(const CharacterData* character) { DUEL_WITH_SHOOTER(SetSkin(character)); }
void FlowShooterLink::SetHeadwear(const HeadwearAsset* newHeadwear, bool matchMaterial) {
    DUEL_WITH_SHOOTER(SetHeadwear(newHeadwear, matchMaterial));
}
Transform* FlowShooterLink::CachedSpawnPoint() const { return shooter() ? shooter()->CachedSpawnPoint() : nullptr; }

bool FlowShooterLink::Moving() const { return shooter() && shooter()->Moving(); }
void FlowShooterLink::LookAtShop(Transform* shop) { DUEL_WITH_SHOOTER(LookAtShop(shop)); }
// The fallback is 1 here, unlike the 0 of the health queries.
int FlowShooterLink::HealthStages() const { return shooter() ? shooter()->HealthStages() : 1; }
void FlowShooterLink::SetHealthStages(int stages) { DUEL_WITH_SHOOTER(SetHealthStages(stages)); }
float FlowShooterLink::BaseMaxHealth() const { return shooter() ? shooter()->BaseMaxHealth() : 0.f; }
// An opponent that resolves to no ShooterController is still forwarded, as null;
// AddOtherOpposingShooter skips such a one instead.
void FlowShooterLink::SetOpposingShooter(GameManagerShooter* opponent) { DUEL_WITH_SHOOTER(SetOpposingShooter(ShooterOf(opponent))); }
void FlowShooterLink::ClearOtherOpposingShooters() {
    if (ShooterController* s = shooter()) s->OtherOpposingShooters().clear();
}
// Appends without checking for duplicates, so the same opponent added twice is listed twice; call
// ClearOtherOpposingShooters first to build a fresh list.
void FlowShooterLink::AddOtherOpposingShooter(GameManagerShooter* opponent) {
    ShooterController* s = shooter();
    ShooterController* other = ShooterOf(opponent);
    if (s && other) s->OtherOpposingShooters().push_back(other);
}
void FlowShooterLink::SetCachedSpawnPoint(Transform* spawn) { DUEL_WITH_SHOOTER(SetCachedSpawnPoint(spawn)); }
// Null both without a shooter and when its pathFollower is unset, so callers must check.
PathFollower* FlowShooterLink::Follower() const { return shooter() ? shooter()->pathFollower.Get() : nullptr; }
// The value replaces the previous multiplier and does not compound: 0.5 followed by 2 leaves 2.
void FlowShooterLink::SetShotWaitTimeMultiplier(float value) {
    if (ShooterController* s = shooter()) s->ShotWaitTimeMultiplier = value;
}
void FlowShooterLink::SetDamageMultiplier(float value) {
    if (ShooterController* s = shooter()) s->DamageMultiplier = value;
}
void FlowShooterLink::SetSOHealthVariables(SharedRef<float> currentHealth, SharedRef<float> baseMaxHealth,
                                           SharedRef<float> currentHealthNormalized) {
    DUEL_WITH_SHOOTER(SetSOHealthVariables(std::move(currentHealth), std::move(baseMaxHealth),
                                          std::move(currentHealthNormalized)));
}

#undef DUEL_WITH_SHOOTER

// No fields are declared, since shooter_ is found at run time and not read from data.
void RegisterFlowShooterLinkTypes(TypeRegistry& registry) {
    // Data names the shooter's object; the level controller's shooter fields find the
    // link there as a GameManagerShooter (it derives from it), so no base is declared.
    registry.Component<FlowShooterLink>("FlowShooterLink");
}

}  // namespace duel
