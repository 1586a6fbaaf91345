// Data assets and shared vars of a whole fixture root.

#include "platform/core/World.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

TEST(AssetDatabase, LoadsDataAssetsByIdAndType) {
    World world;
    AssetDatabase& db = LoadOrFail(world, FixtureRoot("good"));

    const Weapon* revolver = db.Get<Weapon>("weapons/revolver");
    ASSERT_NE(revolver, nullptr);
    EXPECT_EQ(revolver->shootSfx, "Bang");
    EXPECT_EQ(revolver->model.id(), "props/gun");
    EXPECT_EQ(revolver->model.name(), "Gun");
    // A nested record keeps the fields the file leaves out.
    EXPECT_EQ(revolver->stats, (Stats{100, 3.f}));
    // The look-up also works backwards, from the object to its id.
    EXPECT_EQ(db.IdOf(revolver), "weapons/revolver");

    // Typed look-up: another type, or an unknown id, gives null.
    EXPECT_EQ(db.Get<Headwear>("weapons/revolver"), nullptr);
    EXPECT_EQ(db.Get<Weapon>("weapons/missing"), nullptr);
    ASSERT_NE(db.Get<Headwear>("hats/cap"), nullptr);
    EXPECT_EQ(db.Get<Headwear>("hats/cap")->label, "red cap");

    // A kind registered with a base is found as the base too.
    const BigWeapon* cannon = db.Get<BigWeapon>("weapons/cannon");
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->barrels, 4);
    // Both look-ups must give the very same object, not a copy of its base part.
    EXPECT_EQ(db.Get<Weapon>("weapons/cannon"), static_cast<const Weapon*>(cannon));
    EXPECT_EQ(db.Get<Weapon>("weapons/cannon")->shootSfx, "Boom");
    // The revolver, the plain weapon and the cannon: asking for the base type includes the derived
    // kind.
    EXPECT_EQ(db.GetAll<Weapon>().size(), 3u);
}

TEST(AssetDatabase, OmittedFieldsKeepTheConstructorsValues) {
    World world;
    AssetDatabase& db = LoadOrFail(world, FixtureRoot("good"));
    const Weapon* plain = db.Get<Weapon>("weapons/plain");
    ASSERT_NE(plain, nullptr);
    // Comes from the Weapon constructor, as does the empty model below.
    EXPECT_EQ(plain->shootSfx, "Revolver_Shoot");
    EXPECT_TRUE(plain->model.empty());
    EXPECT_EQ(plain->stats, Stats{});
    // The defaults also hold for fields that a derived kind inherits.
    EXPECT_EQ(db.Get<BigWeapon>("weapons/cannon")->stats, Stats{});
}

TEST(AssetDatabase, MakesSharedVarsAndListsOfScalarsRecordsAndAssets) {
    World world;
    AssetDatabase& db = LoadOrFail(world, FixtureRoot("good"));
    ASSERT_NE(db.vars().Find<int>("CurrentLevel"), nullptr);
    EXPECT_EQ(db.vars().Find<int>("CurrentLevel")->Value(), 3);
    EXPECT_FLOAT_EQ(db.vars().Find<float>("Speed")->Value(), 1.5f);
    ASSERT_NE(db.vars().Find<Stats>("Best"), nullptr);
    EXPECT_EQ(db.vars().Find<Stats>("Best")->Value(), (Stats{7, 1.5f}));
    ASSERT_NE(db.vars().Find<const Weapon*>("CurrentWeapon"), nullptr);
    // A var that refers to an asset holds a pointer to the loaded object itself, so comparing
    // addresses is enough.
    EXPECT_EQ(db.vars().Find<const Weapon*>("CurrentWeapon")->Value(),
              db.Get<Weapon>("weapons/revolver"));

    ASSERT_NE(db.vars().FindList<std::string>("Backdrops"), nullptr);
    EXPECT_EQ(db.vars().FindList<std::string>("Backdrops")->Items(),
              (std::vector<std::string>{"yard", "city"}));
    ASSERT_NE(db.vars().FindList<Stats>("Tiers"), nullptr);
    EXPECT_EQ(db.vars().FindList<Stats>("Tiers")->Items(),
              (std::vector<Stats>{{1, 1.5f}, {100, 2.f}}));
}

TEST(AssetDatabase, PersistentVarsReadTheirStoredValue) {
    test::TempDir dir;
    // The file's value 0, its default 10 and the stored 250 all differ, so reading 250 can only
    // mean that the store was used.
    WriteFile(
        dir.path(), "vars/save.json",
        R"([{"name": "Coins", "kind": "int", "value": 0, "persistent": {"key": "coins", "default": 10}}])");
    PrefsStore prefs;
    // Stored before the load, which is when the var picks up its value.
    prefs.SetInt("coins", 250);
    World world;
    auto& db = world.Get<AssetDatabase>();
    AssetLoadOptions options{dir.path(), MakeRegistry()};
    // Only a pointer is passed. The store is declared before the world and so outlives it and the
    // database.
    options.prefs = &prefs;
    ASSERT_TRUE(db.Load(options).ok());
    SharedVar<int>* coins = db.vars().Find<int>("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 250);
    // Setting the var writes through to the store, with no separate save.
    coins->SetValue(260);
    EXPECT_EQ(prefs.GetInt("coins"), 260);
}

TEST(AssetDatabase, AFailedLoadLeavesNothingLoaded) {
    test::TempDir dir;
    // One bad file, with a number where a string belongs, beside a template with no such error.
    // The template must not survive either, which shows that a load is all or nothing.
    WriteFile(dir.path(), "data/a.json", R"({"type": "Weapon", "shootSfx": 3})");
    WriteFile(dir.path(), "templates/t.json", R"({"name": "T"})");
    World world;
    auto& db = world.Get<AssetDatabase>();
    const LoadReport report = db.Load({dir.path(), MakeRegistry()});
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(report.ExitCode(), 2);
    EXPECT_FALSE(db.loaded());
    EXPECT_EQ(db.FindAsset("a"), nullptr);
    EXPECT_TRUE(db.FindTemplate("t").empty());
    // Instantiating the empty template gives null and doesn't crash, so a caller can go by the
    // result.
    EXPECT_EQ(db.Instantiate(db.FindTemplate("t")), nullptr);
    // The message gives the file, then the path of the field inside it, then what was expected and
    // what was found.
    EXPECT_NE(report.Summary("root").find("data/a.json:/shootSfx: expected a string, got 3"),
              std::string::npos);
}

}  // namespace
}  // namespace duel::test
