// Every kind of field, read from JSON into a component built from a template.

#include <cmath>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

// Writes a small asset root to a temporary folder, loads it through LoadOrFail, instantiates a
// template and compares each member of the built component with its JSON. SetUp runs again before
// every test of the fixture, and each test makes its own World, so a var that one test changes is
// fresh in the next. The last test skips the fixture and writes its own root, because it checks
// where inherited fields land in memory rather than how a kind of value is read.
class FieldKinds : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file's name is the asset's id: data/w.json is what "asset:w" and Get<Weapon>("w")
        // refer to.
        WriteFile(dir.path(), "data/w.json", R"({"type": "Weapon", "shootSfx": "Pew"})");
        // The values 2.5 and 9 differ from the Probe's own 1 and 5, so a reference that fell back
        // to the default would show.
        WriteFile(dir.path(), "vars/v.json", R"([{"name": "Speed", "kind": "float", "value": 2.5},
                                                 {"name": "Level", "kind": "int", "value": 9},
                                                 {"list": "Arsenal", "kind": "asset:Weapon", "items": ["asset:w"]}])");
        WriteFile(dir.path(), "templates/other.json", R"({"name": "Other"})");
        // Root's Probe sets each registered field, mostly to something other than its default, so
        // a field that is skipped fails its check. Second sets just two and serves the test of
        // omitted fields. "@Child/Grand" walks down the object names from Root.
        WriteFile(dir.path(), "templates/all.json", R"({
          "name": "Root",
          "components": [{"type": "Probe",
            "i": -4, "f": 2.5, "b": false, "d": 0.125, "s": "hello", "mode": "Fire",
            "v2": [3, 4], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "q": [0, 90, 0],
            "color": "#FF000080",
            "curve": [[0, 0], [1, 2, 0, "inf"], {"time": 2, "value": 5, "inTangent": -1}],
            "ints": [], "flags": [true, false, true], "stats": [{"health": 1}, {}], "one": {"damage": 9},
            "counts": {"coins": 5, "gems": 2},
            "refObject": "@Child", "refTransform": "@Child/Grand", "refMover": "@Child",
            "weapon": "asset:w", "weapons": ["asset:w", null], "spawn": "template:other",
            "level": 42, "speed": "var:Speed", "best": {"health": 3}, "levelVar": "var:Level",
            "arsenal": "list:Arsenal", "onFire": []}],
          "children": [
            {"name": "Child", "components": [{"type": "Mover"}], "children": [{"name": "Grand"}]},
            {"name": "Second", "components": [{"type": "Probe", "color": [0.5, 0.25, 0], "level": "var:Level"}]}
          ]})");
    }
    test::TempDir dir;
};

TEST_F(FieldKinds, EveryKindIsReadFromItsJsonForm) {
    World world;
    AssetDatabase& db = LoadOrFail(world, dir.path());
    GameObject* root = db.Instantiate(db.FindTemplate("all"));
    // LoadOrFail records a failure but does not stop the test, so a failed load has to be caught
    // here, before the dereference below.
    ASSERT_NE(root, nullptr);
    const Probe& p = *root->GetComponent<Probe>();

    EXPECT_EQ(p.i, -4);
    EXPECT_FLOAT_EQ(p.f, 2.5f);
    EXPECT_FALSE(p.b);
    EXPECT_DOUBLE_EQ(p.d, 0.125);
    EXPECT_EQ(p.s, "hello");
    EXPECT_EQ(p.mode, Mode::Fire);
    EXPECT_EQ(p.v2, glm::vec2(3, 4));
    EXPECT_EQ(p.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(p.v4, glm::vec4(1, 2, 3, 4));
    // A quaternion and its negative are the same rotation, and the conversion rounds, so the angle
    // between the two is compared, not the four numbers.
    EXPECT_LT(Angle(p.q, Euler(0, 90, 0)), 1e-3f);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_EQ(p.color, (Color{1.f, 0.f, 0.f, 128.f / 255.f}));

    // The count is asserted because the next lines index the keys. Keys come in two forms, an
    // array of time, value and tangents, or an object with named parts. JSON has no infinite
    // number, so it is given as the text "inf".
    ASSERT_EQ(p.curve.keys().size(), 3u);
    EXPECT_EQ(p.curve.keys()[1].time, 1.f);
    EXPECT_EQ(p.curve.keys()[1].value, 2.f);
    EXPECT_TRUE(std::isinf(p.curve.keys()[1].outTangent));
    EXPECT_EQ(p.curve.keys()[2].inTangent, -1.f);
    EXPECT_FLOAT_EQ(p.curve.Evaluate(1.5f), 2.f);  // a step after the infinite tangent

    EXPECT_TRUE(p.ints.empty());  // the file's empty list replaces the constructor's
    EXPECT_EQ(p.flags, (std::vector<bool>{true, false, true}));
    // Each item starts from the defaults of Stats: {"health": 1} keeps damage 1.5, and {} is a
    // whole default record.
    EXPECT_EQ(p.stats, (std::vector<Stats>{{1, 1.5f}, {100, 1.5f}}));
    EXPECT_EQ(p.one, (Stats{100, 9.f}));
    // The "old" entry of the constructor is gone: a map in the file replaces the default and is
    // not merged into it.
    EXPECT_EQ(p.counts, (std::map<std::string, int>{{"coins", 5}, {"gems", 2}}));

    GameObject* child = &root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(p.refObject.Get(), child);
    EXPECT_EQ(p.refTransform.Get(), child->transform().GetChild(0));
    EXPECT_EQ(p.refMover.Get(), child->GetComponent<Mover>());

    EXPECT_EQ(p.weapon, db.Get<Weapon>("w"));
    // A null item stays in the list as a null pointer, so positions match the file.
    EXPECT_EQ(p.weapons, (std::vector<const Weapon*>{db.Get<Weapon>("w"), nullptr}));
    EXPECT_EQ(p.spawn, db.FindTemplate("other"));

    EXPECT_FALSE(p.level.HoldsVar());
    EXPECT_EQ(p.level.Value(), 42);
    // Compares addresses: the field is bound to the database's own var, not to a copy of its
    // value.
    EXPECT_EQ(p.speed.Var(), db.vars().Find<float>("Speed"));
    EXPECT_EQ(p.best.Value(), (Stats{3, 1.5f}));
    EXPECT_EQ(p.levelVar, db.vars().Find<int>("Level"));
    ASSERT_NE(p.arsenal, nullptr);
    EXPECT_EQ(p.arsenal->Items(), (std::vector<const Weapon*>{db.Get<Weapon>("w")}));
    EXPECT_EQ(p.onFire.callCount(), 0u);
}

TEST_F(FieldKinds, OmittedFieldsKeepTheirDefaultsAndColoursTakeArrays) {
    World world;
    AssetDatabase& db = LoadOrFail(world, dir.path());
    GameObject* root = db.Instantiate(db.FindTemplate("all"));
    const Probe& p = *root->transform().Find("Second")->gameObject().GetComponent<Probe>();
    // Built without any object, just to read the values its constructor gives.
    const Probe defaults;
    EXPECT_EQ(p.color, (Color{0.5f, 0.25f, 0.f, 1.f}));
    EXPECT_EQ(p.i, defaults.i);
    EXPECT_EQ(p.f, defaults.f);
    EXPECT_EQ(p.s, defaults.s);
    EXPECT_EQ(p.mode, defaults.mode);
    EXPECT_EQ(p.v2, defaults.v2);
    EXPECT_EQ(p.ints, defaults.ints);
    EXPECT_EQ(p.one, defaults.one);
    EXPECT_FALSE(p.refObject);
    EXPECT_EQ(p.weapon, nullptr);
    EXPECT_TRUE(p.spawn.empty());
    // With no "speed" in the file the reference uses its own 1, not the 2.5 of the var Speed.
    EXPECT_EQ(p.speed.Value(), 1.f);
    // A SharedRef given a var reads and writes the var.
    EXPECT_EQ(p.level.Value(), 9);
    // p is a const reference, so the component is looked up again for writing.
    root->transform().Find("Second")->gameObject().GetComponent<Probe>()->level.SetValue(10);
    EXPECT_EQ(db.vars().Find<int>("Level")->Value(), 10);
}

// The two crates set opposite halves of the fields: the first kg and open, the second text and
// count. A value written at the wrong offset would therefore change a member that the same crate
// expects to find at its default.
TEST(FieldPlaces, FieldsOfPlainBasesAreWrittenToTheirOwnMembers) {
    test::TempDir dir;
    WriteFile(dir.path(), "data/crate.json", R"({"type": "Crate", "kg": 2.5, "open": true})");
    WriteFile(dir.path(), "data/labelled.json", R"({"type": "Crate", "text": "box", "count": 3})");
    WriteFile(dir.path(), "templates/dial.json",
              R"({"name": "D", "components": [{"type": "Dial", "steps": 9, "label": "volume"}]})");
    World world;
    AssetDatabase& db = LoadOrFail(world, dir.path());

    const Crate* crate = db.Get<Crate>("crate");
    ASSERT_NE(crate, nullptr);
    // This is the default text of Label, which happens to equal the asset's id.
    EXPECT_EQ(crate->text, "crate");
    EXPECT_EQ(crate->kg, 2.5f);
    EXPECT_EQ(crate->count, 1);
    EXPECT_TRUE(crate->open);
    const Crate* labelled = db.Get<Crate>("labelled");
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->text, "box");
    EXPECT_EQ(labelled->kg, 1.f);
    EXPECT_EQ(labelled->count, 3);
    EXPECT_FALSE(labelled->open);

    GameObject* root = db.Instantiate(db.FindTemplate("dial"));
    ASSERT_NE(root, nullptr);
    const Dial& dial = *root->GetComponent<Dial>();
    EXPECT_EQ(dial.gain, 1.f);
    EXPECT_EQ(dial.steps, 9);
    EXPECT_EQ(dial.label, "volume");
    // The component's own state comes before Tuning's members, so this also checks that writing
    // steps did not land in it.
    EXPECT_TRUE(dial.enabled());
}

}  // namespace
}  // namespace duel::test
