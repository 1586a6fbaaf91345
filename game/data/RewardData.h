#pragma once
// RewardData: a reward, a currency and an amount. Held inside shared reward values
// (the end-of-level reward) and in data (a character's bounty).
//
// The amount is a SharedRef: a constant, or a shared float that other components
// read and write (the level-end screen multiplies and pays the amount behind the
// end-of-level reward). A RewardData copied out of a shared value still shares
// that float.

#include "game/data/Currency.h"
#include "platform/shared/SharedRef.h"

namespace duel {

struct RewardData {
    const Currency* currencyType = nullptr;
    SharedRef<float> amount{10.f};

    const Currency* CurrencyType() const { return currencyType; }
    float Amount() const { return amount.Value(); }
    void SetAmount(float value) { amount.SetValue(value); }

    // Copies `other`'s currency and amount into this record; the amount is written
    // through this record's own reference (into its shared float, when it holds one).
    void Set(const RewardData& other) {
        currencyType = other.currencyType;
        amount.SetValue(other.Amount());
    }
};

}  // namespace duel
