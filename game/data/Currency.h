#pragma once
// Currency: a kind of money (coins, gems), a data asset.

#include <string>

#include "game/reactive/IImageTarget.h"

namespace duel {

struct Currency {
    std::string currencyName;
    Picture currencyIcon;     // shown next to amounts
    float valueWeight = 0.f;  // a relative worth; kept for the data, read by nothing in the game

    const std::string& CurrencyName() const { return currencyName; }
    const Picture& CurrencyIcon() const { return currencyIcon; }
    float ValueWeight() const { return valueWeight; }
};

}  // namespace duel
