#pragma once
// WithdrawCurrency: pays an amount out of an account when an editor-wired event
// calls AttemptWithdrawal, and reports whether the balance covered it.

#include "game/economy/CurrencyAccount.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class WithdrawCurrency : public Component {
  public:
    const CurrencyAccount* currency = nullptr;
    SharedRef<float> withdrawalAmount;
    EditorEvent withdrawalFailed;
    EditorEvent withdrawalSuccess;

    // Withdraws the current `withdrawalAmount`; `withdrawalSuccess` or
    // `withdrawalFailed` follows. Without an account it fails.
    void AttemptWithdrawal();
};

}  // namespace duel
