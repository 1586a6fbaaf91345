/*
 * Runs the components that put a currency account into a scene: deposit, withdrawal, affordability
 * check and account view. The fixture holds a shared balance of 10, an account on it and a world
 * in which each test builds its objects. Component events and callbacks append names to one log,
 * so a test can check both which outcomes came and in what order. Components are given their
 * account and amounts by hand before they are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/CurrencyAccountViewAdder.h"
#include "game/economy/CurrencyWithdrawalTest.h"
#include "game/economy/DepositCurrency.h"
#include "game/economy/WithdrawCurrency.h"
#include "platform/core/World.h"
#include "platform/shared/SharedVar.h"

namespace duel {
namespace {

// A scene with a coin account; `log` records the outcomes the components report.
class CurrencyComponents : public ::testing::Test {
  protected:
    CurrencyComponents() { account_.balance = SharedRef<float>(balance_); }

    // Records each invocation of `event` as `name`, for as long as the fixture.
    void Record(EditorEvent& event, std::string name) {
        // `name` is captured by value because the listener runs long after `Record` has returned.
        connections_.push_back(event.AddListener([this, name] { log_.push_back(name); }));
    }

    SharedVar<float> balance_{"Coins", 10.f};
    CurrencyAccount account_;
    std::vector<std::string> log_;
    std::vector<Connection> connections_;
    World world_;  // last: it dies first, while what its components point at still lives
};

TEST_F(CurrencyComponents, DepositRunsEachCallbackOnceThenOnDeposited) {
    auto* deposit = world_.CreateGameObject("Chest")->AddComponent<DepositCurrency>();
    deposit->currency = &account_;
    deposit->amount = SharedRef<float>(5.f);
    Record(deposit->onDeposited, "deposited");

    deposit->DepositAmount([this] { log_.push_back("callback"); });
    EXPECT_EQ(account_.Balance(), 15.f);
    // The callback belonged to the first call only: this deposit adds just "deposited" to the log.
    deposit->DepositAmount();
    EXPECT_EQ(account_.Balance(), 20.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"callback", "deposited", "deposited"}));
}

TEST_F(CurrencyComponents, AnimatedDepositWaitsForTheAnimationAndRunsEveryHeldCallback) {
    GameObject* go = world_.CreateGameObject("Chest");
    go->transform().SetPosition({1, 2, 3});
    auto* deposit = go->AddComponent<DepositCurrency>();
    deposit->currency = &account_;
    deposit->amount = SharedRef<float>(5.f);
    deposit->useAnimation = true;
    Record(deposit->onDeposited, "deposited");

    deposit->DepositAmount([this] { log_.push_back("first"); });
    deposit->DepositAmount([this] { log_.push_back("second"); });
    // With the animation on, `DepositAmount` only holds the callbacks; no money moves and no event
    // fires until `FinishAnimatedDeposit`.
    EXPECT_EQ(account_.Balance(), 10.f);
    EXPECT_EQ(deposit->depositCallback.size(), 2u);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(deposit->AnimationStartPoint(), glm::vec3(1, 2, 3));

    deposit->amount.SetValue(7.f);  // the amount when the coins land counts
    deposit->FinishAnimatedDeposit();
    // Two requests end in one deposit of the current amount: 10 + 7 = 17, not 24. Both callbacks
    // run in the order they were given, then `onDeposited` once.
    EXPECT_EQ(account_.Balance(), 17.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "second", "deposited"}));
    EXPECT_TRUE(deposit->depositCallback.empty());
}

TEST_F(CurrencyComponents, WithdrawReportsSuccessOrFailure) {
    auto* withdraw = world_.CreateGameObject("Buy")->AddComponent<WithdrawCurrency>();
    withdraw->currency = &account_;
    withdraw->withdrawalAmount = SharedRef<float>(6.f);
    Record(withdraw->withdrawalSuccess, "success");
    Record(withdraw->withdrawalFailed, "failed");
    withdraw->AttemptWithdrawal();
    // The first attempt takes 10 down to 4, which no longer covers 6, so the same call now fails
    // and leaves the balance alone.
    withdraw->AttemptWithdrawal();
    EXPECT_EQ(log_, (std::vector<std::string>{"success", "failed"}));
    EXPECT_EQ(account_.Balance(), 4.f);

    // An attempt without an account must not crash, and the last outcome stays a failure.
    withdraw->currency = nullptr;
    withdraw->AttemptWithdrawal();
    EXPECT_EQ(log_.back(), "failed");
}

// The test component is built inactive so that the events can be recorded before it enables.
class WithdrawalTest : public CurrencyComponents {
  protected:
    // Leaves the component inactive; the test activates its object when it is ready to see the
    // first check.
    CurrencyWithdrawalTest& Make(float amount) {
        GameObject* go = world_.CreateGameObject("BuyButton");
        go->SetActive(false);
        auto* test = go->AddComponent<CurrencyWithdrawalTest>();
        test->currency = &account_;
        // The price is a reference to `amount_`, so a test can change it later and the enabled
        // component reacts.
        test->withdrawalAmount = SharedRef<float>(amount_);
        amount_.SetValue(amount);
        Record(test->onCheckPassed, "passed");
        Record(test->onCheckFailed, "failed");
        return *test;
    }
    SharedVar<float> amount_{"Price", 0.f};
};

TEST_F(WithdrawalTest, EnablingWithAPassingResultNotifiesTwice) {
    CurrencyWithdrawalTest& test = Make(8.f);
    // 10 would cover 8, but nothing is checked before enabling. The result therefore goes from
    // false to true on enabling, and a pass is reported twice; a fail, which leaves it false, is
    // reported once.
    EXPECT_FALSE(test.CheckPassed());
    test.gameObject().SetActive(true);
    EXPECT_TRUE(test.CheckPassed());
    EXPECT_EQ(log_, (std::vector<std::string>{"passed", "passed"}));
}

TEST_F(WithdrawalTest, EnablingWithAFailingResultNotifiesOnce) {
    CurrencyWithdrawalTest& test = Make(12.f);
    test.gameObject().SetActive(true);
    EXPECT_FALSE(test.CheckPassed());
    EXPECT_EQ(log_, (std::vector<std::string>{"failed"}));
}

TEST_F(WithdrawalTest, WhileEnabledOnlyFlipsNotify) {
    CurrencyWithdrawalTest& test = Make(12.f);
    test.gameObject().SetActive(true);
    // Drops the "failed" that enabling reported for 10 against 12.
    log_.clear();
    account_.Deposit(1);      // 11: still short
    account_.Deposit(1);      // 12: enough
    account_.Deposit(1);      // 13: still enough
    amount_.SetValue(13.4f);  // rounds to 13: enough
    amount_.SetValue(13.6f);  // rounds to 14: short
    // The balance reaches 12 and later the price passes 13. The three changes in between or before
    // leave the result as it was and log nothing.
    EXPECT_EQ(log_, (std::vector<std::string>{"passed", "failed"}));

    test.gameObject().SetActive(false);
    log_.clear();
    account_.Deposit(100);
    amount_.SetValue(1.f);
    EXPECT_TRUE(log_.empty()) << "disabled: no longer listening";
    // 113 coins would now pay the price of 1, but the result is still the one from before
    // disabling, 13 against 14.
    EXPECT_FALSE(test.CheckPassed());

    test.gameObject().SetActive(true);
    // The held result was false, so this pass is again reported twice.
    EXPECT_EQ(log_, (std::vector<std::string>{"passed", "passed"}));
}

TEST_F(CurrencyComponents, ViewAdderKeepsTheViewListedWhileEnabled) {
    // Dies at the end of the test, before `world_`, so the counter that points at it has to be
    // destroyed within the test.
    SharedList<Ref<CurrencyAccountView>> views("AccountViews");
    GameObject* counter = world_.CreateGameObject("CoinCounter");
    auto* view = counter->AddComponent<CurrencyAccountView>();
    auto* adder = counter->AddComponent<CurrencyAccountViewAdder>();
    adder->runtimeCollection = &views;
    adder->currencyAccountView = view;
    // The object was active when the adder was added, before its fields were set. Switching it off
    // and on makes it enable again with the list and view in place; the count of 1 shows that the
    // view is not listed twice.
    adder->SetEnabled(false);
    adder->SetEnabled(true);
    EXPECT_EQ(views.Count(), 1u);
    EXPECT_TRUE(views.Contains(Ref<CurrencyAccountView>(view)));
    adder->SetEnabled(false);
    EXPECT_EQ(views.Count(), 0u);
    adder->SetEnabled(true);
    // Destroying the object while the adder is enabled must take the view off the list too, or the
    // list would keep an entry for a dead component.
    world_.DestroyImmediate(counter);
    EXPECT_EQ(views.Count(), 0u);
}

TEST_F(CurrencyComponents, ViewFallsBackToItsOwnTransformAndReadsTheAccount) {
    Currency coins{"Coins", "sprites/coin", 1.f};
    account_.currencyType = &coins;
    GameObject* counter = world_.CreateGameObject("CoinCounter");
    auto* view = counter->AddComponent<CurrencyAccountView>();
    // With neither field set, the view uses its own transform and reads a balance of 0 instead of
    // failing on the absent account.
    EXPECT_EQ(&view->IconTransform(), &counter->transform());
    EXPECT_EQ(view->CurrencyIcon(), "");
    EXPECT_EQ(view->Balance(), 0.f);

    view->currencyAccount = &account_;
    GameObject* icon = world_.CreateGameObject("Icon", &counter->transform());
    view->iconTransform = &icon->transform();
    EXPECT_EQ(&view->IconTransform(), &icon->transform());
    EXPECT_EQ(view->CurrencyIcon(), "sprites/coin");
    EXPECT_EQ(view->Balance(), 10.f);
    world_.DestroyImmediate(icon);
    EXPECT_EQ(&view->IconTransform(), &counter->transform()) << "a destroyed icon falls back";
}

}  // namespace
}  // namespace duel
