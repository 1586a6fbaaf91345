// A won level's reward is saved once from the win to its payment: owed with the
// level's number, then paid with the owed amount cleared, each in one file write, so a
// program killed at any moment leaves the reward either owed or paid. Every file the
// store writes is read back, as a restart after a kill at that moment would read it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/ClaimReward.h"
#include "game/economy/PayUnclaimedReward.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SavedPrefs.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/shared/SharedVar.h"
#include "tests/game/flow/GameManagerFixture.h"
#include "tests/support/TempDir.h"

namespace duel::reward_owed {
namespace {

constexpr float kFrame = 1.f / 60.f;

// What a restart would read: the coins and the reward owed, as each file write left them.
struct Saved {
    float coins;
    float owed;
    int level;
};

// A file-backed store that keeps every file it writes.
class RecordedStore {
  public:
    RecordedStore() : store(dir.path()) {
        store.SetWriteFunctionForTesting([this](int fd, const void* data, std::size_t size) {
            const auto* text = static_cast<const char*>(data);
            const nlohmann::json doc = nlohmann::json::parse(text, text + size);
            const auto& e = doc.at("entries");
            auto value = [&e](const char* key, double fallback) {
                if (!e.contains(key)) return fallback;
                const nlohmann::json& v = e.at(key).at("value");  // a text for no number
                return v.is_number() ? v.get<double>() : std::nan("");
            };
            files.push_back({static_cast<float>(value("coins", 0)),
                             static_cast<float>(value("owed", 0)),
                             static_cast<int>(value("level", 1))});
            return ::write(fd, data, size);
        });
    }
    test::TempDir dir;
    PrefsStore store;
    std::vector<Saved> files;
};

class RewardOwed : public ::testing::Test {
  protected:
    RewardOwed() {
        world_.Get<TesselKitSimulation>().Configure(TesselSettings{}, "", {});
        world_.Get<SavedPrefs>().store = &saves_.store;
        EXPECT_TRUE(coins_.MakePersistent(saves_.store, "coins", 100.f));
        EXPECT_TRUE(owed_.MakePersistent(saves_.store, "owed", 0.f));
        account_.balance = SharedRef<float>(coins_);
    }
    ~RewardOwed() override { TesselKit::Reset(); }

    template <class T>
    T& Make(const std::string& name) {
        GameObject* go = world_.CreateGameObject(name);
        go->SetActive(false);
        return *go->AddComponent<T>();
    }
    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world_.Step(kFrame);
    }
    // The level was won with `reward` owed (as the level controller saves it).
    void Owe(float reward) {
        owed_.SetValue(reward);
        saves_.files.clear();
    }

    RecordedStore saves_;
    SharedVar<float> coins_{"CoinBalance", 0.f};
    SharedVar<float> owed_{"UnclaimedReward", 0.f};
    SharedVar<float> rewardAmount_{"EndOfLevelRewardAmount", 35.f};
    SharedVar<RewardData> reward_{"EndOfLevelReward",
                                  RewardData{nullptr, SharedRef<float>(rewardAmount_)}};
    CurrencyAccount account_;
    World world_;  // last: it dies first
};

// The claim pays the reward and settles what was owed in one file write, counting up or
// at once; every file on the way holds the reward exactly once.
TEST_F(RewardOwed, TheClaimPaysAndClearsTheOwedRewardInOneFileWrite) {
    for (const bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "counting up" : "at once");
        const float before = coins_.Value();
        Owe(35.f);
        auto& claim = Make<ClaimReward>(animate ? "Counting" : "AtOnce");
        claim.reward = SharedRef<RewardData>(reward_);
        claim.currencyAccount = &account_;
        claim.animate = animate;
        claim.settles = SharedRef<float>(owed_);
        claim.gameObject().SetActive(true);
        claim.DoClaim();
        ASSERT_EQ(saves_.files.size(), 1u) << "the payment and the settling are one write";
        EXPECT_EQ(saves_.files[0].coins, before + 35.f);
        EXPECT_EQ(saves_.files[0].owed, 0.f);
        EXPECT_EQ(owed_.Value(), 0.f);
        RunSeconds(1.2f);
        EXPECT_EQ(coins_.Value(), before + 35.f);
        for (const Saved& s : saves_.files) {
            EXPECT_EQ(s.coins, before + 35.f);
            EXPECT_EQ(s.owed, 0.f);
        }
    }
}

// A restart with a reward owed pays it, once, in the write that clears it; a second
// start (or one killed after that write) pays nothing more.
TEST_F(RewardOwed, TheStartPaysWhatIsOwedOnceInTheWriteThatClearsIt) {
    Owe(40.f);
    auto& pay = Make<PayUnclaimedReward>("UnclaimedReward");
    pay.unclaimedReward = SharedRef<float>(owed_);
    pay.currencyAccount = &account_;
    pay.gameObject().SetActive(true);
    world_.Step(kFrame);  // Start pays
    ASSERT_EQ(saves_.files.size(), 1u);
    EXPECT_EQ(saves_.files[0].coins, 140.f);
    EXPECT_EQ(saves_.files[0].owed, 0.f);
    pay.Pay();
    EXPECT_EQ(coins_.Value(), 140.f) << "paid once";
    EXPECT_EQ(saves_.files.size(), 1u);
    auto claims = world_.Get<TesselKitSimulation>().analytics();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].name, "Transaction");
}

TEST_F(RewardOwed, AnOwedValueThatIsNoAmountIsClearedAndPaysNothing) {
    for (const float bad :
         {-5.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        Owe(bad);
        auto& pay = Make<PayUnclaimedReward>("UnclaimedReward");
        pay.unclaimedReward = SharedRef<float>(owed_);
        pay.currencyAccount = &account_;
        LogCapture log;
        pay.Pay();
        EXPECT_EQ(coins_.Value(), 100.f);
        EXPECT_EQ(owed_.Value(), 0.f);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "unclaimed reward"));
    }
}

// The level controller: the won level's number and its reward owed reach the disk in
// one write, never the number alone.
class LevelSavedAsWon : public testing::GameManagerTest {};

TEST_F(LevelSavedAsWon, TheLevelsNumberAndItsRewardOwedAreSavedInOneWrite) {
    RecordedStore saves;
    SharedVar<int> level{"CurrentLevel", 1};
    SharedVar<float> owed{"UnclaimedReward", 0.f};
    ASSERT_TRUE(level.MakePersistent(saves.store, "level", 1));
    ASSERT_TRUE(owed.MakePersistent(saves.store, "owed", 0.f));
    MakeController(false);
    gm->SetPrefsStore(&saves.store);
    gm->BindCurrentLevel(SharedRef<int>(level));
    gm->BindUnclaimedReward(SharedRef<float>(owed));
    Step();
    RewardData reward = rewardVar.Value();
    reward.amount = SharedRef<float>(55.f);
    rewardVar.SetValue(reward);
    saves.files.clear();

    gm->NextLevel();
    ASSERT_FALSE(saves.files.empty());
    EXPECT_EQ(saves.files[0].level, 2);
    for (const Saved& s : saves.files) {
        EXPECT_EQ(s.owed, s.level == 2 ? 55.f : 0.f) << "level " << s.level;
    }
    EXPECT_EQ(gm->UnclaimedReward(), 55.f);
    // The values above die before the controller.
    gm->BindCurrentLevel(SharedRef<int>(levelVar));
    gm->BindUnclaimedReward(SharedRef<float>(0.f));
    gm->SetPrefsStore(&prefs);
}

}  // namespace
}  // namespace duel::reward_owed
