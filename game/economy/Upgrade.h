#pragma once
// Upgrade: an upgrade the player buys level by level (health, power), a data asset.
//
// Its value and its price at a level follow two curves between a base (level 1)
// and a maximum (`maxLevel` and above), see UpgradeFormula.h. The current level,
// value and price live in shared values so that other components read them; a
// persistent level survives a restart. CurrentPrice is the price of the next
// level, which is the price computed for the current one.
//
// The asset writes its three shared values only in UpdateValues and DoUpgrade.
// Assets are held as `const Upgrade*`; the three references are its run-time
// state, hence `mutable` and const operations. OnEnable is called when the asset
// is loaded (enabled): it recomputes value and price from the level.

#include <cstdint>
#include <string>

#include "game/reactive/IImageTarget.h"
#include "game/reactive/LocalizedString.h"
#include "platform/math/AnimationCurve.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class Localization;

struct Upgrade {
    LocalizedString upgradeName;
    LocalizedString description;
    Picture icon;
    std::int32_t maxLevel = 999;
    float baseValue = 0.f;
    float maxValue = 0.f;
    AnimationCurve valueIncrementCurve;
    float basePrice = 0.f;
    float maxPrice = 0.f;
    AnimationCurve priceIncrementCurve;
    mutable SharedRef<std::int32_t> currentUpgradeLevel{1};
    mutable SharedRef<float> currentUpgradeValue{0.f};
    mutable SharedRef<float> currentUpgradePrice{0.f};

    // The name and description in `localization`'s current language (the terms
    // themselves without one).
    std::string Name(const Localization* localization) const {
        return upgradeName.Get(localization);
    }
    std::string Description(const Localization* localization) const {
        return description.Get(localization);
    }
    const Picture& Icon() const { return icon; }
    std::int32_t MaxLevel() const { return maxLevel; }

    std::int32_t CurrentLevel() const { return currentUpgradeLevel.Value(); }
    float CurrentValue() const { return currentUpgradeValue.Value(); }
    float CurrentPrice() const { return currentUpgradePrice.Value(); }

    float CalculateValueAtUpgradeLevel(std::int32_t level) const;
    float CalculatePriceAtUpgradeLevel(std::int32_t level) const;

    // CurrentValue and CurrentPrice := their values at CurrentLevel.
    void UpdateValues() const;
    // CurrentLevel + 1, then UpdateValues. No upper limit (the level stops only at
    // the integer range's end); past maxLevel value and price stay at their maximum.
    void DoUpgrade() const;

    void OnEnable() const { UpdateValues(); }
};

}  // namespace duel
