/*
 * Answers queries about an optional account, falling back to a zero balance, a null currency, an
 * empty picture or the component's own transform.
 */
#include "game/economy/CurrencyAccountView.h"

namespace duel {

Transform& CurrencyAccountView::IconTransform() const {
    if (Transform* icon = iconTransform.Get()) return *icon;
    return transform();
}

Picture CurrencyAccountView::CurrencyIcon() const {
    // CurrencyType() is null without an account too, so one test covers both.
    const Currency* currency = CurrencyType();
    return currency ? currency->CurrencyIcon() : Picture{};
}

float CurrencyAccountView::Balance() const {
    return currencyAccount ? currencyAccount->Balance() : 0.f;
}

const Currency* CurrencyAccountView::CurrencyType() const {
    return currencyAccount ? currencyAccount->CurrencyType() : nullptr;
}

}  // namespace duel
