// Malformed engine values in data and the faults they report: file, JSON path, reason.

#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "tests/platform/catalog/CatalogTestSupport.h"
#include "tests/support/TempDir.h"

namespace duel::test {
namespace {

// One malformed file and the exact report it must produce. The table below holds the cases and a
// single test runs them.
struct BadCase {
    // Shown as a trace when the case fails, since the cases share one test.
    const char* what;
    // Relative to the asset root. The folder decides how the file is read: data/ holds typed
    // records, templates/ holds objects with components.
    std::string rel;  // the one bad file written over the base root
    std::string text;
    // Compared as a whole list, so a missing, extra or reordered fault fails the case, as does any
    // change in the wording of a message.
    std::vector<std::string> errors;  // every fault, in order
};

// Provides the assets that the wrong-type cases point to, sprites/coin and meshes/crate. They must
// exist for those cases to reach the type check, and must load without faults themselves, or their
// errors would appear in every case.
void WriteBase(const std::filesystem::path& root) {
    WriteFile(root, "data/sprites/coin.json", R"({"type": "Sprite"})");
    WriteFile(root, "data/meshes/crate.json", R"({"type": "Mesh"})");
}

// A template with one component of `type` and `fields`, and a muzzle flash to wire calls to.
std::string With(const std::string& type, const std::string& fields) {
    // The fields go in after a comma, so they must be at least one JSON member written without
    // outer braces: "controller": 1 for an Animator gives {"type": "Animator", "controller": 1}.
    // The component is the first in its list, which is why the expected paths begin with
    // /components/0.
    return R"({"components": [{"type": ")" + type + "\", " + fields +
           R"(}], "children": [{"name": "Flash", "components": [{"type": "ParticleSystem"}]}]})";
}
// A template whose path's trigger group makes one call.
std::string Wired(const std::string& call) {
    // Unlike the fields above, the call is a complete JSON object with its braces. It becomes the
    // first call of the first group, hence /triggerGroups/0/onTrigger/0 in the expected paths.
    return With("SplinePath", R"("triggerGroups": [{"onTrigger": [)" + call + "]}]");
}

// Cases on plain records come first, then those that need a component. Most expect one fault; the
// case with two misspelt clips expects both, so decoding has to go on after the first, and it
// checks the replaced clip's name as well as the replacement.
const std::vector<BadCase> kCases = {
    {"an enum value of another name",
     "data/x.json",
     R"({"type": "Material", "shader": "Toony"})",
     {R"(data/x.json:/shader: expected a ShaderKind (Toon, Unlit, TransparentUnlit, Additive, Dummy), got "Toony")"}},
    {"an enum value as a number",
     "data/x.json",
     R"({"type": "Feel", "haptic": 2})",
     {"data/x.json:/haptic: expected a HapticPattern (LightImpact, MediumImpact, HeavyImpact, "
      "SoftImpact), got 2"}},
    {"a misspelt clip",
     "data/x.json",
     R"({"type": "Feel", "dance": "danse"})",
     {R"(data/x.json:/dance: no animation clip "danse" in the animation library (did you mean "dance"?))"}},
    {"an enum of a nested type",
     "templates/t.json",
     With("VirtualCamera", R"("followSpace": "Behind")"),
     {R"(templates/t.json:/components/0/followSpace: expected a FollowSpace (World, TargetYaw, Target), got "Behind")"}},
    {"text for a whole number",
     "templates/t.json",
     With("ParticleSystem", R"("maxParticles": "many")"),
     {R"(templates/t.json:/components/0/maxParticles: expected an integer, got "many")"}},
    {"a number for a range",
     "templates/t.json",
     With("ParticleSystem", R"("startSpeed": 3)"),
     {"templates/t.json:/components/0/startSpeed: expected an object (a ParticleRange), got 3"}},
    {"noise channels short of three",
     "templates/t.json",
     With("VirtualCamera", R"("noise": {"profile": {"position": [{}, {}]}})"),
     {"templates/t.json:/components/0/noise/profile/position: expected an array of 3 values, got "
      "one of 2"}},
    {"a bad value inside a noise channel",
     "templates/t.json",
     With("VirtualCamera",
          R"("noise": {"profile": {"orientation": [{}, {"amplitude": true}, {}]}})"),
     {"templates/t.json:/components/0/noise/profile/orientation/1/amplitude: expected a number, "
      "got true"}},
    {"a negative seed",
     "templates/t.json",
     With("VirtualCamera", R"("noise": {"seed": -1})"),
     {"templates/t.json:/components/0/noise/seed: expected a whole number from 0 to 4294967295, "
      "got -1"}},
    {"a sprite for a mesh",
     "templates/t.json",
     With("MeshRenderer", R"("sharedMesh": "asset:sprites/coin")"),
     {R"(templates/t.json:/components/0/sharedMesh: the asset "sprites/coin" is a Sprite, not a Mesh)"}},
    {"a mesh for a material slot",
     "templates/t.json",
     With("LineRenderer", R"("sharedMaterials": ["asset:meshes/crate"])"),
     {R"(templates/t.json:/components/0/sharedMaterials/0: the asset "meshes/crate" is a Mesh, not a Material)"}},
    {"an unknown controller",
     "templates/t.json",
     With("Animator", R"("controller": "boxer")"),
     {R"(templates/t.json:/components/0/controller: no animator controller "boxer" in the animation library )"
      "(looked for a file boxer.controller.json)"}},
    {"a controller by something else than its name",
     "templates/t.json",
     With("Animator", R"("controller": 1)"),
     {"templates/t.json:/components/0/controller: expected an animator controller's name or null, "
      "got 1"}},
    {"a misspelt clip to override",
     "templates/t.json",
     With("Animator", R"("clipOverrides": {"cheeer": "dance", "stand": "danse"})"),
     {R"(templates/t.json:/components/0/clipOverrides/cheeer: no animation clip "cheeer" in the animation library )"
      R"((did you mean "cheer"?))",
      R"(templates/t.json:/components/0/clipOverrides/stand: no animation clip "danse" in the animation library )"
      R"((did you mean "dance"?))"}},
    {"a call to a component its target lacks",
     "templates/t.json",
     Wired(R"({"target": "@Flash", "component": "Animator", "method": "Play", "arg": "Cheer"})"),
     {R"(templates/t.json:/components/0/triggerGroups/0/onTrigger/0/target: @Flash: the object "Flash" has no Animator)"}},
    {"a call with an argument of the wrong kind",
     "templates/t.json",
     Wired(
         R"({"target": "@Flash", "component": "ParticleSystem", "method": "Emit", "arg": "ten"})"),
     {R"(templates/t.json:/components/0/triggerGroups/0/onTrigger/0/method: ParticleSystem.Emit takes an int, but "arg" is "ten")"}},
    {"an argument to a call of another kind",
     "templates/t.json",
     Wired(R"({"target": "@Flash", "component": "ParticleSystem", "method": "Stop", "arg": 3})"),
     {"templates/t.json:/components/0/triggerGroups/0/onTrigger/0/method: ParticleSystem.Stop "
      "takes no argument or "
      "a bool, but \"arg\" is 3"}},
};

TEST(EngineTypesErrors, MalformedValuesAreReportedWithTheirFileAndPath) {
    // Loaded once and shared by the cases, which read it through a pointer to const.
    const auto animations = FixtureAnimations();
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one bad file from turning up in the next case's report.
        TempDir dir;
        WriteBase(dir.path());
        WriteFile(dir.path(), c.rel, c.text);
        // The database belongs to the world, so a new world also starts with no assets loaded.
        World world;
        const LoadReport report =
            world.Get<AssetDatabase>().Load({dir.path(), MakeRegistry(animations)});
        // Turned into text so that a failed comparison prints readable messages. The paths in them
        // are relative to the root, which lets the table ignore the temporary folder's name.
        std::vector<std::string> got;
        for (const LoadError& e : report.errors()) got.push_back(e.ToString());
        EXPECT_EQ(got, c.errors);
        // The code a load with faults must give, whatever the kind or number of the faults.
        EXPECT_EQ(report.ExitCode(), 2);
    }
}

// Without a library a name cannot be looked up at all, so the message must say that instead of
// calling the name unknown or suggesting another.
TEST(EngineTypesErrors, AnimationNamesNeedTheLibrary) {
    TempDir dir;
    WriteFile(
        dir.path(), "templates/named.json",
        R"({"components": [{"type": "Animator", "controller": "fighter", "clipOverrides": {"cheer": "dance"}}]})");
    WriteFile(dir.path(), "data/feel.json", R"({"type": "Feel", "dance": "dance"})");
    World world;
    const LoadReport report = world.Get<AssetDatabase>().Load({dir.path(), MakeRegistry(nullptr)});
    // Fatal on failure, because the lines below index the list. The data file gives one fault and
    // the template two.
    ASSERT_EQ(report.errors().size(), 3u);
    EXPECT_EQ(
        report.errors()[0].ToString(),
        "data/feel.json:/dance: cannot find the animation clip \"dance\": no animation library was "
        "given to the "
        "type registry (the program loads assets/animations and passes it to RegisterEngineTypes)");
    // Fields are decoded in key order.
    EXPECT_EQ(report.errors()[1].jsonPath, "/components/0/clipOverrides");
    // Written first in the template but reported after clipOverrides. The overrides name two clips
    // yet give a single fault, whose path stops at the map itself.
    EXPECT_EQ(report.errors()[2].jsonPath, "/components/0/controller");
    EXPECT_EQ(report.errors()[2].reason,
              "cannot find the animator controller \"fighter\": no animation library was given to "
              "the type registry "
              "(the program loads assets/animations and passes it to RegisterEngineTypes)");
}

// The counterpart of the test above: a missing library is a fault where an animation is named, not
// wherever an Animator appears.
TEST(EngineTypesErrors, AnAnimatorNamingNoAnimationLoadsWithoutTheLibrary) {
    TempDir dir;
    WriteFile(
        dir.path(), "templates/plain.json",
        R"({"components": [{"type": "Animator", "controller": null, "clipOverrides": {}, "speed": 2}]})");
    World world;
    auto& db = world.Get<AssetDatabase>();
    const LoadReport report = db.Load({dir.path(), MakeRegistry(nullptr)});
    // The template is looked up and instantiated below, which needs a clean load; the summary
    // tells what went wrong if there was none.
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    // The template is found by its file name without folder or extension. The new object lives in
    // the world, so the pointer must not be used after the world is gone.
    const Animator* animator = db.Instantiate(db.FindTemplate("plain"))->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller, nullptr);
    // Shows that the rest of the component was still decoded, and that a whole number in JSON fits
    // a float field.
    EXPECT_FLOAT_EQ(animator->speed, 2.f);
}

}  // namespace
}  // namespace duel::test
