// Field rules declared at registration (ranges, required, non-empty, names) and
// record checks: each broken rule is one fault naming file, JSON path and reason.

#include <fmt/format.h>

#include "platform/core/World.h"
#include "tests/platform/assets/AssetTestSupport.h"

namespace duel::test {
namespace {

// Declares rules on the fields of a few types, loads small roots that break them and compares the
// full list of faults. RuledRegistry attaches the rules, WriteRuledBase writes the files the cases
// refer to, and LoadRuled runs one load in a World of its own and hands back the report. The table
// drives all this, one file per case. This Crate hides the one from TestTypes.h inside the unnamed
// namespace, and its defaults keep every range, so a case fails only through what its file says.
struct Crate {
    glm::vec3 size{1.f, 1.f, 1.f};
    int stack = 1;
    float fill = 0.5f;
    std::vector<int> slots{1};
    // Having a default does not satisfy Required: the rule asks for the field in the JSON.
    std::string label = "crate";
    std::string icon;
    std::string scene;
    std::string term;
    SharedRef<int> count{1};
    int from = 0;
    int to = 1;
};

class Lid : public Component {
  public:
    float weight = 1.f;
};

// A rule applies to the Field named just before it, so the order of the chain matters. On a list,
// NonEmpty looks at the list itself and Max at each item. Positive on a vector looks at each
// number, so [1, 0, -2] gives two faults, at /size/1 and /size/2.
std::shared_ptr<TypeRegistry> RuledRegistry() {
    auto r = std::make_shared<TypeRegistry>();
    r->Record<Crate>("Crate")
        .Field("size", &Crate::size)
        .Positive()
        .Field("stack", &Crate::stack)
        .Min(1)
        .Field("fill", &Crate::fill)
        .Range(0, 1)
        .Field("slots", &Crate::slots)
        .NonEmpty()
        .Max(9)
        .Field("label", &Crate::label)
        .Required()
        .NonEmpty()
        .Field("icon", &Crate::icon)
        .Names("asset:Crate")
        .Field("scene", &Crate::scene)
        .Names("scene")
        .Field("term", &Crate::term)
        .Names("term")
        .Field("count", &Crate::count)
        .Min(0)
        .Field("from", &Crate::from)
        .Field("to", &Crate::to)
        .Check([](const Crate& c, DecodeContext& ctx) {
            // Equal ends are allowed: from 2 to 2 passes, from 3 to 2 does not.
            if (c.from <= c.to) return;
            // Adds "to" to the path while it is alive, so the fault is placed at /to and not at
            // the whole record. It has to be a named variable that lasts until the Error call.
            DecodeContext::PathScope scope(ctx, "to");
            ctx.Error(fmt::format("must not be below from ({}), got {}", c.from, c.to));
        });
    r->Record<Headwear>("Headwear").Field("label", &Headwear::label);
    // Required holds where a template adds the component. An override may leave weight out, yet
    // Positive still applies to a weight it gives.
    r->Component<Lid>("Lid").Field("weight", &Lid::weight).Required().Positive();
    return r;
}

// The World ends with this function, so callers get only the report and cannot look at the loaded
// assets.
LoadReport LoadRuled(const std::filesystem::path& root) {
    World world;
    AssetLoadOptions options{root, RuledRegistry()};
    // Backs the rule Names("term"). An empty result accepts the name, and other text becomes the
    // reason of the fault.
    options.names["term"] = [](std::string_view term) -> std::string {
        return term == "Open" ? "" : fmt::format("no term \"{}\"", term);
    };
    return world.Get<AssetDatabase>().Load(std::move(options));
}

// These files must load without faults, as each case expects only the faults of its own file.
void WriteRuledBase(const std::filesystem::path& root) {
    WriteFile(root, "project.json", R"({"scenes": ["yard"]})");
    WriteFile(root, "scenes/yard.json", R"({"objects": []})");
    WriteFile(root, "data/hat.json", R"({"type": "Headwear"})");
    // The value -1 would break Min(0) of the field count. The case that refers to this var expects
    // no fault, which shows that the rule checks literal values only.
    WriteFile(root, "vars/v.json", R"([{"name": "Count", "kind": "int", "value": -1}])");
    WriteFile(root, "templates/box.json", R"({"components": [{"type": "Lid", "weight": 2}]})");
}

struct RuleCase {
    const char* what;
    // Path below the root, which is also how the expected faults begin.
    std::string rel;
    std::string text;
    std::vector<std::string> errors;  // empty: the file is sound
};

// Gives the required label, so a case can break one rule at a time. CrateWith("\"stack\": 0")
// yields {"type": "Crate", "label": "c", "stack": 0}; with no fields the comma is left out too.
std::string CrateWith(const std::string& fields) {
    return R"({"type": "Crate", "label": "c")" + (fields.empty() ? "" : ", " + fields) + "}";
}

// The first case sits on the limits, with stack 1, fill 1 and a slot of 9, to show that they are
// inclusive. Its icon names "c", the very asset being loaded, so names are looked up among all the
// data files, including the one that holds them.
const std::vector<RuleCase> kRuleCases = {
    {"every rule kept",
     "data/c.json",
     CrateWith(R"("size": [1, 2, 3], "stack": 1, "fill": 1, "slots": [9], "icon": "c",
                  "scene": "yard", "term": "Open", "from": 2, "to": 2)"),
     {}},
    {"empty names name nothing",
     "data/c.json",
     CrateWith(R"("icon": "", "scene": "", "term": "")"),
     {}},
    {"a var reference is left to the var", "data/c.json", CrateWith(R"("count": "var:Count")"), {}},
    {"a size with a zero side",
     "data/c.json",
     CrateWith(R"("size": [1, 0, -2])"),
     {"data/c.json:/size/1: must be greater than 0, got 0",
      "data/c.json:/size/2: must be greater than 0, got -2"}},
    {"below a minimum",
     "data/c.json",
     CrateWith(R"("stack": 0)"),
     {"data/c.json:/stack: must be at least 1, got 0"}},
    {"outside a range",
     "data/c.json",
     CrateWith(R"("fill": 5)"),
     {"data/c.json:/fill: must be from 0 to 1, got 5"}},
    {"an empty list",
     "data/c.json",
     CrateWith(R"("slots": [])"),
     {"data/c.json:/slots: must not be empty"}},
    {"an item above a maximum",
     "data/c.json",
     CrateWith(R"("slots": [1, 10])"),
     {"data/c.json:/slots/1: must be at most 9, got 10"}},
    {"a required field left out",
     "data/c.json",
     R"({"type": "Crate"})",
     {R"(data/c.json:/label: Crate needs the field "label")"}},
    {"an empty text",
     "data/c.json",
     R"({"type": "Crate", "label": ""})",
     {"data/c.json:/label: must not be empty text"}},
    {"a name of no asset",
     "data/c.json",
     CrateWith(R"("icon": "nothingHere")"),
     {R"(data/c.json:/icon: no data asset "nothingHere" (looked for data/nothingHere.json))"}},
    {"a name of an asset of another type",
     "data/c.json",
     CrateWith(R"("icon": "hat")"),
     {R"(data/c.json:/icon: the asset "hat" is a Headwear, not a Crate)"}},
    {"a name of no scene",
     "data/c.json",
     CrateWith(R"("scene": "barn")"),
     {R"(data/c.json:/scene: no scene "barn" (looked for scenes/barn.json))"}},
    {"a name of a set the program gives",
     "data/c.json",
     CrateWith(R"("term": "Shut")"),
     {R"(data/c.json:/term: no term "Shut")"}},
    {"a record check",
     "data/c.json",
     CrateWith(R"("from": 3, "to": 2)"),
     {"data/c.json:/to: must not be below from (3), got 2"}},
    {"rules of records nested in a list",
     "vars/l.json",
     R"([{"list": "L", "kind": "Crate", "items": [{"label": "a"}, {"label": "b", "stack": -1}]}])",
     {"vars/l.json:/0/items/1/stack: must be at least 1, got -1"}},
    {"a component's rules",
     "templates/t.json",
     R"({"components": [{"type": "Lid", "weight": 0}]})",
     {"templates/t.json:/components/0/weight: must be greater than 0, got 0"}},
    {"a component without its required field",
     "templates/t.json",
     R"({"components": [{"type": "Lid"}]})",
     {R"(templates/t.json:/components/0/weight: Lid needs the field "weight")"}},
    {"an override needs no required field but keeps the ranges",
     "scenes/s.json",
     R"({"objects": [{"template": "box", "overrides": [
          {"target": "@", "component": "Lid", "fields": {}},
          {"target": "@", "component": "Lid", "fields": {"weight": -1}}]}]})",
     {"scenes/s.json:/objects/0/overrides/1/fields/weight: must be greater than 0, got -1"}},
};

TEST(FieldRules, EachBrokenRuleIsOneFaultAtItsPath) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so no file of an earlier case is loaded again.
        TempDir dir;
        WriteRuledBase(dir.path());
        WriteFile(dir.path(), c.rel, c.text);
        const LoadReport report = LoadRuled(dir.path());
        std::vector<std::string> got;
        for (const LoadError& e : report.errors()) got.push_back(e.ToString());
        // Compares the whole list, so an extra fault or another order fails as well. The trace
        // above tells which case it was, and the loop goes on to the next.
        EXPECT_EQ(got, c.errors);
    }
}

// Misuse of the registry throws while types are being registered, before any file is read, and
// never turns into an entry of a LoadReport.
TEST(FieldRules, ARuleWithoutItsFieldIsAProgrammingError) {
    TypeRegistry r;
    EXPECT_THROW(r.Record<Headwear>("Headwear").Min(1), std::logic_error);
    EXPECT_THROW(r.Component<Lid>("Lid").Check([](const Lid&, DecodeContext&) {}),
                 std::logic_error);
}

}  // namespace
}  // namespace duel::test
