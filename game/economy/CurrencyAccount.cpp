/*
 * The account's operations on the balance it shares with the screens. Writes go through Store,
 * which rounds before it notifies. Deposit and SetBalance turn away non-finite input in Finite,
 * while Withdraw leaves that to TestWithdrawal.
 */
#include "game/economy/CurrencyAccount.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"

namespace duel {
namespace {

bool Finite(float amount, const char* operation) {
    if (std::isfinite(amount)) return true;
    log::Warning("Currency account: {} of {} refused, the balance stays as it is", operation,
                 amount);
    return false;
}

}  // namespace

float CurrencyAccount::AsStored(float value) {
    // + 0.f turns a -0 (10 - 10.4 rounds to -0) into 0, so the saved balance reads 0.
    return RoundHalfEven(value) + 0.f;
}

void CurrencyAccount::Store(float value) const {
    balance.SetValue(AsStored(value));
}

void CurrencyAccount::Deposit(float addAmount) const {
    if (!Finite(addAmount, "a deposit")) return;
    Store(Balance() + std::fabs(addAmount));
}

bool CurrencyAccount::TestWithdrawal(float removeAmount) const {
    return Balance() >= RoundHalfEven(std::fabs(removeAmount));  // NaN compares false: refused
}

bool CurrencyAccount::Withdraw(float removeAmount) const {
    if (!TestWithdrawal(removeAmount)) return false;
    // Takes off the unrounded amount and lets Store round the result. Halves agree with the test:
    // 10.5 rounds to 10, which a balance of 10 covers, and 10 - 10.5 = -0.5 is stored as 0.
    Store(Balance() - std::fabs(removeAmount));
    return true;
}

void CurrencyAccount::SetBalance(float newBalance) const {
    if (!Finite(newBalance, "setting a balance")) return;
    Store(newBalance);
}

}  // namespace duel
