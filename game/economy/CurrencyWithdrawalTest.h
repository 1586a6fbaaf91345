#pragma once
// CurrencyWithdrawalTest: tells the screen whether an account could pay an amount
// (a buy button greyed out or not), and tells it again whenever that flips.
//
// DoCheck stores TestWithdrawal(withdrawalAmount) in CheckPassed and, when the
// result differs from the one stored before, invokes `onCheckPassed` (result true)
// or `onCheckFailed` (false). While enabled, every write of the balance or of the
// amount checks again. Enabling checks and then always invokes the event for the
// current result once more: so enabling invokes it once when the result is what
// CheckPassed already held, and twice when it flipped (CheckPassed starts false).
// Without an account the check fails.

#include "game/economy/CurrencyAccount.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class CurrencyWithdrawalTest : public Component {
  public:
    const CurrencyAccount* currency = nullptr;
    SharedRef<float> withdrawalAmount;
    EditorEvent onCheckPassed;
    EditorEvent onCheckFailed;

    bool CheckPassed() const { return checkPassed_; }
    void DoCheck();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void NotifyCheckPassed();

    bool checkPassed_ = false;
    Connection balanceListener_;
    Connection amountListener_;
};

}  // namespace duel
