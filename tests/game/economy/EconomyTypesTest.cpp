// The economy in data (EconomyTypesData): a currency, an account whose balance is a
// persistent var, an upgrade on curves, and the upgrade screen built from a
// template on real UI elements, loaded through the asset layer with the UI,
// reactive and economy registrations (and the game's weapon records and icons).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/data/DataTypes.h"
#include "game/data/RewardData.h"
#include "game/data/WeaponAsset.h"
#include "game/economy/CurrencyAccountView.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/IncrementalValue.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeCell.h"
#include "game/economy/WeaponCell.h"
#include "game/reactive/LocalizationService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// Shared by the fixture and the error cases, so that a bad file fails for its one planted fault
// and not for an unregistered type.
std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    RegisterUiTypes(*r);
    RegisterReactiveTypes(*r);
    RegisterEconomyTypes(*r);
    RegisterGraphicsTypes(*r);  // the weapons' icons
    RegisterDataTypes(*r);      // the weapons
    return r;
}

// Found from this source file's own path rather than the working directory, so the source tree
// must be present when the tests run.
std::filesystem::path FixtureRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "EconomyTypesData";
}

// A player who saved 500 coins and health level 6.
class EconomyTypesData : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the load, because the persistent vars take their values from the store
        // while the assets load. Written later, they would leave the defaults in place.
        prefs.SetFloat("coins", 500.f);
        prefs.SetInt("health_level", 6);
        Localization& l = world.Get<LocalizationService>().localization;
        ASSERT_TRUE(
            l.AddLanguage({"en",
                           "English",
                           {{"upgrade_health", "Health"}, {"upgrade_health_desc", "More health"}}})
                .empty());
        AssetLoadOptions options{FixtureRoot(), Registry()};
        options.prefs = &prefs;
        const LoadReport report = db.Load(options);
        ASSERT_TRUE(report.ok()) << report.Summary(FixtureRoot().string());
        // Needs the loaded upgrades, and comes before any shop is built, so that the cells find
        // the price and value of level 6 already computed.
        EnableUpgrades(db);
        health = db.Get<Upgrade>("upgrades/health");
        account = db.Get<CurrencyAccount>("accounts/coins");
        ASSERT_NE(health, nullptr);
        ASSERT_NE(account, nullptr);
    }
    // Built on first use and then kept, so every path in a test leads into the same instance. A
    // test that needs the shop's components or buttons must reach it through here first.
    GameObject* Shop() {
        if (!shop) shop = db.Instantiate(db.FindTemplate("shop"));
        return shop;
    }
    template <class T>
    T& At(std::string_view path) {
        // The path runs from the shop's root through child names. A wrong path or a missing
        // component throws, since there is no object to return a reference to; the test then fails
        // with the path in the message.
        Transform* t = Shop()->transform().Find(path);
        T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component at " + std::string(path));
        return *c;
    }
    // Gives the text as displayed, which can differ from the source text: the name \"Health\"
    // appears as \"HEALTH\".
    std::string Shown(std::string_view path) { return At<UiText>(path).DisplayText(); }

    // Declared before the world because the database is handed a pointer to it; members are
    // destroyed in reverse order, so the store goes last.
    PrefsStore prefs;
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    UiService& ui = world.Get<UiService>();
    const Upgrade* health = nullptr;
    const CurrencyAccount* account = nullptr;
    GameObject* shop = nullptr;
};

TEST_F(EconomyTypesData, RecordsHoldTheirFiles) {
    const Currency* coins = db.Get<Currency>("currencies/coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->CurrencyName(), "Coins");
    EXPECT_EQ(coins->CurrencyIcon(), "sprites/coin");
    EXPECT_FLOAT_EQ(coins->ValueWeight(), 1.5f);
    EXPECT_EQ(account->CurrencyType(), coins);
    // The balance is the persistent var, read from the save.
    EXPECT_FLOAT_EQ(account->Balance(), 500.f);
    // Compares addresses, not values: the account must use the very var that others find by name,
    // or a purchase would not reach them.
    EXPECT_EQ(account->balance.Var(), db.vars().Find<float>("Coins"));

    const RewardData* bounty = db.Get<RewardData>("rewards/bounty");
    ASSERT_NE(bounty, nullptr);
    EXPECT_EQ(bounty->currencyType, coins);
    EXPECT_FLOAT_EQ(bounty->amount.Value(), 25.f);
    // A shared var can hold a whole record, and that record's amount is in turn bound to another
    // shared var instead of a fixed number.
    const auto* levelReward = db.vars().Find<RewardData>("LevelReward");
    ASSERT_NE(levelReward, nullptr);
    EXPECT_EQ(levelReward->Value().amount.Var(), db.vars().Find<float>("RewardAmount"));

    const IncrementalValue* growth = db.Get<IncrementalValue>("upgrades/damage_growth");
    ASSERT_NE(growth, nullptr);
    EXPECT_FLOAT_EQ(growth->maxValue, 4.f);
    EXPECT_FLOAT_EQ(growth->valueIncrementCurve.Evaluate(0.5f), 0.5f);
}

TEST_F(EconomyTypesData, AnUpgradePricesAndValuesLevelsByItsCurves) {
    // value 100 + 200 t, price 50 + 1000 t^2, t = (level - 1) / 10, held past level 11.
    struct Row {
        int level;
        float value;
        float price;
    };
    // Level 6 gives t = 0.5, so the value is 100 + 100 = 200 and the price 50 + 250 = 300. Levels
    // 0 and 40 lie outside the curves and take the results of levels 1 and 11.
    for (const Row& row : {Row{1, 100, 50}, Row{2, 120, 60}, Row{6, 200, 300}, Row{9, 260, 690},
                           Row{11, 300, 1050}, Row{40, 300, 1050}, Row{0, 100, 50}}) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(health->CalculateValueAtUpgradeLevel(row.level), row.value);
        EXPECT_FLOAT_EQ(health->CalculatePriceAtUpgradeLevel(row.level), row.price);
    }
    EXPECT_EQ(health->Name(FindLocalization(world)), "Health");

    // EnableUpgrades computed the saved level's value and price into the shared vars.
    EXPECT_EQ(health->CurrentLevel(), 6);
    EXPECT_FLOAT_EQ(db.vars().Find<float>("HealthValue")->Value(), 200.f);
    EXPECT_FLOAT_EQ(db.vars().Find<float>("HealthPrice")->Value(), 300.f);

    // Moves to level 7, where t = 0.6: the value becomes 100 + 120 = 220 and the price 50 + 360 =
    // 410. The new level is written to the store as well.
    health->DoUpgrade();
    EXPECT_FLOAT_EQ(health->CurrentValue(), 220.f);
    EXPECT_FLOAT_EQ(health->CurrentPrice(), 410.f);
    EXPECT_EQ(prefs.GetInt("health_level"), 7) << "the level persists";
}

TEST_F(EconomyTypesData, TheUpgradeCellShowsOnTheScreenAndBuysThroughItsButton) {
    // This first lookup builds the shop, which has to exist before ui.Press can find its buttons
    // by name.
    EXPECT_EQ(Shown("HealthCell/Name"), "HEALTH");
    EXPECT_EQ(Shown("HealthCell/Description"), "More health");
    EXPECT_EQ(Shown("HealthCell/Level"), "Lv 6");
    EXPECT_EQ(Shown("HealthCell/Price"), "300");
    EXPECT_EQ(At<UiImage>("HealthCell/Icon").sprite, "sprites/heart");
    EXPECT_EQ(Shown("CoinCounter"), "500");
    EXPECT_EQ(Shown("PriceCheck"), "can pay");
    EXPECT_TRUE(At<UiButton>("HealthCell/Buy").interactable);

    // One press has to set off the whole chain: 500 - 300 leaves 200 coins in both account and
    // save, the level rises to 7, and the texts follow without the test refreshing them.
    const PressResult bought = ui.Press("Buy");
    ASSERT_TRUE(bought) << bought.reason;
    EXPECT_FLOAT_EQ(account->Balance(), 200.f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("coins"), 200.f);
    EXPECT_EQ(health->CurrentLevel(), 7);
    EXPECT_EQ(Shown("HealthCell/Level"), "Lv 7");
    EXPECT_EQ(Shown("HealthCell/Price"), "410");
    EXPECT_EQ(Shown("CoinCounter"), "200");
    EXPECT_EQ(Shown("PriceCheck"), "cannot pay");
    // 200 coins do not pay 410: the cell greyed its button out.
    EXPECT_FALSE(At<UiButton>("HealthCell/Buy").interactable);
    // A button that is not interactable refuses the press, so the purchase cannot be tried with
    // too few coins.
    EXPECT_FALSE(ui.Press("Buy"));

    // The reward adds 40 coins, giving 240. The spend that follows asks for more than that, so it
    // must change the status text and leave the balance alone.
    ASSERT_TRUE(ui.Press("Reward"));
    EXPECT_FLOAT_EQ(account->Balance(), 240.f);
    EXPECT_EQ(Shown("Status"), "Paid");
    ASSERT_TRUE(ui.Press("Spend"));
    EXPECT_EQ(Shown("Status"), "Not enough coins");
    EXPECT_FLOAT_EQ(account->Balance(), 240.f);
}

TEST_F(EconomyTypesData, RunTimeListsAreSharedByName) {
    // The lists are filled by the shop's components, so the shop has to be built before they are
    // inspected.
    Shop();
    SharedList<Ref<UpgradeCell>>* cells = db.vars().FindList<Ref<UpgradeCell>>("UpgradeCells");
    ASSERT_NE(cells, nullptr);
    // The cell must hold the same list object that the lookup by name returns; a list of its own
    // would hide the cell from other users of the name.
    EXPECT_EQ(At<UpgradeCell>("HealthCell").runtimeUpgradeCells, cells);
    EXPECT_TRUE(cells->Contains(Ref<UpgradeCell>(&At<UpgradeCell>("HealthCell"))));
    auto* views = db.vars().FindList<Ref<CurrencyAccountView>>("AccountViews");
    ASSERT_NE(views, nullptr);
    ASSERT_EQ(views->Count(), 1u);
    EXPECT_EQ(views->At(0).Get(), &At<CurrencyAccountView>("CoinCounter"));
    // The view hands out the transform of its own icon child, not a copy or the view's root.
    EXPECT_EQ(&views->At(0)->IconTransform(), Shop()->transform().Find("CoinCounter/Icon"));
}

TEST_F(EconomyTypesData, TheWeaponCellFillsTheBarAndShowsTheNextWeapon) {
    // Power level 3 of 5 per weapon: 0.4 of the bar's 0..100.
    EXPECT_FLOAT_EQ(At<UiProgressBar>("Weapon/Bar").value, 40.f);
    EXPECT_EQ(At<UiImage>("Weapon/Icon").sprite, "sprites/rifle");

    // Both vars are set before Refresh, so that the cell sees the new level and the new weapon
    // together. Level 6 completes five steps, which fills the bar and starts the next weapon at 0.
    db.vars().Find<std::int32_t>("PowerLevel")->SetValue(6);
    db.vars()
        .Find<const WeaponAsset*>("NextWeapon")
        ->SetValue(db.Get<WeaponAsset>("weapons/pistol"));
    At<WeaponCell>("Weapon").Refresh();
    // A new weapon came: the bar holds full, then empties and shows it.
    EXPECT_FLOAT_EQ(At<UiProgressBar>("Weapon/Bar").value, 100.f);
    // 70 frames are about 1.17 seconds, enough for the hold and the emptying to finish. The world
    // has to be stepped because the change plays out over time.
    for (int i = 0; i < 70; ++i) world.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(At<UiProgressBar>("Weapon/Bar").value, 0.f);
    EXPECT_EQ(At<UiImage>("Weapon/Icon").sprite, "sprites/pistol");
}

// Bad economy data: each fault named at its value.
TEST(EconomyTypesErrors, BadReferencesAreReportedAtTheirPath) {
    // Each case plants one fault: file and path say where it must be reported, and reason is a
    // part of the expected message.
    struct Case {
        const char* file;
        const char* text;
        const char* path;
        const char* reason;
    };
    // In the first case the null currency is accepted, so only the balance is reported. In the
    // second, the first component settles that the list holds UpgradeCell references, so the blame
    // falls on component 1, which wants another type under the same name.
    const Case cases[] = {
        {"data/bad.json",
         R"({"type": "CurrencyAccount", "currencyType": null, "balance": "var:Level"})", "/balance",
         "the shared var \"Level\" holds an int, not a float"},
        {"templates/bad.json",
         R"({"components": [{"type": "UpgradeCell", "runtimeUpgradeCells": "list:Cells"},
                            {"type": "CurrencyAccountViewAdder", "runtimeCollection": "list:Cells"}]})",
         "/components/1/runtimeCollection",
         "holds something else than references to CurrencyAccountView"},
        {"templates/bad.json",
         R"({"components": [{"type": "UiText"}, {"type": "WeaponCell", "progressor": "@"}]})",
         "/components/1/progressor", "has no progress element (a UiProgressBar"},
        {"data/bad.json",
         R"({"type": "Upgrade", "upgradeName": "Health", "currentUpgradeLevel": 1})",
         "/upgradeName", "expected an object (a LocalizedString)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new directory for each case keeps an earlier bad.json from adding its own error to the
        // next report.
        test::TempDir root;
        std::filesystem::create_directories(root / "vars");
        // Written for every case, though only the first refers to it: an int var gives the float
        // balance something of the wrong type to point at.
        std::ofstream(root / "vars/vars.json")
            << R"([{"name": "Level", "kind": "int", "value": 1}])";
        std::filesystem::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << c.text;
        World world;
        const LoadReport report = world.Get<AssetDatabase>().Load({root.path(), Registry()});
        // Exactly one error means that the fault sets off no follow-up reports. As an ASSERT it
        // also guards the reads of errors()[0] below.
        ASSERT_EQ(report.errors().size(), 1u) << report.Summary("root");
        EXPECT_EQ(report.errors()[0].file, c.file);
        EXPECT_EQ(report.errors()[0].jsonPath, c.path);
        EXPECT_NE(report.errors()[0].reason.find(c.reason), std::string::npos)
            << report.errors()[0].reason;
    }
}

}  // namespace
}  // namespace duel
