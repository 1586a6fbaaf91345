#pragma once
// CurrencyAccount: a data asset pairing a currency with a balance kept in a shared
// float value, so that every screen reading the balance follows it and a
// persistent shared value keeps it across restarts. The account stores nothing of
// its own.
//
// Every value the account writes is a whole number: the result is rounded to the
// nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4), and
// amounts count by their magnitude (a deposit of -5 adds 5). A withdrawal is
// allowed when the balance covers the amount rounded the same way, so a balance of
// 10 pays 10.4 (leaving 0) but not 10.6. Writes notify the shared value's listeners,
// even when the balance is unchanged.
//
// Amounts that are not finite (NaN, infinities) are refused with a warning and
// change nothing: one bad amount must not wipe a saved balance.
//
// Assets are held as `const CurrencyAccount*`; the balance is the account's one
// piece of run-time state, so it is `mutable` and the operations are const.

#include <functional>

#include "game/data/Currency.h"
#include "platform/base/Signal.h"
#include "platform/shared/SharedRef.h"

namespace duel {

struct CurrencyAccount {
    const Currency* currencyType = nullptr;
    mutable SharedRef<float> balance;  // points at the shared balance value

    const Currency* CurrencyType() const { return currencyType; }
    float Balance() const { return balance.Value(); }

    // Balance := Balance + |addAmount|.
    void Deposit(float addAmount) const;
    // True when Balance >= |removeAmount| rounded.
    bool TestWithdrawal(float removeAmount) const;
    // Balance := Balance - |removeAmount| when TestWithdrawal allows it; false (and
    // nothing changed) otherwise.
    bool Withdraw(float removeAmount) const;
    // Balance := newBalance (rounded). For the debug commands.
    void SetBalance(float newBalance) const;
    // `value` as a balance is stored: a whole number, rounded half to even, never -0.
    static float AsStored(float value);

    // `action` runs after every write of the balance, until the connection ends.
    // A balance that holds a constant (no shared value) has no listeners.
    [[nodiscard]] Connection AddListener(std::function<void()> action) const {
        return balance.OnChangedAny(std::move(action));
    }
    void RemoveListener(Connection& connection) const { connection.Disconnect(); }

  private:
    void Store(float value) const;
};

}  // namespace duel
