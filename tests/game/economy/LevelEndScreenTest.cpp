// The game's own level-end screen (assets/templates/ui/levelEndScreen.json) with
// its upgrades and coin data, loaded through the game's type registry and pressed
// by button name as a player (or the bot) would: the multiplier for a video, the
// claim that pays and goes on, the upgrade cells; and a won fight of the level
// controller whose reward, a bounty per active enemy, reaches the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/data/ABTestManager.h"
#include "game/economy/EconomyTypes.h"
#include "game/session/GameTypes.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/game/flow/GameManagerFixture.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

namespace fs = std::filesystem;

const fs::path kRepo = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();

// An asset folder holding the game's level-end screen and the economy data it
// names, with stand-ins for the little it reads from the rest of the game.
void BuildScreenAssets(const fs::path& root) {
    const fs::path assets = kRepo / "assets";
    fs::copy(kRepo / "tests/game/economy/LevelEndScreenData", root, fs::copy_options::recursive);
    fs::create_directories(root / "templates/ui");
    for (const char* file : {"screen", "button", "title", "upgradeCell", "levelEndScreen"}) {
        const std::string name = std::string(file) + ".json";
        fs::copy_file(assets / "templates/ui" / name, root / "templates/ui" / name);
    }
    fs::copy(assets / "data/economy", root / "data/economy", fs::copy_options::recursive);
    fs::copy(assets / "data/upgrades", root / "data/upgrades", fs::copy_options::recursive);
    fs::copy(assets / "data/sprites", root / "data/sprites", fs::copy_options::recursive);
    fs::copy_file(assets / "vars/economy.json", root / "vars/economy.json");
}

LoadReport LoadScreenAssets(World& world, const fs::path& root, PrefsStore& prefs,
                            bool installScenes) {
    AssetLoadOptions options{root, MakeGameTypeRegistry(std::make_shared<AnimationLibrary>())};
    options.prefs = &prefs;
    options.installSceneSource = installScenes;
    AssetDatabase& db = world.Get<AssetDatabase>();
    LoadReport report = db.Load(options);
    if (report.ok()) EnableUpgrades(db);
    return report;
}

// The screen on a canvas, as the main scene holds it, with what it reads and the
// events it sends at hand.
struct ScreenUnderTest {
    explicit ScreenUnderTest(World& w)
        : world(w), db(w.Get<AssetDatabase>()), ui(w.Get<UiService>()) {
        GameObject* canvas = world.CreateGameObject("UI");
        canvas->AddComponent<UiCanvas>();
        screen = db.Instantiate(db.FindTemplate("ui/levelEndScreen"), &canvas->transform());
        popup = screen ? screen->GetComponent<PopupView>() : nullptr;
        recorder = world.Get<EventBus>().Subscribe(
            [this](const EventMessage& m) { events.push_back(m.name); });
    }
    SharedVar<float>& Float(const char* name) { return *db.vars().Find<float>(name); }
    SharedVar<int>& Int(const char* name) { return *db.vars().Find<int>(name); }
    std::string Shown(std::string_view path) {
        Transform* t = screen->transform().Find(path);
        UiText* text = t ? t->gameObject().GetComponent<UiText>() : nullptr;
        return text ? text->DisplayText() : "<no text at " + std::string(path) + ">";
    }
    bool Active(std::string_view path) {
        Transform* t = screen->transform().Find(path);
        return t && t->gameObject().activeInHierarchy();
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    World& world;
    AssetDatabase& db;
    UiService& ui;
    GameObject* screen = nullptr;
    PopupView* popup = nullptr;
    std::vector<std::string> events;
    Connection recorder;
};

class LevelEndScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildScreenAssets(dir_.path());
        const LoadReport report = LoadScreenAssets(world_, dir_.path(), prefs_, true);
        ASSERT_TRUE(report.ok()) << report.Summary(dir_.path().string());
        sdk_ = &world_.Get<TesselKitSimulation>();
        TesselSettings settings;
        settings.rewardedVideoSeconds = 1.f;
        sdk_->Configure(settings, "", {});
        s_ = std::make_unique<ScreenUnderTest>(world_);
        ASSERT_NE(s_->popup, nullptr);
    }
    void TearDown() override {
        s_.reset();
        TesselKit::Reset();
        ABTestManager::ResetSwitches();
    }
    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i)
            world_.Step(1.f / 60.f);
    }
    // The level ends with `reward` coins to claim: the screen shows.
    void ShowWithReward(float reward) {
        s_->Float("EndOfLevelRewardAmount").SetValue(reward);
        s_->popup->Show();
        RunSeconds(0.3f);  // past the fade-in
    }
    float Coins() { return s_->Float("CoinBalance").Value(); }
    bool Press(std::string_view name) { return s_->ui.Press(name).pressed; }

    test::TempDir dir_;
    PrefsStore prefs_;
    World world_;
    TesselKitSimulation* sdk_ = nullptr;
    std::unique_ptr<ScreenUnderTest> s_;
};

TEST_F(LevelEndScreen, AWatchedVideoMultipliesTheRewardAtItsCurrentStepAndClaimsIt) {
    ShowWithReward(60);
    EXPECT_EQ(s_->Shown("Reward/Amount"), "60");
    EXPECT_EQ(s_->Shown("MultiplyButton/Label"), "x10");
    EXPECT_FALSE(Press("ClaimButton")) << "the claim comes a moment after the offer";

    RunSeconds(1.7f);  // the offer has stepped down to 8
    EXPECT_EQ(s_->Shown("MultiplyButton/Label"), "x8");
    ASSERT_TRUE(Press("MultiplyButton"));
    ASSERT_TRUE(sdk_->playingAd().has_value());
    EXPECT_EQ(sdk_->playingAd()->placement, "MultiplyRewardOffer");
    EXPECT_FALSE(Press("MultiplyButton")) << "one video at a time";

    RunSeconds(1.1f);  // the video ends; the claim starts counting the coins up
    EXPECT_EQ(s_->Float("RewardMultiplier").Value(), 8.f)
        << "taking the offer stopped the decrease";
    EXPECT_EQ(s_->Float("EndOfLevelRewardAmount").Value(), 480.f);
    EXPECT_EQ(s_->Shown("Reward/Amount"), "480");
    EXPECT_EQ(s_->Count("LoadGame"), 0) << "not before the coins have arrived";
    RunSeconds(1.2f);
    EXPECT_EQ(Coins(), 480.f);
    EXPECT_EQ(s_->Count("LoadGame"), 1);
    RunSeconds(0.3f);
    EXPECT_FALSE(s_->popup->isShown());
    EXPECT_EQ(prefs_.GetFloat("CoinBalance", -1.f), 480.f) << "the balance is saved";
}

TEST_F(LevelEndScreen, AVideoClosedEarlyPaysNoMultiplierAndTheClaimPaysOnce) {
    sdk_->SetRewardedPolicy(RewardedPolicy::DismissEarly);
    ShowWithReward(60);
    RunSeconds(0.7f);
    ASSERT_TRUE(Press("MultiplyButton"));
    RunSeconds(1.2f);  // closed early
    EXPECT_EQ(s_->Float("EndOfLevelRewardAmount").Value(), 60.f);
    EXPECT_EQ(s_->Shown("Reward/Amount"), "60");
    EXPECT_EQ(Coins(), 0.f) << "a failed video claims nothing";
    EXPECT_TRUE(s_->Active("MultiplyButton")) << "the offer is back";
    const float resumedAt = s_->Float("RewardMultiplier").Value();
    RunSeconds(1.f);
    EXPECT_LT(s_->Float("RewardMultiplier").Value(), resumedAt) << "and decreases again";

    RunSeconds(1.f);  // 3 s after showing: the claim is there
    ASSERT_TRUE(Press("ClaimButton"));
    EXPECT_FALSE(Press("ClaimButton")) << "a claim under way takes no second press";
    EXPECT_FALSE(Press("MultiplyButton"));
    RunSeconds(1.2f);
    EXPECT_EQ(Coins(), 60.f);
    EXPECT_EQ(s_->Count("LoadGame"), 1);
    RunSeconds(2.f);
    EXPECT_EQ(Coins(), 60.f);

    // The next level's screen starts over: the offer from the top, the claim hidden.
    s_->Float("EndOfLevelRewardAmount").SetValue(25.f);
    ShowWithReward(25);
    EXPECT_EQ(s_->Shown("Reward/Amount"), "25");
    EXPECT_EQ(s_->Shown("MultiplyButton/Label"), "x10");
    EXPECT_FALSE(Press("ClaimButton"));
    RunSeconds(3.f);
    ASSERT_TRUE(Press("ClaimButton"));
    RunSeconds(1.2f);
    EXPECT_EQ(Coins(), 85.f);
}

TEST_F(LevelEndScreen, UnderTheFixedSwitchTheOfferIsFive) {
    ABTestManager::DecreasingRVMultiplier = false;
    ShowWithReward(30);
    RunSeconds(2.f);
    EXPECT_EQ(s_->Shown("MultiplyButton/Label"), "x5");
    ASSERT_TRUE(Press("MultiplyButton"));
    RunSeconds(2.5f);
    EXPECT_EQ(Coins(), 150.f);
}

TEST_F(LevelEndScreen, NothingToMultiplyNoOfferAndTheClaimAtOnce) {
    // A level lost before any bounty: a reward of 0.
    ShowWithReward(0);
    EXPECT_FALSE(s_->Active("MultiplyButton"));
    EXPECT_TRUE(s_->Active("ClaimButton"));
    EXPECT_FALSE(Press("MultiplyButton"));
    RunSeconds(3.5f);  // past the moment the claim would come after an offer
    EXPECT_FALSE(s_->Active("MultiplyButton"));
    ASSERT_TRUE(Press("ClaimButton"));
    RunSeconds(1.2f);
    EXPECT_EQ(s_->Count("LoadGame"), 1);
    EXPECT_FALSE(sdk_->playingAd().has_value());
    RunSeconds(0.5f);

    // The next level's reward is worth a video again.
    ShowWithReward(40);
    EXPECT_TRUE(s_->Active("MultiplyButton"));
    EXPECT_EQ(s_->Shown("MultiplyButton/Label"), "x10");
    EXPECT_FALSE(Press("ClaimButton")) << "the claim comes a moment after the offer";
}

TEST_F(LevelEndScreen, UpgradeButtonsBuyWithCoinsAndOfferAVideoWhenTheCoinsRunShort) {
    s_->Float("CoinBalance").SetValue(120.f);
    ShowWithReward(0);
    EXPECT_EQ(s_->Shown("HealthUpgradeButton/Price"), "50");
    EXPECT_EQ(s_->Shown("HealthUpgradeButton/Name"), "HEALTH");
    EXPECT_EQ(s_->Shown("HealthUpgradeButton/Level"), "Level 1");

    ASSERT_TRUE(Press("HealthUpgradeButton"));
    EXPECT_EQ(s_->Int("CurrentHealthLevel").Value(), 2);
    EXPECT_EQ(s_->Float("PlayerMaxHealth").Value(), 121.f)
        << "the upgrade raises the player's health";
    EXPECT_EQ(prefs_.GetInt("HealthUpgradeLevel", -1), 2) << "the level is saved";
    ASSERT_TRUE(Press("PowerUpgradeButton"));
    EXPECT_EQ(s_->Int("CurrentPowerLevel").Value(), 2);
    EXPECT_EQ(s_->Float("PlayerPowerValue").Value(), 30.f) << "and the base damage of its hits";
    EXPECT_EQ(Coins(), 20.f);
    EXPECT_EQ(s_->Shown("HealthUpgradeButton/Level"), "Level 2");

    // 20 coins pay for neither; the video flag comes up, and one cell offers a video.
    RunSeconds(0.2f);
    ASSERT_TRUE(s_->db.vars().Find<bool>("IsRewardedAdAvailable")->Value());
    const bool healthFree = s_->Active("HealthUpgradeButton/VideoBadge");
    const bool powerFree = s_->Active("PowerUpgradeButton/VideoBadge");
    ASSERT_NE(healthFree, powerFree) << "exactly one cell offers the video";
    const char* free = healthFree ? "HealthUpgradeButton" : "PowerUpgradeButton";
    const char* priced = healthFree ? "PowerUpgradeButton" : "HealthUpgradeButton";
    EXPECT_FALSE(s_->Active(std::string(free) + "/Price"));
    EXPECT_FALSE(Press(priced)) << "unaffordable and not the video offer";
    ASSERT_TRUE(Press(free));
    RunSeconds(1.2f);
    EXPECT_EQ(s_->Int(healthFree ? "CurrentHealthLevel" : "CurrentPowerLevel").Value(), 3);
    EXPECT_EQ(Coins(), 20.f) << "a video costs no coins";
}

// The level controller's reward after a won fight with three active enemies, on
// the screen the player sees next.
class RewardAfterAFight : public testing::GameManagerTest {
  protected:
    void SetUp() override {
        BuildScreenAssets(dir_.path());
        const LoadReport report = LoadScreenAssets(world, dir_.path(), prefs, false);
        ASSERT_TRUE(report.ok()) << report.Summary(dir_.path().string());
        s_ = std::make_unique<ScreenUnderTest>(world);
        ASSERT_NE(s_->popup, nullptr);
    }
    void TearDown() override { s_.reset(); }

    test::TempDir dir_;
    std::unique_ptr<ScreenUnderTest> s_;
};

TEST_F(RewardAfterAFight, TheBountyOfEveryActiveEnemyReachesTheScreenAndThePlayersCoins) {
    MakeController();
    gm->BindEndOfLevelReward(
        SharedRef<RewardData>(*s_->db.vars().Find<RewardData>("EndOfLevelReward")));
    const Currency* coins = s_->db.Get<Currency>("economy/coins");
    ASSERT_NE(coins, nullptr);
    currentEnemyVar.Update([&](CharacterData& c) { c.bounty.currencyType = coins; });
    s_->Float("EndOfLevelRewardAmount").SetValue(99.f);
    LoadLevel();
    EXPECT_EQ(s_->Float("EndOfLevelRewardAmount").Value(), 0.f)
        << "a new level starts from nothing";

    AddExtraEnemy(0);
    AddExtraEnemy(0)->gameObject().SetActive(false);  // not in this fight: pays nothing
    AddExtraEnemy(0);
    Send("PlayGame");
    testing::SetHealth(enemy, 0);
    Send("ShooterDefeated");
    EXPECT_EQ(s_->Float("EndOfLevelRewardAmount").Value(), 3 * 15.f);

    s_->popup->Show();
    RunFor(0.3f);
    EXPECT_EQ(s_->Shown("Reward/Amount"), "45");
    RunFor(3.f);
    const int loadsBefore = s_->Count("LoadGame");
    ASSERT_TRUE(s_->ui.Press("ClaimButton").pressed);
    RunFor(1.2f);
    EXPECT_EQ(s_->Float("CoinBalance").Value(), 45.f);
    EXPECT_EQ(s_->Count("LoadGame"), loadsBefore + 1) << "the claim goes on to the next level";
}

}  // namespace
}  // namespace duel
