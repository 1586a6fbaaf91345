#pragma once
// FlowShooterLink: the shooter as the level controller and the encounters drive it.
//
// The level flow (game/flow) sits below combat and speaks to shooters through the
// EncounterShooter interface; this component, placed beside a ShooterController,
// answers that interface by forwarding to it. The level controller's shooter fields
// in data name the shooter's object; the loader finds this component there.

#include "game/flow/EncounterShooter.h"
#include "platform/core/Ref.h"

namespace duel {

class ShooterController;
class TypeRegistry;

class FlowShooterLink : public EncounterShooter {
public:
    // The shooter on this object (found when first needed).
    ShooterController* shooter() const;
    // The shooter behind a flow-side handle (null for anything else).
    static ShooterController* ShooterOf(GameManagerShooter* flowShooter);

    void SetActive(bool value, bool shoot) override;
    void ResetShooter(Transform* spawn) override;
    void ResetHealth() override;
    void Revive(float health) override;
    void ResetArmSwing() override;
    void ResetAnimator(bool rebind) override;
    void SetStats(float maxHealth, float baseDamage) override;
    void SetMoving(bool value) override;
    void LookAtOpponent(bool look, bool shoot, bool setActive) override;
    void LookAtOpponentInstant(bool look, bool shoot) override;
    void DoDance(float delay) override;
    int CurrentHealth() const override;
    void SetCurrentPowerup(const PowerupAsset* asset) override;
    bool IsDummy() const override;
    void SetIsDummy(bool value) override;
    void SetWeapon(const WeaponAsset* newWeapon, std::optional<ShaderKind> replacementShader, Color toonyColor,
                   bool flash) override;
    void SetSkin(const CharacterData* character) override;
    void SetHeadwear(const HeadwearAsset* newHeadwear, bool matchMaterial) override;
    Transform* CachedSpawnPoint() const override;

    bool Moving() const override;
    void LookAtShop(Transform* shop) override;
    int HealthStages() const override;
    void SetHealthStages(int stages) override;
    float BaseMaxHealth() const override;
    void SetOpposingShooter(GameManagerShooter* opponent) override;
    void ClearOtherOpposingShooters() override;
    void AddOtherOpposingShooter(GameManagerShooter* opponent) override;
    void SetCachedSpawnPoint(Transform* spawn) override;
    PathFollower* Follower() const override;
    void SetShotWaitTimeMultiplier(float value) override;
    void SetDamageMultiplier(float value) override;
    void SetSOHealthVariables(SharedRef<float> currentHealth, SharedRef<float> baseMaxHealth,
                              SharedRef<float> currentHealthNormalized) override;

private:
    mutable Ref<ShooterController> shooter_;
};

void RegisterFlowShooterLinkTypes(TypeRegistry& registry);

}  // namespace duel
