#pragma once
// CurrencyAccountView: marks where an account's money shows on screen (the coin
// counter), for effects that fly coins to it.

#include "game/economy/CurrencyAccount.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace duel {

class CurrencyAccountView : public Component {
  public:
    const duel::CurrencyAccount* currencyAccount = nullptr;
    Ref<Transform> iconTransform;  // the on-screen currency icon (optional)

    const duel::CurrencyAccount* CurrencyAccount() const { return currencyAccount; }
    // `iconTransform` when set (and alive), otherwise this view's own transform.
    Transform& IconTransform() const;
    // The account's currency icon; empty without an account or currency.
    Picture CurrencyIcon() const;
    // The account's balance; 0 without an account.
    float Balance() const;
    const Currency* CurrencyType() const;
};

}  // namespace duel
