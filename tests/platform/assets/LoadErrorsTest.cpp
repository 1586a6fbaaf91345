// Malformed inputs and the exact faults they report: file, JSON path, reason.

#include "platform/core/World.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

// Runs a table of broken inputs through the loader and compares every fault with its exact text.
// For each case the test writes a small valid root, adds the case's files, loads the result in a
// new World and turns the faults into strings. A separate test shows that the valid root loads by
// itself, which is what allows a fault in the table to be blamed on the case's files. The last
// test covers a root folder that does not exist, where there is nothing to write.
struct BadCase {
    // Printed with a failure, as all the cases share one test.
    const char* what;
    // Pairs of path below the root and file text. Some faults need two files, such as templates
    // that contain each other, or a list and the template that refers to it.
    std::vector<std::pair<std::string, std::string>> files;  // written over the base root
    std::vector<std::string> errors;                         // every fault, in order
};

// A small valid root that the cases add one bad file to.
void WriteBase(const std::filesystem::path& root) {
    // The sound target of "asset:w". It gives nothing but its type, so all its fields keep their
    // defaults.
    WriteFile(root, "data/w.json", R"({"type": "Weapon"})");
    // An asset that exists but is no Weapon, for the faults about a wrong type as opposed to a
    // missing file.
    WriteFile(root, "data/hat.json", R"({"type": "Headwear"})");
    // An int, so that binding the float field speed to it is a fault of kind. Its name is also
    // taken, which the case that declares Level again relies on.
    WriteFile(root, "vars/v.json", R"([{"name": "Level", "kind": "int", "value": 1}])");
    // The template that the override cases instantiate. Its child Arm has a Mover but no Probe,
    // and there is no object called Leg, so each of those cases misses exactly one thing.
    WriteFile(
        root, "templates/base.json",
        R"({"name": "Base", "children": [{"name": "Arm", "components": [{"type": "Mover"}]}]})");
}

// Wraps the fields in a template whose root T has a Probe and whose child Arm has a Mover. So
// "@Arm" is a good target for a Mover, while "@" gives the fault that T has none. The Probe is the
// first component, which is why the expected paths begin with /components/0. The text must not be
// empty, because a comma already stands before it. Inside this namespace the function hides the
// component class of the same name.
std::string Probe(const std::string& fields) {
    return R"({"name": "T", "components": [{"type": "Probe", )" + fields +
           R"(}], "children": [{"name": "Arm", "components": [{"type": "Mover"}]}]})";
}

// A fault reads "file:path: reason", and the path is left out when the file as a whole is wrong.
// Numbers in a path count from 0, so /0/items/2 is the third item of the first entry. Loading goes
// on after a fault: in the record list, items 0 and 2 are reported and the empty record between
// them is accepted. The column of a syntax error counts from 1: in {"type": "Weapon",} the stray
// brace is character 19. Two templates that contain each other give one fault, not one for each
// file.
const std::vector<BadCase> kCases = {
    {"malformed JSON",
     {{"data/x.json", "{\"type\": \"Weapon\",}"}},
     {"data/x.json: malformed JSON: parse error at line 1, column 19: syntax error while parsing "
      "object key - "
      "unexpected '}'; expected string literal"}},
    {"nested beyond what the JSON library can take",
     {{"data/x.json", std::string(60000, '[') + std::string(60000, ']')}},
     {"data/x.json: nests deeper than 256 levels"}},
    {"unknown asset type",
     {{"data/x.json", R"({"type": "Weapn"})"}},
     {R"(data/x.json:/type: unknown data asset type "Weapn" (did you mean "Weapon"?))"}},
    {"asset without a type",
     {{"data/x.json", R"({"shootSfx": "a"})"}},
     {R"(data/x.json: expected a data asset {"type": "<record type>", fields...})"}},
    {"unknown field",
     {{"data/x.json", R"({"type": "Weapon", "shootSfxx": "a"})"}},
     {R"(data/x.json:/shootSfxx: unknown field "shootSfxx" of Weapon (did you mean "shootSfx"?))"}},
    {"wrong value in a nested record",
     {{"data/x.json", R"({"type": "Weapon", "stats": {"health": "full"}})"}},
     {R"(data/x.json:/stats/health: expected an integer, got "full")"}},
    {"a float for an int",
     {{"data/x.json", R"({"type": "Weapon", "stats": {"health": 1.5}})"}},
     {"data/x.json:/stats/health: expected an integer, got 1.5"}},
    {"every fault of a file is reported",
     {{"data/x.json", R"({"type": "Weapon", "shootSfx": 1, "stats": {"damage": "lots"}})"}},
     {"data/x.json:/shootSfx: expected a string, got 1",
      R"(data/x.json:/stats/damage: expected a number, got "lots")"}},
    {"missing template",
     {{"data/x.json", R"({"type": "Weapon", "model": "template:nope"})"}},
     {R"(data/x.json:/model: no template "nope" (looked for templates/nope.json))"}},
    {"template reference without its prefix",
     {{"data/x.json", R"({"type": "Weapon", "model": "base"})"}},
     {R"(data/x.json:/model: expected a template reference "template:<id>" or null, got "base")"}},
    {"asset of the wrong type",
     {{"templates/t.json", Probe(R"("weapon": "asset:hat")")}},
     {R"(templates/t.json:/components/0/weapon: the asset "hat" is a Headwear, not a Weapon)"}},
    {"missing asset",
     {{"templates/t.json", Probe(R"("weapons": ["asset:w", "asset:nope"])")}},
     {R"(templates/t.json:/components/0/weapons/1: no data asset "nope" (looked for data/nope.json))"}},
    {"unknown var",
     {{"templates/t.json", Probe(R"("level": "var:Nope")")}},
     {R"(templates/t.json:/components/0/level: no shared var "Nope")"}},
    {"var of another kind",
     {{"templates/t.json", Probe(R"("speed": "var:Level")")}},
     {R"(templates/t.json:/components/0/speed: the shared var "Level" holds an int, not a float)"}},
    {"unknown component type",
     {{"templates/t.json", R"({"components": [{"type": "Movr"}]})"}},
     {R"(templates/t.json:/components/0/type: unknown component type "Movr" (did you mean "Mover"?))"}},
    {"a record is no component",
     {{"templates/t.json", R"({"components": [{"type": "Stats"}]})"}},
     {"templates/t.json:/components/0/type: Stats is not a component type"}},
    {"unknown key of an object",
     {{"templates/t.json", R"({"name": "T", "colour": 1})"}},
     {R"(templates/t.json:/colour: unknown key "colour" (an object has name, tag, layer, active, position, )"
      R"(rotation, scale, components, children, template, overrides))"}},
    {"unknown layer",
     {{"templates/t.json", R"({"children": [{"layer": "Nope"}]})"}},
     {R"(templates/t.json:/children/0/layer: unknown layer "Nope")"}},
    {"bad rotation",
     {{"templates/t.json", R"({"rotation": [0, 90]})"}},
     {"templates/t.json:/rotation: expected Euler angles in degrees [x, y, z], got an array"}},
    {"path to a missing object",
     {{"scenes/s.json", R"({"objects": [{"name": "A"},
        {"name": "B", "components": [{"type": "Probe", "refObject": "@A/Leg"}]}]})"}},
     {R"(scenes/s.json:/objects/1/components/0/refObject: @A/Leg: no object "Leg" under @A)"}},
    {"path to an object without the component",
     {{"templates/t.json", Probe(R"("refMover": "@")")}},
     {R"(templates/t.json:/components/0/refMover: @: the object "T" has no Mover)"}},
    {"scene path without a root name",
     {{"scenes/s.json", R"({"objects": [{"components": [{"type": "Probe", "refObject": "@"}]}]})"}},
     {R"(scenes/s.json:/objects/0/components/0/refObject: @: a path in a scene starts with the name of a root )"
      R"(object ("@Name/..."))"}},
    {"unknown method",
     {{"templates/t.json",
       Probe(R"("onFire": [{"target": "@", "component": "Probe", "method": "Fires"}])")}},
     {R"(templates/t.json:/components/0/onFire/0/method: Probe has no method "Fires")"}},
    {"method needs an argument",
     {{"templates/t.json",
       Probe(R"("onFire": [{"target": "@Arm", "component": "Mover", "method": "Count"}])")}},
     {R"(templates/t.json:/components/0/onFire/0/method: Mover.Count takes an int: give "arg" (or "dynamic": true))"}},
    {"argument of the wrong kind",
     {{"templates/t.json",
       Probe(
           R"("onFire": [{"target": "@Arm", "component": "Mover", "method": "Count", "arg": "two"}])")}},
     {R"(templates/t.json:/components/0/onFire/0/method: Mover.Count takes an int, but "arg" is "two")"}},
    {"event target without the component",
     {{"templates/t.json",
       Probe(R"("onFire": [{"target": "@", "component": "Mover", "method": "Ping"}])")}},
     {R"(templates/t.json:/components/0/onFire/0/target: @: the object "T" has no Mover)"}},
    {"object argument without the component",
     {{"templates/t.json",
       Probe(
           R"("onFire": [{"target": "@Arm", "component": "Mover", "method": "Follow", "arg": "@"}])")}},
     {R"(templates/t.json:/components/0/onFire/0/method/arg: @: the object "T" has no Mover)"}},
    {"instance of a missing template",
     {{"scenes/s.json", R"({"objects": [{"template": "nope"}]})"}},
     {R"(scenes/s.json:/objects/0/template: no template "nope" (looked for templates/nope.json))"}},
    {"templates that contain each other",
     {{"templates/a.json", R"({"children": [{"template": "b"}]})"},
      {"templates/b.json", R"({"children": [{"template": "a"}]})"}},
     {R"(templates/b.json:/children/0/template: the template "a" contains itself (a -> b -> a))"}},
    {"override of a missing object",
     {{"scenes/s.json",
       R"({"objects": [{"template": "base", "overrides": [{"target": "@Leg", "active": false}]}]})"}},
     {R"(scenes/s.json:/objects/0/overrides/0/target: @Leg: no object "Leg" under @ in the instance of "base")"}},
    {"override of a missing component",
     {{"scenes/s.json",
       R"({"objects": [{"template": "base", "overrides": [{"target": "@Arm", "component": "Probe", "fields": {}}]}]})"}},
     {R"(scenes/s.json:/objects/0/overrides/0/component: the object "Arm" of the instance has no Probe)"}},
    {"override field of a wrong value",
     {{"scenes/s.json",
       R"({"objects": [{"template": "base", "overrides": [{"target": "@Arm", "component": "Mover", "fields": {"speed": true}}]}]})"}},
     {"scenes/s.json:/objects/0/overrides/0/fields/speed: expected a number, got true"}},
    {"layer number outside 0..31",
     {{"project.json", R"({"layers": {"32": "Far", "x": "Near"}})"}},
     {R"(project.json:/layers/32: layer numbers go from 0 to 31, got "32")",
      R"(project.json:/layers/x: layer numbers go from 0 to 31, got "x")"}},
    {"a layer name given twice",
     {{"project.json", R"({"layers": {"8": "Ground", "9": "Ground"}})"}},
     {R"(project.json:/layers/9: the name "Ground" is layer 8's already)"}},
    {"an empty layer name",
     {{"project.json", R"({"layers": {"7": ""}})"}},
     {"project.json:/layers/7: layer 7 is given an empty name"}},
    {"a built-in layer renamed",
     {{"project.json", R"({"layers": {"2": "Glass"}})"}},
     {R"(project.json:/layers/2: layer 2 is the engine's "Ignore Raycast"; it cannot be renamed "Glass")"}},
    {"scene in the build list without a file",
     {{"project.json", R"({"scenes": ["nope"]})"}},
     {R"(project.json:/scenes/0: no scene "nope" (looked for scenes/nope.json))"}},
    {"var with a bad value",
     {{"vars/x.json", R"([{"name": "X", "kind": "int", "value": 1.5}])"}},
     {"vars/x.json:/0/value: expected a 32-bit integer, got 1.5"}},
    {"var declared twice",
     {{"vars/x.json", R"([{"name": "Level", "kind": "int", "value": 2}])"}},
     {"vars/x.json:/0/name: shared var 'Level' already exists"}},
    {"record var with a bad field",
     {{"vars/x.json", R"([{"name": "S", "kind": "Stats", "value": {"hp": 1}}])"}},
     {R"(vars/x.json:/0/value/hp: unknown field "hp" of Stats)"}},
    {"list item of the wrong kind",
     {{"vars/x.json", R"([{"list": "L", "kind": "int", "items": [1, "two"]}])"}},
     {R"(vars/x.json:/0/items/1: expected an integer, got "two")"}},
    {"record list whose items are no array",
     {{"vars/x.json", R"([{"list": "L", "kind": "Stats", "items": {"health": 1}}])"}},
     {"vars/x.json:/0/items: expected an array, got an object"}},
    {"record list with bad items",
     {{"vars/x.json", R"([{"list": "L", "kind": "Stats", "items": [{"hp": 1}, {}, 3]}])"}},
     {R"(vars/x.json:/0/items/0/hp: unknown field "hp" of Stats)",
      "vars/x.json:/0/items/2: expected an object (a Stats), got 3"}},
    {"asset list with bad items",
     {{"vars/x.json",
       R"([{"list": "L", "kind": "asset:Weapon", "items": ["asset:w", "asset:hat", "w", null, "asset:no"]}])"}},
     {R"(vars/x.json:/0/items/1: the asset "hat" is a Headwear, not a Weapon)",
      R"(vars/x.json:/0/items/2: expected a Weapon reference "asset:<id>" or null, got "w")",
      R"(vars/x.json:/0/items/4: no data asset "no" (looked for data/no.json))"}},
    {"asset var naming an asset of another type",
     {{"vars/x.json", R"([{"name": "W", "kind": "asset:Weapon", "value": "asset:hat"}])"}},
     {R"(vars/x.json:/0/value: the asset "hat" is a Headwear, not a Weapon)"}},
    {"record list declared twice",
     {{"vars/x.json",
       R"([{"list": "L", "kind": "Stats"}, {"list": "L", "kind": "asset:Weapon"}])"}},
     {"vars/x.json:/1/items: shared list 'L' already exists"}},
    {"list of an unknown kind",
     {{"vars/x.json", R"([{"list": "L", "kind": "Hat", "items": []}])"}},
     {R"(vars/x.json:/0/kind: unknown shared list kind "Hat" (int, float, bool, string, a record type, or )"
      R"(asset:<record type>))"}},
    {"list reference to a list of another kind",
     {{"vars/x.json", R"([{"list": "L", "kind": "int"}])"},
      {"templates/t.json", Probe(R"("arsenal": "list:L")")}},
     {R"(templates/t.json:/components/0/arsenal: no shared list "L" of asset:Weapon)"}},
};

// Checks three things for each case: the faults, the exit code and the state of the database. It
// calls Load directly, since LoadOrFail would count the expected faults as failures of the test.
TEST(LoadErrors, EachMalformedInputReportsFileJsonPathAndReason) {
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Folder and World are made inside the loop, so neither files nor loaded assets pass from
        // one case to the next.
        test::TempDir dir;
        WriteBase(dir.path());
        // Written after the base root, so a case that used one of its paths would replace that
        // file.
        for (const auto& [rel, text] : c.files) WriteFile(dir.path(), rel, text);
        World world;
        // Kept as a reference because the database is asked about its state after the load.
        auto& db = world.Get<AssetDatabase>();
        const LoadReport report = db.Load({dir.path(), MakeRegistry()});
        std::vector<std::string> got;
        for (const LoadError& e : report.errors()) got.push_back(e.ToString());
        // An EXPECT and not an ASSERT, so one wrong message does not hide the results of the cases
        // that follow.
        EXPECT_EQ(got, c.errors);
        // The code is the same whether a case has one fault or several.
        EXPECT_EQ(report.ExitCode(), 2);
        // One bad file is enough to leave the database unloaded, although the files of the base
        // root are sound.
        EXPECT_FALSE(db.loaded());
    }
}

// The control for the table: if this fails, look at WriteBase before the cases, as their lists of
// faults would then be wrong too.
TEST(LoadErrors, TheBaseRootLoads) {
    test::TempDir dir;
    WriteBase(dir.path());
    World world;
    // LoadOrFail already fails the test on a fault. The check of loaded() adds the opposite of
    // what the table expects after a failed load.
    EXPECT_TRUE(LoadOrFail(world, dir.path()).loaded());
}

// A missing root gives a single fault about the folder itself, not one for each kind of file that
// could not be found in it.
TEST(LoadErrors, AMissingRootIsReported) {
    World world;
    const LoadReport report =
        world.Get<AssetDatabase>().Load({"/nonexistent/assets", MakeRegistry()});
    // Asserted because the next line reads the first fault.
    ASSERT_EQ(report.errors().size(), 1u);
    EXPECT_EQ(report.errors()[0].ToString(),
              "/nonexistent/assets: the assets folder does not exist");
    // The heading says "1 error" in the singular, where several faults give "errors". Each fault
    // is indented by two spaces on a line of its own, and the text has no line break at the end.
    EXPECT_EQ(report.Summary("/nonexistent/assets"),
              "Assets in /nonexistent/assets failed to load (1 error):\n"
              "  /nonexistent/assets: the assets folder does not exist");
}

}  // namespace
}  // namespace duel::test
