/*
 * Checks that a currency account keeps whole numbers in a float balance that lives outside it, in
 * a shared var. The fixture ties an account to such a var and counts its notifications, so a test
 * can set the balance directly, act through the account and compare both the stored value and the
 * number of writes. The last test backs the var with a prefs store and opens that store again to
 * see that the balance outlives the objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/economy/CurrencyAccount.h"
#include "platform/base/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/shared/SharedVar.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// An account on a shared coin balance, counting the balance's notifications.
class Account : public ::testing::Test {
  protected:
    // The listener hears the balance itself, so a direct balance_.SetValue counts just like a
    // write through the account.
    Account() {
        account_.currencyType = &coins_;
        account_.balance = SharedRef<float>(balance_);
        listener_ = account_.AddListener([this] { ++notified_; });
    }
    Currency coins_{"Coins", "sprites/coin", 1.f};
    // Declared before account_, which refers to it, so that it is destroyed after the account.
    SharedVar<float> balance_{"Coins", 0.f};
    CurrencyAccount account_;
    Connection listener_;
    int notified_ = 0;
};

TEST_F(Account, DepositsAndWithdrawalsStoreRoundedWholeNumbers) {
    // A withdrawal is allowed by its rounded amount, but the exact amount is subtracted and the
    // result rounded. So 10.5 is compared as 10, yet 11 - 10.5 leaves 0.5, stored as 0, not 1.
    const struct {
        const char* what;
        float start;
        bool deposit;  // else withdraw
        float amount;
        bool succeeds;
        float after;
    } cases[] = {
        {"a negative deposit adds its magnitude", 10, true, -5, true, 15},
        {"deposit rounds half to even (down)", 10, true, 2.5f, true, 12},
        {"deposit rounds half to even (up)", 10, true, 3.5f, true, 14},
        {"deposit of a fraction", 10, true, 0.4f, true, 10},
        {"withdraw everything", 10, false, 10, true, 0},
        {"10.4 rounds to 10: paid", 10, false, 10.4f, true, 0},
        {"10.6 rounds to 11: refused", 10, false, 10.6f, false, 10},
        {"10.5 rounds to 10: paid, 0 left", 10, false, 10.5f, true, 0},
        {"a negative withdrawal takes its magnitude", 10, false, -3, true, 7},
        {"11 - 10.5 = 0.5 rounds to 0", 11, false, 10.5f, true, 0},
        {"13 - 10.5 = 2.5 rounds to 2", 13, false, 10.5f, true, 2},
        {"nothing to pay on 0", 0, false, 0.4f, true, 0},
        {"NaN deposit refused", 10, true, std::nanf(""), true, 10},
        {"infinite deposit refused", 10, true, std::numeric_limits<float>::infinity(), true, 10},
        {"NaN withdrawal refused", 10, false, std::nanf(""), false, 10},
        {"infinite withdrawal refused", 10, false, std::numeric_limits<float>::infinity(), false,
         10},
    };
    LogCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        balance_.SetValue(c.start);
        // Deposit reports no result, so succeeds is read for withdrawals only; a refused deposit
        // shows in the unchanged balance.
        if (c.deposit) {
            account_.Deposit(c.amount);
        } else {
            EXPECT_EQ(account_.Withdraw(c.amount), c.succeeds);
        }
        EXPECT_EQ(account_.Balance(), c.after);
        // EXPECT_EQ takes -0 and 0 as equal, hence the sign check: 10 - 10.5 = -0.5 would round to
        // -0.
        EXPECT_FALSE(std::signbit(account_.Balance())) << "no -0 is stored";
    }
}

TEST_F(Account, SetBalanceRoundsHalvesToEven) {
    // Unlike amounts, a balance that is set keeps its sign.
    const std::pair<float, float> cases[] = {{2.5f, 2},  {3.5f, 4},  {-2.5f, -2},
                                             {-0.4f, 0}, {7.49f, 7}, {1e9f, 1e9f}};
    for (const auto& [set, stored] : cases) {
        SCOPED_TRACE(set);
        account_.SetBalance(set);
        EXPECT_EQ(account_.Balance(), stored);
    }
}

TEST_F(Account, TestWithdrawalComparesWithTheRoundedMagnitude) {
    balance_.SetValue(10);
    EXPECT_TRUE(account_.TestWithdrawal(10.5f));
    EXPECT_TRUE(account_.TestWithdrawal(-10.4f));
    EXPECT_FALSE(account_.TestWithdrawal(10.6f));
    EXPECT_FALSE(account_.TestWithdrawal(11.5f));
    // The one notification comes from the SetValue above.
    EXPECT_EQ(notified_, 1) << "testing writes nothing";
}

TEST_F(Account, EveryWriteNotifiesARefusalDoesNot) {
    balance_.SetValue(10);
    notified_ = 0;
    account_.Deposit(0);  // unchanged, still a write
    EXPECT_FALSE(account_.Withdraw(11));
    EXPECT_TRUE(account_.Withdraw(1));
    // The balance is already 9 here, so this is a second write that changes nothing and still
    // notifies.
    account_.SetBalance(9);
    EXPECT_EQ(notified_, 3);

    account_.RemoveListener(listener_);
    account_.Deposit(1);
    EXPECT_EQ(notified_, 3);
}

TEST(AccountPersistence, BalanceSurvivesReopeningTheStore) {
    test::TempDir dir;
    {
        PrefsStore store(dir.path());
        SharedVar<float> coins("Coins", 0.f);
        ASSERT_TRUE(coins.MakePersistent(store, "coins", 50.f));
        CurrencyAccount account;
        account.balance = SharedRef<float>(coins);
        EXPECT_EQ(account.Balance(), 50.f) << "a fresh install starts at the default";
        account.Deposit(25.5f);  // 75.5 rounds to 76
        EXPECT_TRUE(account.Withdraw(6));
    }
    // The first store and var are gone, so 70 (76 - 6) can only come from the directory. The
    // default of 50 is passed again and must not replace the saved value.
    PrefsStore reopened(dir.path());
    SharedVar<float> coins("Coins", 0.f);
    ASSERT_TRUE(coins.MakePersistent(reopened, "coins", 50.f));
    EXPECT_EQ(coins.Value(), 70.f);
}

}  // namespace
}  // namespace duel
