// The reward screen's parts one by one: the multiplier offer in both variants, the
// float multiplier, the claim (at once and counting up), the reward view and the
// rewarded-video glue, each on a fresh World stepped at 60 frames a second.

#include <gtest/gtest.h>

#include <unistd.h>
#include <limits>

#include <string>
#include <vector>

#include "ViewRecorders.h"
#include "game/data/ABTestManager.h"
#include "game/economy/ClaimReward.h"
#include "game/economy/MultiplyFloatVariable.h"
#include "game/economy/MultiplyRewardOffer.h"
#include "game/economy/PlayRewardedVideo.h"
#include "game/economy/RewardView.h"
#include "game/economy/RewardedAdAvailableUpdater.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/shared/SharedVar.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Components are bound to the shared variables below through SharedRef, so a test drives a
// component by setting a variable and reads its result from the same place. Events go to log_ in
// the order they arrive, which lets one comparison check both what fired and in which sequence.
class RewardScreenParts : public ::testing::Test {
  protected:
    // Rewarded videos last 1 s here, so a run of 1.5 s gets past the end of one. The account pays
    // into coins_, which starts at 100; a test that points it at a variable of its own has to
    // point it back before that variable goes.
    RewardScreenParts() {
        sdk_ = &world_.Get<TesselKitSimulation>();
        TesselSettings settings;
        settings.rewardedVideoSeconds = 1.f;
        sdk_->Configure(settings, "", {});
        account_.balance = SharedRef<float>(coins_);
    }
    // The switches and the kit are static state that would carry over into the next test. This
    // body runs before the members are destroyed, so the world still exists while they are reset.
    ~RewardScreenParts() override {
        ABTestManager::ResetSwitches();
        TesselKit::Reset();
    }

    template <class T>
    T& Make(const std::string& name) {
        GameObject* go = world_.CreateGameObject(name);
        // Inactive before the component is added, so the caller can fill its fields and attach
        // listeners before it is first enabled. The caller then has to activate the object itself.
        go->SetActive(false);
        return *go->AddComponent<T>();
    }
    // Appends "<what>" to the log each time `event` is invoked.
    void Record(EditorEvent& event, std::string what) {
        // The connection is kept for the life of the fixture. log_ is declared before
        // connections_, so it is still there for an event fired while the world or the connections
        // go down.
        connections_.push_back(event.AddListener([this, what] { log_.push_back(what); }));
    }
    void RunSeconds(float seconds) {
        // Adding a half before the cast rounds to the nearest frame. 0.3 s divided by the frame
        // length can land just under 18, and plain truncation would then run 17 steps.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world_.Step(kFrame);
    }
    // The offer with every outcome recorded, switch set as asked, enabled.
    MultiplyRewardOffer& MakeOffer(bool decreasing) {
        // Set before the object is activated, because creation already depends on it: the
        // decreasing variant writes its maximum of 10 then, and the fixed one leaves the
        // multiplier alone.
        ABTestManager::DecreasingRVMultiplier = decreasing;
        auto& offer = Make<MultiplyRewardOffer>("Offer");
        offer.skipToClaimButton = SharedRef<bool>(false);
        offer.multiplier = SharedRef<float>(multiplier_);
        Record(offer.onReinitialize, "reinitialize");
        Record(offer.onOfferAccepted, "accepted");
        Record(offer.onOfferDeclined, "declined");
        Record(offer.onShowDeclineButton, "showDecline");
        Record(offer.onSkipToClaimButton, "skip");
        offer.gameObject().SetActive(true);
        return offer;
    }
    // Picks the records with exactly this name, in the order they were reported. The pointers
    // refer to the simulation's own records, so read them before anything more is reported.
    std::vector<const AnalyticsRecord*> Events(const std::string& name) const {
        std::vector<const AnalyticsRecord*> out;
        for (const AnalyticsRecord& r : sdk_->analytics()) {
            if (r.name == name) out.push_back(&r);
        }
        return out;
    }

    TesselKitSimulation* sdk_ = nullptr;
    SharedVar<float> multiplier_{"RewardMultiplier", 1.f};
    SharedVar<float> coins_{"Coins", 100.f};
    SharedVar<float> rewardAmount_{"RewardAmount", 35.f};
    // The amount is a reference to rewardAmount_, so setting that variable changes the reward
    // itself. There is no currency type until a test sets one.
    SharedVar<RewardData> reward_{"Reward", RewardData{nullptr, SharedRef<float>(rewardAmount_)}};
    CurrencyAccount account_;
    std::vector<std::string> log_;
    std::vector<Connection> connections_;
    World world_;  // last: it dies first, while what its components point at still lives
};

TEST_F(RewardScreenParts, TheDecreasingMultiplierStepsFromTenToThreeOverSevenSeconds) {
    MultiplyRewardOffer& offer = MakeOffer(true);
    EXPECT_EQ(multiplier_.Value(), 10.f) << "set to the maximum on creation";
    RunSeconds(2.f);
    EXPECT_EQ(multiplier_.Value(), 10.f) << "created paused";

    std::vector<float> steps;
    // Repeated notifications of one value collapse into one entry, so the list holds the steps and
    // not the frames. The leading 10 it expects comes from a notification sent while the variable
    // already held 10.
    Connection seen = multiplier_.OnChangedAny([&] {
        if (steps.empty() || steps.back() != multiplier_.Value())
            steps.push_back(multiplier_.Value());
    });
    offer.Reinitialize();
    // Whole steps, each taken when the glide passes its half (rounded halves to even).
    RunSeconds(6.4f);
    // The glide loses 1 a second, so after 6.4 s it stands at 3.6, which rounds to 4. The
    // displayed 3 comes just after 6.5 s, while the glide itself takes the full 7 s.
    EXPECT_EQ(multiplier_.Value(), 4.f) << "not at the minimum yet";
    RunSeconds(0.6f);
    EXPECT_EQ(multiplier_.Value(), 3.f) << "at the minimum after seven seconds";
    RunSeconds(3.f);
    EXPECT_EQ(multiplier_.Value(), 3.f) << "stays at the minimum";
    EXPECT_EQ(steps, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3}));

    // Reinitialize starts it again from the top.
    offer.Reinitialize();
    // After 0.3 s the glide is at 9.7, which still rounds to 10; without the restart the value
    // would have stayed at 3.
    RunSeconds(0.3f);
    EXPECT_EQ(multiplier_.Value(), 10.f);
}

TEST_F(RewardScreenParts, AcceptingDecliningOrHidingHoldsTheDecreasingMultiplierWhereItIs) {
    MultiplyRewardOffer& offer = MakeOffer(true);
    offer.Reinitialize();
    RunSeconds(4.f);  // 10 - 4
    ASSERT_EQ(multiplier_.Value(), 6.f);
    offer.OfferAccepted();
    RunSeconds(3.f);
    EXPECT_EQ(multiplier_.Value(), 6.f) << "accepting at 6 keeps 6";

    // Resuming goes on from the held value and not from the top. The glide runs for 4 + 1 + 1
    // seconds in this test, and the pauses between count for nothing, so it ends on 10 - 6 = 4.
    offer.ResumeMultiplierDecrease();
    RunSeconds(1.f);
    EXPECT_EQ(multiplier_.Value(), 5.f);
    offer.OfferDeclined();
    RunSeconds(2.f);
    EXPECT_EQ(multiplier_.Value(), 5.f);

    offer.ResumeMultiplierDecrease();
    RunSeconds(1.f);
    offer.gameObject().SetActive(false);
    RunSeconds(2.f);
    EXPECT_EQ(multiplier_.Value(), 4.f) << "disabling pauses it";
    // The decline button shows 3 s after Reinitialize, inside the first 4 s run, hence its place
    // before "accepted". Resuming and disabling leave no entry of their own.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"reinitialize", "showDecline", "accepted", "declined"}));
}

TEST_F(RewardScreenParts, TheFixedMultiplierIsTheDefaultAndNothingElseMovesIt) {
    multiplier_.SetValue(1.f);
    MultiplyRewardOffer& offer = MakeOffer(false);
    EXPECT_EQ(multiplier_.Value(), 1.f) << "the fixed variant leaves it alone on creation";
    offer.Reinitialize();
    EXPECT_EQ(multiplier_.Value(), 5.f);
    // The expected log needs the 3 s delay of the decline button to run out within this run, so
    // that "showDecline" lands before "accepted".
    RunSeconds(3.f);
    offer.OfferAccepted();
    offer.ResumeMultiplierDecrease();
    RunSeconds(2.f);
    offer.OfferDeclined();
    offer.gameObject().SetActive(false);
    // Resuming is tried both while the offer is enabled and after it is disabled; neither may
    // start a decrease from 5 in this variant.
    offer.ResumeMultiplierDecrease();
    EXPECT_EQ(multiplier_.Value(), 5.f);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"reinitialize", "showDecline", "accepted", "declined"}));
}

TEST_F(RewardScreenParts, TheDeclineButtonComesAfterItsDelayInRealTime) {
    MultiplyRewardOffer& offer = MakeOffer(false);
    // At this scale 3 s of game time would take 60 s of stepping, so a delay on scaled time would
    // show nothing by the check at 3.1 s.
    world_.time().SetTimeScale(0.05f);  // slow motion must not hold the button back
    offer.Reinitialize();
    RunSeconds(2.9f);
    EXPECT_EQ(log_, (std::vector<std::string>{"reinitialize"}));
    RunSeconds(0.2f);
    EXPECT_EQ(log_, (std::vector<std::string>{"reinitialize", "showDecline"}));

    // A second call schedules a second showing; it does not cancel the first.
    log_.clear();
    offer.Reinitialize();
    RunSeconds(1.f);
    offer.Reinitialize();
    // The calls came at 0 s and 1 s, so their showings fall due at 3 s and 4 s; this run ends at
    // 4.5 s, past both.
    RunSeconds(3.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"reinitialize", "reinitialize", "showDecline",
                                              "showDecline"}));
}

TEST_F(RewardScreenParts, SkippingToTheClaimChangesNothingElse) {
    MultiplyRewardOffer& offer = MakeOffer(true);
    // Replaced after the offer was enabled, so this also checks that the reference is read when
    // Reinitialize runs.
    offer.skipToClaimButton = SharedRef<bool>(true);
    // 7 is neither the decreasing variant's start of 10 nor the fixed 5, so a write of either
    // would show. The 4 s that follow would also reveal a decrease or a decline button scheduled
    // by mistake.
    multiplier_.SetValue(7.f);
    offer.Reinitialize();
    RunSeconds(4.f);
    EXPECT_EQ(multiplier_.Value(), 7.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"skip"}));

    // Enabling reinitializes only when asked to.
    offer.gameObject().SetActive(false);
    offer.gameObject().SetActive(true);
    EXPECT_EQ(log_.size(), 1u);
    offer.reinitializeOnEnable = SharedRef<bool>(true);
    offer.gameObject().SetActive(false);
    offer.gameObject().SetActive(true);
    // The second "skip" comes from enabling alone, as Reinitialize is not called by hand here; the
    // skip flag is still set, so it takes the same path as before.
    EXPECT_EQ(log_, (std::vector<std::string>{"skip", "skip"}));
}

TEST_F(RewardScreenParts, MultiplyingWritesTheProductAtOnceOrCountingToIt) {
    auto& multiply = Make<MultiplyFloatVariable>("Multiply");
    multiply.value = SharedRef<float>(rewardAmount_);
    multiply.multiplier = SharedRef<float>(multiplier_);
    Record(multiply.onSuccess, "success");
    multiply.gameObject().SetActive(true);

    multiplier_.SetValue(4.f);
    multiply.DoMultiply();
    EXPECT_EQ(rewardAmount_.Value(), 140.f);
    EXPECT_EQ(log_.size(), 1u);

    // The variable is both a factor and the place for the result, so the target must be fixed when
    // the count starts: 140 x 0.5 = 70. Multiplying the running value again each frame would miss
    // it. Half-way is 105, and a frame moves it about 1.2, which the tolerance of 2 covers.
    multiply.animate = true;
    multiply.duration = 1.f;
    multiply.ease = Ease::Linear;
    multiplier_.SetValue(0.5f);
    multiply.DoMultiply();
    RunSeconds(0.5f);
    EXPECT_NEAR(rewardAmount_.Value(), 105.f, 2.f) << "half-way down";
    EXPECT_EQ(log_.size(), 1u) << "not before the count ends";
    RunSeconds(0.6f);
    EXPECT_EQ(rewardAmount_.Value(), 70.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"success", "success"}));
}

TEST_F(RewardScreenParts, AClaimPaysTheRewardOnceAndReportsIt) {
    auto& claim = Make<ClaimReward>("Button");
    claim.reward = SharedRef<RewardData>(reward_);
    claim.currencyAccount = &account_;
    Record(claim.onClaimed, "claimed");
    claim.gameObject().SetActive(true);

    claim.DoClaim();
    EXPECT_EQ(coins_.Value(), 135.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"claimed"}));
    const auto transactions = Events("Transaction");
    ASSERT_EQ(transactions.size(), 1u);
    const EventProperties& p = transactions[0]->properties;
    EXPECT_EQ(std::get<std::string>(p.at("source")), "claimButton");
    // The reported balance is the one before the payment: 100, although coins_ already holds 135
    // by now.
    EXPECT_EQ(std::get<float>(p.at("total_balance")), 100.f);
    EXPECT_EQ(std::get<float>(p.at("quantity")), 35.f);
    EXPECT_EQ(std::get<std::string>(p.at("type")), "coins");
    EXPECT_TRUE(p.contains("game_count"));

    claim.currencyAccount = nullptr;  // nowhere to pay: nothing happens
    claim.DoClaim();
    EXPECT_EQ(coins_.Value(), 135.f);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(RewardScreenParts, ACountingClaimEndsOnBalancePlusRewardInWholeSteps) {
    auto& claim = Make<ClaimReward>("Claim");
    claim.reward = SharedRef<RewardData>(reward_);
    claim.currencyAccount = &account_;
    claim.animate = true;
    claim.duration = 1.f;
    claim.realTime = true;
    Record(claim.onClaimed, "claimed");
    claim.gameObject().SetActive(true);
    std::vector<float> shown;
    Connection seen = coins_.OnChangedAny([&] { shown.push_back(coins_.Value()); });

    // At this scale the 1.1 s of stepping below is 0.11 s of game time, far short of the 1 s
    // count, so finishing it depends on realTime.
    world_.time().SetTimeScale(0.1f);  // counted in real time all the same
    claim.DoClaim();
    RunSeconds(0.5f);
    EXPECT_TRUE(claim.IsCounting());
    // A second claim taken here would show as a balance of 170 or as a second transaction; the
    // checks below expect 135 and one.
    claim.DoClaim();  // pressed again while counting: ignored
    EXPECT_TRUE(log_.empty());
    RunSeconds(0.6f);
    EXPECT_EQ(coins_.Value(), 135.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"claimed"}));
    EXPECT_EQ(Events("Transaction").size(), 1u);
    ASSERT_GT(shown.size(), 10u) << "the balance counts up frame by frame";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Casting to int and back drops any fraction, so the two sides are equal for whole numbers
        // and differ otherwise.
        EXPECT_EQ(shown[i], static_cast<float>(static_cast<int>(shown[i])))
            << "a whole number at step " << i;
        if (i > 0) {
            EXPECT_GE(shown[i], shown[i - 1]);
        }
    }

    // Counting adds the amount with its sign (a deposit would add its magnitude).
    rewardAmount_.SetValue(-20.f);
    claim.DoClaim();
    RunSeconds(1.1f);
    // 135 - 20 = 115; adding the magnitude would have given 155.
    EXPECT_EQ(coins_.Value(), 115.f);
}

// A saved balance: the count-up writes the file once, with the whole reward, before its
// first step; leaving the screen half-way keeps the reward too.
TEST_F(RewardScreenParts, ACountingClaimSavesTheBalanceOnceAndNeverShortOfTheReward) {
    test::TempDir dir;
    // Declared before the store, whose write function refers to it, so the counter outlives the
    // store.
    int fileWrites = 0;
    PrefsStore store(dir.path());
    // Each call is counted and then passed on to the real write, so the data still reaches the
    // file that storedNow reads.
    store.SetWriteFunctionForTesting([&fileWrites](int fd, const void* data, std::size_t size) {
        ++fileWrites;
        return ::write(fd, data, size);
    });
    SharedVar<float> saved{"SavedCoins", 0.f};
    // Nothing is stored under this key yet, so the variable takes the default of 100 and not its
    // initial 0.
    ASSERT_TRUE(saved.MakePersistent(store, "coins", 100.f));
    account_.balance = SharedRef<float>(saved);
    // Opens a fresh store on the folder each time, so the answer comes from the file and not from
    // the memory of the store under test. -1 stands for no saved value.
    auto storedNow = [&dir] { return PrefsStore(dir.path()).GetFloat("coins", -1.f); };

    auto makeClaim = [this](const std::string& name) -> ClaimReward& {
        auto& claim = Make<ClaimReward>(name);
        claim.reward = SharedRef<RewardData>(reward_);
        claim.currencyAccount = &account_;
        claim.animate = true;
        claim.duration = 1.f;
        Record(claim.onClaimed, "claimed " + name);
        claim.gameObject().SetActive(true);
        return claim;
    };
    std::vector<float> shown;
    Connection seen = saved.OnChangedAny([&] { shown.push_back(saved.Value()); });

    makeClaim("Claim").DoClaim();
    EXPECT_EQ(storedNow(), 135.f) << "the reward is on disk before the count starts";
    RunSeconds(0.5f);
    EXPECT_GT(saved.Value(), 100.f);
    EXPECT_LT(saved.Value(), 135.f) << "still counting";
    RunSeconds(0.6f);
    EXPECT_EQ(saved.Value(), 135.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"claimed Claim"}));
    // Listeners hear the steps of the count although the file was written once, so notifying and
    // saving are separate here.
    EXPECT_GT(shown.size(), 30u) << "the listeners followed every step";
    EXPECT_EQ(fileWrites, 1) << "one file write for the whole count";
    EXPECT_EQ(storedNow(), 135.f);

    // The screen goes half-way through the next count: the balance jumps to the target.
    ClaimReward& second = makeClaim("Second");
    second.DoClaim();
    RunSeconds(0.3f);
    ASSERT_TRUE(second.IsCounting());
    EXPECT_LT(saved.Value(), 170.f);
    world_.Destroy(&second.gameObject());
    RunSeconds(0.1f);
    // The target is 135 + 35 = 170. It was already on disk when the count started, so the jump
    // needs no further write and the total stays at two, one for each claim.
    EXPECT_EQ(saved.Value(), 170.f);
    EXPECT_EQ(storedNow(), 170.f);
    EXPECT_EQ(fileWrites, 2);
    EXPECT_EQ(log_, (std::vector<std::string>{"claimed Claim"}))
        << "a count cut short claims nothing more";

    // A reward of no number counts to nothing, and going mid-count writes nothing either.
    rewardAmount_.SetValue(std::numeric_limits<float>::infinity());
    ClaimReward& bad = makeClaim("Bad");
    bad.DoClaim();
    RunSeconds(0.3f);
    world_.Destroy(&bad.gameObject());
    RunSeconds(0.1f);
    EXPECT_EQ(saved.Value(), 170.f);
    EXPECT_EQ(storedNow(), 170.f);
    // account_ belongs to the fixture and outlives the local variable, and the first claim still
    // points at the account, so the reference must go back to a member before this test returns.
    account_.balance = SharedRef<float>(coins_);
}

// A purchase during the count (the level-end screen's upgrade, bought while the coins
// count up) is kept: the rest of the reward counts onto the balance it left, on screen
// and in the save, and the save never holds less than the whole.
TEST_F(RewardScreenParts, APurchaseDuringTheCountIsKeptAndTheRewardCountsOntoIt) {
    test::TempDir dir;
    PrefsStore store(dir.path());
    SharedVar<float> saved{"SavedCoins", 0.f};
    ASSERT_TRUE(saved.MakePersistent(store, "coins", 100.f));
    account_.balance = SharedRef<float>(saved);
    auto storedNow = [&dir] { return PrefsStore(dir.path()).GetFloat("coins", -1.f); };
    auto& claim = Make<ClaimReward>("Claim");
    claim.reward = SharedRef<RewardData>(reward_);
    claim.currencyAccount = &account_;
    claim.animate = true;
    claim.duration = 1.f;
    claim.gameObject().SetActive(true);

    claim.DoClaim();  // 100 + 35
    RunSeconds(0.5f);
    const float midCount = saved.Value();
    ASSERT_GT(midCount, 100.f);
    ASSERT_LT(midCount, 135.f);
    // The purchase comes off both the displayed balance and the target. With 117 on display, say,
    // the display drops to 67, the save goes from 135 to 85, and the remaining 18 count up to the
    // same 85.
    ASSERT_TRUE(account_.Withdraw(50.f));
    EXPECT_EQ(saved.Value(), midCount - 50.f) << "the purchase shows at once";
    EXPECT_EQ(storedNow(), 85.f) << "the save holds the purchase and the whole reward";
    RunSeconds(0.6f);
    EXPECT_FALSE(claim.IsCounting());
    EXPECT_EQ(saved.Value(), 85.f);
    EXPECT_EQ(storedNow(), 85.f);

    // Gone mid-count after a purchase: the balance jumps to what is owed, the purchase kept.
    auto& second = Make<ClaimReward>("Second");
    second.reward = SharedRef<RewardData>(reward_);
    second.currencyAccount = &account_;
    second.animate = true;
    second.gameObject().SetActive(true);
    second.DoClaim();  // 85 + 35
    RunSeconds(0.3f);
    account_.Deposit(10.f);
    world_.Destroy(&second.gameObject());
    RunSeconds(0.1f);
    // 85 + 35 + 10 = 130: the deposit made during the count is kept along with the whole reward.
    // The sum is the same wherever the count stood when the object went.
    EXPECT_EQ(saved.Value(), 130.f);
    EXPECT_EQ(storedNow(), 130.f);
    account_.balance = SharedRef<float>(coins_);
}

TEST_F(RewardScreenParts, TheRewardViewShowsTheRoundedAmountAndTheCurrencyIconWhenEnabled) {
    auto& view = Make<RewardView>("Reward");
    auto* icon =
        world_.CreateGameObject("Icon", &view.transform())->AddComponent<test::RecordingImage>();
    GameObject* labelObject = world_.CreateGameObject("Amount", &view.transform());
    auto* text = labelObject->AddComponent<test::RecordingText>();
    auto* label = labelObject->AddComponent<TextFormatterInt>();
    label->UiTextComponent = text;
    view.rewardIconHolder = icon;
    view.rewardAmountLabel = label;
    view.rewardData = SharedRef<RewardData>(reward_);

    // 12.5 and the later 13.5 together pin the rounding down: rounding halves up would show 13 for
    // the first, and cutting the fraction off would show 13 for the second.
    rewardAmount_.SetValue(12.5f);
    // Activation alone fills the view; Refresh is not called until the reward has changed.
    view.gameObject().SetActive(true);
    EXPECT_EQ(text->last(), "12") << "halves to even";
    EXPECT_EQ(icon->pictures, (std::vector<Picture>{""})) << "no currency, no picture";

    Currency gold;
    gold.currencyIcon = "sprites/gold";
    reward_.Update([&](RewardData& r) { r.currencyType = &gold; });
    rewardAmount_.SetValue(13.5f);
    EXPECT_EQ(text->last(), "12") << "it does not follow the reward by itself";
    view.Refresh();
    EXPECT_EQ(text->last(), "14");
    EXPECT_EQ(icon->pictures.back(), "sprites/gold");
}

TEST_F(RewardScreenParts, ARewardedVideoClosedEarlyFailsAndOneWatchedSucceeds) {
    auto& video = Make<PlayRewardedVideo>("MultiplyRewardOffer");
    Record(video.onSuccess, "success");
    Record(video.onFail, "fail");
    video.gameObject().SetActive(true);

    // The policy decides how the simulated video ends, so it is set before each video starts.
    sdk_->SetRewardedPolicy(RewardedPolicy::DismissEarly);
    video.DoPlayRewardedVideo();
    ASSERT_TRUE(sdk_->playingAd().has_value());
    EXPECT_EQ(sdk_->playingAd()->placement, "MultiplyRewardOffer");
    RunSeconds(1.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"fail"}));

    sdk_->SetRewardedPolicy(RewardedPolicy::WatchToEnd);
    video.DoPlayRewardedVideo();
    RunSeconds(0.5f);
    EXPECT_EQ(log_.size(), 1u) << "not before the video ends";
    RunSeconds(1.f);
    EXPECT_EQ(log_, (std::vector<std::string>{"fail", "success"}));

    video.DoPlayRewardedVideo();
    // Destroyed while the video still plays under the watch-to-end policy, so the run past its end
    // would add a third entry if the component still listened.
    world_.Destroy(&video.gameObject());
    RunSeconds(1.5f);
    EXPECT_EQ(log_.size(), 2u) << "a component gone before the end hears nothing";
}

TEST_F(RewardScreenParts, TheAvailabilityFlagFollowsTheSdkTenTimesASecondAndOnlyOnChanges) {
    SharedVar<bool> ready{"IsRewardedAdAvailable", false};
    int writes = 0;
    Connection counted = ready.OnChangedAny([&] { ++writes; });
    auto& updater = Make<RewardedAdAvailableUpdater>("Ads");
    updater.outIsRewardedAdAvailable = SharedRef<bool>(ready);
    updater.gameObject().SetActive(true);
    RunSeconds(0.05f);
    EXPECT_FALSE(ready.Value()) << "the first check comes 0.1 s after enabling";
    RunSeconds(0.1f);
    EXPECT_TRUE(ready.Value());
    // About ten more checks happen in this second, and the listener must not count another write
    // from them.
    RunSeconds(1.f);
    EXPECT_EQ(writes, 1) << "an unchanged answer is not written again";

    // Disabled before the flag is cleared; the other way round a check could set it to true again.
    // The half second after it would have held about five checks.
    updater.gameObject().SetActive(false);
    ready.SetValue(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(ready.Value()) << "no checks while disabled";
}

}  // namespace
}  // namespace duel
