/*
 * Puts one view in a shared list on enable and takes it out on disable; without a list nothing
 * happens.
 */
#include "game/economy/CurrencyAccountViewAdder.h"

namespace duel {

void CurrencyAccountViewAdder::OnEnable() {
    if (runtimeCollection) runtimeCollection->Add(currencyAccountView);
}

void CurrencyAccountViewAdder::OnDisable() {
    if (runtimeCollection) runtimeCollection->Remove(currencyAccountView);
}

void CurrencyAccountViewAdder::OnDestroy() {
    // The Contains test skips the removal when the view is no longer listed.
    if (runtimeCollection && runtimeCollection->Contains(currencyAccountView)) {
        runtimeCollection->Remove(currencyAccountView);
    }
}

}  // namespace duel
