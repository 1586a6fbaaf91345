/*
 * Listens to the balance and the amount while enabled, and turns their changes into a passed or
 * failed event when the stored result flips.
 */
#include "game/economy/CurrencyWithdrawalTest.h"

namespace duel {

void CurrencyWithdrawalTest::OnEnable() {
    if (currency) balanceListener_ = currency->AddListener([this] { DoCheck(); });
    amountListener_ = withdrawalAmount.OnChangedAny([this] { DoCheck(); });
    DoCheck();
    NotifyCheckPassed();
}

void CurrencyWithdrawalTest::OnDisable() {
    balanceListener_.Disconnect();
    amountListener_.Disconnect();
}

void CurrencyWithdrawalTest::DoCheck() {
    // A null account short-circuits to false, so TestWithdrawal is not called on it.
    const bool passed = currency && currency->TestWithdrawal(withdrawalAmount.Value());
    const bool changed = passed != checkPassed_;
    // Stored before notifying, because NotifyCheckPassed picks the event from this field.
    checkPassed_ = passed;
    if (changed) NotifyCheckPassed();
}

void CurrencyWithdrawalTest::NotifyCheckPassed() {
    if (checkPassed_)
        onCheckPassed.Invoke();
    else
        onCheckFailed.Invoke();
}

}  // namespace duel
