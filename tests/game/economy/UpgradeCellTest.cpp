/*
 * Checks the upgrade cell on a live World: how it chooses between a coin price, a free video and
 * being unavailable, and what a click then does. Test data gives an upgrade whose price depends on
 * its level, and the cell compares that price with the account's balance and the ad flag when it
 * is enabled, refreshed or the balance changes. Active cells share one list, through which the
 * cell that takes the video offer turns the other back to its price. Cells are built inactive,
 * filled in, then enabled, and their events are logged under the cell's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewRecorders.h"
#include "game/economy/UpgradeCell.h"
#include "game/reactive/LocalizationService.h"
#include "platform/core/World.h"
#include "platform/sdk/TesselKit.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/shared/SharedVar.h"

namespace duel {
namespace {

using test::RecordingImage;
using test::RecordingText;

// One upgrade with the shared values the game gives it, priced 100 at level 1.
struct UpgradeData {
    // The linear curve spreads 100 to 1100 over levels 1 to 11, so level n costs 100 * n: level 3
    // is 100 + 1000 * 2 / 10 = 300. The price variable starts at 0 and is right only once the
    // upgrade has computed it.
    explicit UpgradeData(const std::string& name)
        : level(name + "Level", 1), price(name + "Price", 0.f) {
        upgrade.upgradeName.term = name;
        upgrade.description.term = name + "Description";
        upgrade.icon = "sprites/" + name;
        upgrade.maxLevel = 11;
        upgrade.basePrice = 100;
        upgrade.maxPrice = 1100;
        upgrade.priceIncrementCurve = AnimationCurve::Linear(0, 0, 1, 1);
        // The upgrade refers to the two variables of this same object, so a copy of the struct
        // would still work on the original's level and price.
        upgrade.currentUpgradeLevel = SharedRef<std::int32_t>(level);
        upgrade.currentUpgradePrice = SharedRef<float>(price);
    }
    SharedVar<std::int32_t> level;
    SharedVar<float> price;
    Upgrade upgrade;
};

// The upgrade screen: two cells on one coin account, with the outcomes they
// report recorded as "<cell>:<event>".
class UpgradeScreen : public ::testing::Test {
  protected:
    UpgradeScreen() {
        sdk_ = &world_.Get<TesselKitSimulation>();
        TesselSettings settings;
        settings.rewardedVideoSeconds = 1.f;
        sdk_->Configure(settings, "", {});
        account_.balance = SharedRef<float>(coins_);
        Localization& l = world_.Get<LocalizationService>().localization;
        // AddLanguage returns something empty on success, so a failed setup is reported here and
        // not as a puzzling label later. There is no text for PowerDescription; the label test
        // reads the Health cell only.
        EXPECT_TRUE(
            l.AddLanguage(
                 {"en",
                  "English",
                  {{"Health", "Health"}, {"Power", "Power"}, {"HealthDescription", "More health"}}})
                .empty());
    }
    // The SDK setup is not tied to this fixture's objects, so it is cleared for the next test.
    ~UpgradeScreen() override { TesselKit::Reset(); }

    // Returns the cell still inactive, so a test can add labels or change the shared values before
    // enabling it. The cell only points at `data`, which must outlive it.
    UpgradeCell& MakeCell(UpgradeData& data) {
        GameObject* go = world_.CreateGameObject(data.upgrade.upgradeName.term + "Cell");
        go->SetActive(false);
        auto* cell = go->AddComponent<UpgradeCell>();
        cell->isAdAvailable = SharedRef<bool>(adReady_);
        cell->runtimeUpgradeCells = &cells_;
        cell->currencyAccount = &account_;
        cell->upgrade = &data.upgrade;
        const std::string name = go->name();
        for (auto [event, what] :
             {std::pair{&cell->setFree, "free"}, std::pair{&cell->setPriced, "priced"},
              std::pair{&cell->setAvailable, "available"},
              std::pair{&cell->setUnavailable, "unavailable"}}) {
            // The listener holds copies of the cell's name and the event's word, so it depends on
            // neither the loop variables nor the object.
            connections_.push_back(event->AddListener(
                [this, name, what = std::string(what)] { log_.push_back(name + ":" + what); }));
        }
        return *cell;
    }
    // Adds the four labels and the icon to `cell`, each writing to its own recorder.
    struct Labels {
        RecordingText* price;
        RecordingText* level;
        RecordingText* name;
        RecordingText* description;
        RecordingImage* icon;
    };
    Labels AddLabels(UpgradeCell& cell) {
        // The formatter type differs from label to label and is taken from the field itself, so
        // one lambda serves all four. Formatter and recorder sit on one child object, and the
        // formatter is pointed at the recorder before the cell gets it.
        auto label = [&](auto& field, const char* name) {
            GameObject* go = world_.CreateGameObject(name, &cell.transform());
            auto* text = go->AddComponent<RecordingText>();
            using Formatter = std::remove_pointer_t<decltype(field.Get())>;
            auto* formatter = go->AddComponent<Formatter>();
            formatter->UiTextComponent = text;
            field = formatter;
            return text;
        };
        Labels labels{
            label(cell.priceLabel, "Price"), label(cell.currentLevelLabel, "Level"),
            label(cell.upgradeNameLabel, "Name"), label(cell.descriptionLabel, "Description"),
            world_.CreateGameObject("Icon", &cell.transform())->AddComponent<RecordingImage>()};
        cell.iconContainer = labels.icon;
        return labels;
    }
    std::vector<const AnalyticsRecord*> Events(const std::string& name) const {
        std::vector<const AnalyticsRecord*> out;
        for (const AnalyticsRecord& r : sdk_->analytics()) {
            if (r.name == name) out.push_back(&r);
        }
        return out;
    }
    void RunSeconds(float seconds) {
        // The extra frame makes up for the truncation in the cast, so a run is never shorter than
        // asked.
        for (int i = 0; i < static_cast<int>(seconds * 60.f) + 1; ++i) world_.Step(1.f / 60.f);
    }

    TesselKitSimulation* sdk_ = nullptr;
    SharedVar<float> coins_{"Coins", 50.f};
    SharedVar<bool> adReady_{"IsAdAvailable", true};
    SharedList<Ref<UpgradeCell>> cells_{"UpgradeCells"};
    CurrencyAccount account_;
    UpgradeData health_{"Health"};
    UpgradeData power_{"Power"};
    std::vector<std::string> log_;
    std::vector<Connection> connections_;
    World world_;  // last: it dies first, while what its components point at still lives
};

TEST_F(UpgradeScreen, EnablingComputesThePriceAndShowsTheLabels) {
    UpgradeCell& cell = MakeCell(health_);
    const Labels labels = AddLabels(cell);
    // With no video to offer and 50 coins against a price of 300, the cell can be neither free nor
    // affordable.
    adReady_.SetValue(false);
    health_.level.SetValue(3);
    cell.gameObject().SetActive(true);
    EXPECT_EQ(health_.price.Value(), 300.f);
    EXPECT_EQ(labels.price->last(), "300");
    EXPECT_EQ(labels.level->last(), "3");
    EXPECT_EQ(labels.name->last(), "Health");
    EXPECT_EQ(labels.description->last(), "More health");
    EXPECT_EQ(labels.icon->pictures, (std::vector<Picture>{"sprites/Health"}));
    EXPECT_FALSE(cell.isAvailable);
    // Enabling puts the cell on the shared list and disabling takes it off, so the list holds
    // active cells only.
    EXPECT_EQ(cells_.Count(), 1u);
    cell.gameObject().SetActive(false);
    EXPECT_EQ(cells_.Count(), 0u);
}

TEST_F(UpgradeScreen, OnlyTheCellRefreshedLastOffersTheVideo) {
    UpgradeCell& health = MakeCell(health_);
    UpgradeCell& power = MakeCell(power_);
    // 50 coins do not cover 100 and a video is ready, so the cell becomes free. A free cell counts
    // as available.
    health.gameObject().SetActive(true);
    EXPECT_TRUE(health.isFree);
    EXPECT_TRUE(health.isAvailable);
    log_.clear();

    power.gameObject().SetActive(true);
    EXPECT_TRUE(power.isFree);
    EXPECT_TRUE(power.isAvailable);
    EXPECT_FALSE(health.isFree);
    EXPECT_FALSE(health.isAvailable) << "unaffordable and no longer free";
    // Power offers the video first, then turns Health back to its price.
    EXPECT_EQ(log_, (std::vector<std::string>{"PowerCell:free", "PowerCell:available",
                                              "HealthCell:priced", "HealthCell:unavailable",
                                              "PowerCell:available"}));

    // One event for each cell that became free; clearing log_ did not touch these. Index 1 is
    // therefore Power's offer.
    const auto offers = Events("rv_trigger");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(std::get<std::string>(offers[1]->properties.at("rv_type")), "Power");
    EXPECT_EQ(std::get<bool>(offers[1]->properties.at("rv_loaded")), true);
    EXPECT_EQ(offers[1]->destinations, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(offers[1]->properties.contains("game_count"));

    health.Refresh();  // refreshed last now: the offer moves back
    EXPECT_TRUE(health.isFree);
    EXPECT_FALSE(power.isFree);
}

TEST_F(UpgradeScreen, AFreeCellThatBecomesAffordableShowsItsPriceAgain) {
    UpgradeCell& cell = MakeCell(health_);
    cell.gameObject().SetActive(true);
    ASSERT_TRUE(cell.isFree);
    log_.clear();
    // The balance now equals the price exactly, and that is enough. No Refresh is called: the cell
    // reacts to the change of the balance.
    account_.Deposit(50);  // 100: affordable
    EXPECT_FALSE(cell.isFree);
    EXPECT_TRUE(cell.isAvailable);
    EXPECT_EQ(log_, (std::vector<std::string>{"HealthCell:priced", "HealthCell:available",
                                              "HealthCell:available"}));

    adReady_.SetValue(false);
    account_.Withdraw(1);  // 99: short, and no video to offer
    EXPECT_FALSE(cell.isFree);
    EXPECT_FALSE(cell.isAvailable);
}

TEST_F(UpgradeScreen, BuyingWithCoinsPaysUpgradesAndReportsTheTransaction) {
    coins_.SetValue(250.f);
    UpgradeCell& cell = MakeCell(health_);
    const Labels labels = AddLabels(cell);
    cell.gameObject().SetActive(true);
    cell.OnClicked();
    EXPECT_EQ(coins_.Value(), 150.f);
    EXPECT_EQ(health_.level.Value(), 2);
    EXPECT_EQ(labels.price->last(), "200");
    EXPECT_EQ(labels.level->last(), "2");

    const auto transactions = Events("Transaction");
    ASSERT_EQ(transactions.size(), 1u);
    const EventProperties& p = transactions[0]->properties;
    EXPECT_EQ(std::get<std::string>(p.at("source")), "Health");
    // The balance before the payment, while the quantity is negative for money spent: 250 - 100
    // leaves the 150 checked above.
    EXPECT_EQ(std::get<float>(p.at("total_balance")), 250.f);
    EXPECT_EQ(std::get<float>(p.at("quantity")), -100.f);
    EXPECT_EQ(std::get<std::string>(p.at("type")), "coins");

    cell.OnClicked();  // 150 does not cover 200: the cell now offers the video instead
    EXPECT_EQ(coins_.Value(), 150.f);
    EXPECT_EQ(Events("Transaction").size(), 1u);
}

TEST_F(UpgradeScreen, AnUnaffordableCellWithoutAVideoDoesNothing) {
    adReady_.SetValue(false);
    UpgradeCell& cell = MakeCell(health_);
    cell.gameObject().SetActive(true);
    cell.OnClicked();
    // Longer than a video lasts, so a grant that came late would show too.
    RunSeconds(2);
    EXPECT_EQ(coins_.Value(), 50.f);
    EXPECT_EQ(health_.level.Value(), 1);
    EXPECT_TRUE(Events("Transaction").empty());
    EXPECT_FALSE(sdk_->playingAd().has_value());
}

TEST_F(UpgradeScreen, AWatchedVideoGrantsTheLevelAndADismissedOneGrantsNothing) {
    UpgradeCell& cell = MakeCell(health_);
    cell.gameObject().SetActive(true);
    ASSERT_TRUE(cell.isFree);
    cell.OnClicked();
    ASSERT_TRUE(sdk_->playingAd().has_value());
    // The placement is the upgrade's name term, not the name of the cell's object, which is
    // "HealthCell".
    EXPECT_EQ(sdk_->playingAd()->placement, "Health");
    EXPECT_EQ(health_.level.Value(), 1) << "not before the video ends";
    RunSeconds(1.5f);
    EXPECT_EQ(health_.level.Value(), 2);
    EXPECT_EQ(coins_.Value(), 50.f) << "a video costs no coins";

    // Level 2 costs 200 against 50 coins and a video is ready again, so the cell is back to being
    // free after the grant.
    ASSERT_TRUE(cell.isFree);
    sdk_->SetRewardedPolicy(RewardedPolicy::DismissEarly);
    cell.OnClicked();
    RunSeconds(1.5f);
    EXPECT_EQ(health_.level.Value(), 2);
}

TEST_F(UpgradeScreen, ACellGoneBeforeTheVideoEndsIsLeftAlone) {
    UpgradeCell& cell = MakeCell(health_);
    cell.gameObject().SetActive(true);
    cell.OnClicked();
    // Destroyed while its video plays. The level belongs to the fixture and not to the cell, so a
    // grant arriving later would still be visible in it.
    world_.Destroy(&cell.gameObject());
    RunSeconds(1.5f);
    EXPECT_EQ(health_.level.Value(), 1);
    EXPECT_EQ(cells_.Count(), 0u);
}

TEST_F(UpgradeScreen, WithoutAnUpgradeTheCellStaysQuiet) {
    UpgradeCell& cell = MakeCell(health_);
    cell.upgrade = nullptr;
    // The pointer is null from before the cell is enabled, so enabling, refreshing and clicking
    // all have to cope without an upgrade.
    cell.gameObject().SetActive(true);
    cell.Refresh();
    cell.OnClicked();
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(sdk_->playingAd().has_value());

    // Brings the price from its initial 0 to 100. The 50 coins then fall short, and the cell
    // offers the video once it has its data.
    power_.upgrade.OnEnable();  // as when the asset loads
    cell.SetData(&power_.upgrade);
    EXPECT_EQ(cell.Upgrade(), &power_.upgrade);
    EXPECT_TRUE(cell.isFree);
}

}  // namespace
}  // namespace duel
