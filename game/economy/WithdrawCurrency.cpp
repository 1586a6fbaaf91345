/*
 * Attempts one withdrawal per call and fires one of two events, treating a missing account as a
 * failure.
 */
#include "game/economy/WithdrawCurrency.h"

namespace duel {

void WithdrawCurrency::AttemptWithdrawal() {
    if (currency && currency->Withdraw(withdrawalAmount.Value())) {
        withdrawalSuccess.Invoke();
    } else {
        withdrawalFailed.Invoke();
    }
}

}  // namespace duel
