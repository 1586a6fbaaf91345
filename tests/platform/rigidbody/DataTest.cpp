// Physics components, the layer table and the world's settings as data: registered
// fields, the shipped files, and the faults of bad tables and settings.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/base/Log.h"
#include "platform/rigidbody/RegisterPhysicsTypes.h"
#include "tests/support/ShippedProject.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace duel::test {
namespace {

// Writes JSON project files into a temporary directory, loads them through the AssetDatabase and
// checks what arrives in the components, the simulation and the layer matrix. Control runs in
// stages: files are written first, Load() reads them into the database, and only then does an
// Instantiate, LoadLayers or LoadSettings call bring the data to the physics. Tests of faults
// compare whole messages or their file and path, and also check that the valid values beside a bad
// one took effect. WriteFile makes the parent folders first, and its stream is a temporary, so the
// file is flushed and closed before the next statement loads it.
void WriteFile(const std::filesystem::path& root, const std::string& rel, const std::string& text) {
    const std::filesystem::path p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Each call builds a new registry and fills it with the physics types, so no load shares
// registered state with another. The shared pointer passes into the load options.
std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    RegisterPhysicsTypes(*r);
    return r;
}

// Found from this source file and not from the working directory: three levels up from
// tests/platform/rigidbody is the root that holds assets. The path is only as absolute as the
// compiler's __FILE__.
const std::filesystem::path kShippedLayers =
    std::filesystem::path(__FILE__).parent_path() / "../../../assets/data/physics/layers.json";
const std::filesystem::path kShippedWorld =
    std::filesystem::path(__FILE__).parent_path() / "../../../assets/data/physics/world.json";

// The base fixture's world and physics and the member dir all exist before the constructor's body
// runs, so the project can be written there. Loading is left to each test, which first adds or
// replaces files of its own.
class PhysicsData : public PhysicsScene {
  protected:
    PhysicsData() { WriteProjectWithShippedLayers(dir.path()); }
    TempDir dir;
    // Reads the directory as it stands at the call, so a test must have written its files by then.
    // Faults come back in the report, and each caller has to check it.
    LoadReport Load() { return world.Get<AssetDatabase>().Load({dir.path(), Registry()}); }
};

TEST_F(PhysicsData, TemplatesCarryEveryPhysicsField) {
    // The file's name gives the template's name, "bullet". The velocities are there although the
    // body is kinematic, to show that such fields load without a fault and are then not kept as
    // motion.
    WriteFile(dir.path(), "templates/bullet.json", R"({
        "layer": "MovingAndColliding",
        "components": [
            {"type": "Rigidbody", "mass": 2.5, "isKinematic": true, "useGravity": false, "drag": 0.5,
             "angularDrag": 0.25, "constraints": ["FreezeRotationX", "FreezePositionY"],
             "detectCollisions": false, "contactResponse": false, "velocity": [1, 2, 3],
             "angularVelocity": [0, 1, 0]},
            {"type": "CapsuleCollider", "isTrigger": true, "center": [0, 0.5, 0], "radius": 0.1,
             "height": 0.6, "direction": 2}
        ],
        "children": [
            {"name": "Tip", "components": [{"type": "SphereCollider", "radius": 0.05, "center": [0, 0, 0.3]}]},
            {"name": "Fin", "components": [{"type": "BoxCollider", "size": [0.1, 0.2, 0.3], "enabled": false}]}
        ]})");
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
    GameObject* bullet =
        world.Get<AssetDatabase>().Instantiate("bullet", {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(bullet, nullptr);

    auto* rb = bullet->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 2.5f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 0.25f);
    // The list of names in the file becomes one value, the bitwise or of its flags.
    EXPECT_EQ(rb->constraints(),
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezePositionY);
    EXPECT_FALSE(rb->detectCollisions());
    EXPECT_FALSE(rb->contactResponse());
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0, 0, 0))
        << "a kinematic body has no velocity of its own";
    // The body was made from the loaded values.
    const PhysicsWorld& pw = physics.physicsWorld();
    // The handle has to be valid before it is used to ask the physics world about the body; a
    // failed assertion ends the test here.
    ASSERT_TRUE(rb->handle());
    EXPECT_FLOAT_EQ(pw.GetMass(rb->handle()), 2.5f);
    EXPECT_FALSE(pw.DetectsCollisions(rb->handle()));
    EXPECT_FALSE(pw.HasContactResponse(rb->handle()));

    auto* capsule = bullet->GetComponent<CapsuleCollider>();
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->center(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(capsule->radius(), 0.1f);
    EXPECT_EQ(capsule->height(), 0.6f);
    EXPECT_EQ(capsule->direction(), 2);
    const ColliderGeometry g = pw.GetGeometry(capsule->handle());
    EXPECT_EQ(g.shape, ColliderGeometry::Shape::Capsule);
    // The number 2 in the file, kept as it is by the component, is the Z axis in the simulation's
    // geometry.
    EXPECT_EQ(g.direction, ColliderGeometry::Axis::Z);
    // The template gives the layer by name. The project's names turn it into 9, and the collider
    // in the simulation carries the number of its object.
    EXPECT_EQ(pw.GetLayer(capsule->handle()), 9);

    auto* tip = bullet->transform().Find("Tip")->gameObject().GetComponent<SphereCollider>();
    EXPECT_EQ(tip->radius(), 0.05f);
    // Tip has no Rigidbody of its own, so its collider joins the body of the parent object.
    EXPECT_EQ(tip->attachedRigidbody(), rb);
    auto* fin = bullet->transform().Find("Fin")->gameObject().GetComponent<BoxCollider>();
    EXPECT_EQ(fin->size(), glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(fin->handle()) << "a disabled collider stays out of the simulation";
    // The two are the capsule on the root and Tip's sphere. Fin's box is disabled and is not
    // counted.
    EXPECT_EQ(pw.GetColliders(rb->handle()).size(), 2u);
}

// A lone name, a list and a number all end as the same flags type. The number 112 must give what
// the name "FreezeRotation" gives, and an empty list is valid and means no constraint.
TEST_F(PhysicsData, ConstraintsAcceptANameAListOrTheFlagsValue) {
    struct Case {
        const char* json;
        RigidbodyConstraints expected;
    };
    const Case cases[] = {
        {R"("FreezeRotation")", RigidbodyConstraints::FreezeRotation},
        {R"(["FreezePositionX", "FreezePositionZ"])",
         RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ},
        {"112", RigidbodyConstraints::FreezeRotation},
        {"[]", RigidbodyConstraints::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // All templates, t0 to t3, are written before the single Load below. The index in the name
        // ties each one back to its case.
        WriteFile(dir.path(), "templates/t" + std::to_string(i) + ".json",
                  std::string(R"({"components": [{"type": "Rigidbody", "constraints": )") +
                      cases[i].json + "}]}");
    }
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* go = world.Get<AssetDatabase>().Instantiate("t" + std::to_string(i), {},
                                                                glm::quat(1, 0, 0, 0));
        EXPECT_EQ(go->GetComponent<Rigidbody>()->constraints(), cases[i].expected) << cases[i].json;
    }
}

TEST_F(PhysicsData, BadConstraintsAreLoadErrorsNamingTheField) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The first two cases fail on a name: one is unknown, the other is a number inside a list of
    // names. The last two are plain numbers, a form that is accepted for 112, but 1 and -2 are not
    // valid sets of flags.
    const Case cases[] = {
        {R"("FreezeEverything")", "expected a constraint name"},
        {R"(["FreezeRotationX", 3])", "expected a constraint name"},
        {"1", "constraint flags"},
        {"-2", "constraint flags"},
    };
    for (const Case& c : cases) {
        // A new world and directory for each case keep the faults apart, so the count of one below
        // belongs to this case alone.
        World w;
        TempDir root;
        WriteFile(root.path(), "templates/bad.json",
                  std::string(R"({"components": [{"type": "Rigidbody", "constraints": )") + c.json +
                      "}]}");
        const LoadReport report = w.Get<AssetDatabase>().Load({root.path(), Registry()});
        // Exactly one error: a bad field must not bring further faults with it. The assertion also
        // guards the searches in the summary that follow.
        ASSERT_EQ(report.errors().size(), 1u) << c.json;
        const std::string summary = report.Summary("root");
        EXPECT_NE(summary.find("templates/bad.json"), std::string::npos) << summary;
        EXPECT_NE(summary.find("constraints"), std::string::npos) << summary;
        EXPECT_NE(summary.find(c.reason), std::string::npos) << summary;
    }
}

TEST_F(PhysicsData, TheShippedLayerTableAppliesOverTheShippedProjectsNames) {
    std::filesystem::create_directories(dir / "data/physics");
    // copy_file does not create folders and throws if the target exists, so the directory is made
    // first and the copy happens once, before Load.
    std::filesystem::copy_file(kShippedLayers, dir / "data/physics/layers.json");
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    // Capturing starts after Load, so the check for an empty log covers what LoadLayers writes and
    // nothing earlier.
    LogCapture log;
    EXPECT_TRUE(physics.LoadLayers(world.Get<AssetDatabase>()).empty());
    EXPECT_TRUE(log.records().empty());
    for (const char* name : {"Default", "Ignore Raycast", "UI", "Ground", "MovingAndColliding"})
        EXPECT_GE(world.layers().NameToLayer(name), 0) << name;
}

TEST_F(PhysicsData, ALayerTableNamesPairsByTheWorldsNamesAndTheMatrixDecidesWhatTouches) {
    // SetName answers with a message, and an empty one means success. The names must be set before
    // the table is applied, because its entries are looked up by name.
    for (const auto& [layer, name] : {std::pair{8, "Ground"}, std::pair{12, "Debris"}})
        ASSERT_EQ(world.layers().SetName(layer, name), "");
    PhysicsLayerTable table;
    table.ignore = {{"Debris", "Ground"}};
    EXPECT_TRUE(physics.ApplyLayerTable(table, "layers.json").empty());
    // The pair was given as Debris, Ground. Only that pair is switched off: layer 12 still
    // collides with itself on the next line.
    EXPECT_FALSE(physics.layers().Collide(12, 8));
    EXPECT_TRUE(physics.layers().Collide(12, 12));
    EXPECT_EQ(world.layers().NameToLayer("Debris"), 12) << "the names are the World's alone";

    Ground();
    GameObject* chunk = Ball("Chunk", {0.0f, 1.0f, 0.0f});
    chunk->SetLayer(12);
    GameObject* ball = Ball("Ball", {3.0f, 1.0f, 0.0f});
    // Sixty frames of 1/60 s are one second. Falling freely from y = 1 at 9.81 m/s^2 the chunk
    // drops about 4.9 m, well below -1, while the ball of radius 0.5 comes to rest with its centre
    // at 0.5.
    Frames(60);
    EXPECT_LT(chunk->transform().position().y, -1.0f) << "debris falls through the ground";
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

    // A table replaces the matrix: what it no longer ignores collides again.
    EXPECT_TRUE(physics.ApplyLayerTable({}, "layers.json").empty());
    EXPECT_EQ(physics.layers(), PhysicsLayers{});
}

TEST_F(PhysicsData, FaultsOfALayerTableNameTheFileAndEntry) {
    for (const auto& [layer, name] : {std::pair{8, "Ground"}, std::pair{10, "Player"}})
        ASSERT_EQ(world.layers().SetName(layer, name), "");
    PhysicsLayerTable table;
    // The first entry has a bad second name, the next a bad first name and the last is valid. The
    // faults must point at the index and side, /ignore/0/b and /ignore/1/a, and the last entry
    // must still be applied.
    table.ignore = {{"Player", "Nobody"}, {"Ghost", "Ground"}, {"Player", "Ground"}};
    const std::vector<std::string> faults =
        physics.ApplyLayerTable(table, "data/physics/layers.json");
    const std::vector<std::string> expected = {
        "data/physics/layers.json: /ignore/0/b: no layer is named \"Nobody\"",
        "data/physics/layers.json: /ignore/1/a: no layer is named \"Ghost\"",
    };
    EXPECT_EQ(faults, expected);
    EXPECT_FALSE(physics.layers().Collide(10, 8)) << "the valid rest is applied";
    EXPECT_TRUE(physics.layers().Collide(10, 0));

    // Nothing was loaded into this world, so its database has no layer table. For LoadLayers that
    // is a fault it returns, unlike LoadSettings, which accepts a missing asset.
    World other;
    EXPECT_EQ(
        other.Get<PhysicsService>().LoadLayers(other.Get<AssetDatabase>()),
        std::vector<std::string>{
            "data/physics/layers.json: there is no PhysicsLayerTable asset \"physics/layers\""});
}

TEST_F(PhysicsData, AProjectLayerNameIsOneLayerForScenesTheLayerTableAndTheMatrix) {
    // Replaces the project file from the fixture with one that names its own layers. The scene and
    // the table below use the names only, and the numbers 8 and 12 appear nowhere else in the
    // data.
    WriteFile(dir.path(), "project.json",
              R"({"scenes": ["yard"], "layers": {"8": "Ground", "12": "Debris"}})");
    WriteFile(dir.path(), "data/physics/layers.json",
              R"({"type": "PhysicsLayerTable", "ignore": [{"a": "Debris", "b": "Ground"}]})");
    // The floor is 1 high and centred at y = -0.5, so its top is at 0. Ball names no layer, and
    // the checks below expect it to collide with Ground.
    WriteFile(dir.path(), "scenes/yard.json", R"({"objects": [
        {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Chunk", "layer": "Debris", "position": [0, 1, 0],
         "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}]},
        {"name": "Ball", "position": [3, 1, 0],
         "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}]}]})");
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    // The matrix is set before the scene is loaded, so the objects never meet under the default
    // one.
    ASSERT_TRUE(physics.LoadLayers(world.Get<AssetDatabase>()).empty());
    world.scenes().LoadSceneAsync("yard");
    // The scene load is asynchronous, so a frame has to pass before its objects can be found.
    Frames(1);
    GameObject* floor = world.Find("Floor");
    GameObject* chunk = world.Find("Chunk");
    GameObject* ball = world.Find("Ball");
    ASSERT_TRUE(floor && chunk && ball);

    EXPECT_EQ(chunk->layer(), 12);
    EXPECT_EQ(world.layers().LayerToName(chunk->layer()), "Debris");
    EXPECT_EQ(floor->layer(), world.layers().NameToLayer("Ground"));
    EXPECT_FALSE(physics.layers().Collide(chunk->layer(), floor->layer()));
    EXPECT_TRUE(physics.layers().Collide(ball->layer(), floor->layer()));
    Frames(60);
    EXPECT_LT(chunk->transform().position().y, -1.0f) << "debris falls through the ground";
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsData, ALayerTableThatNamesLayersIsRefused) {
    // The names are the project's; a table giving its own would be a second list of them.
    WriteFile(dir.path(), "data/physics/layers.json",
              R"({"type": "PhysicsLayerTable", "layers": [{"layer": 8, "name": "Ground"}]})");
    const LoadReport report = Load();
    // The refusal comes from Load itself, before any LoadLayers call, and its path points at the
    // key that does not belong in a table.
    ASSERT_EQ(report.errors().size(), 1u) << report.Summary(dir.path().string());
    EXPECT_EQ(report.errors()[0].file, "data/physics/layers.json");
    EXPECT_EQ(report.errors()[0].jsonPath, "/layers");
}

TEST_F(PhysicsData, TheShippedWorldSettingsAreTheEnginesDefaultsWithAFallFloor) {
    std::filesystem::create_directories(dir / "data/physics");
    std::filesystem::copy_file(kShippedWorld, dir / "data/physics/world.json");
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    LogCapture log;
    const LoadReport applied = physics.LoadSettings(world.Get<AssetDatabase>());
    EXPECT_TRUE(applied.ok()) << applied.Summary("settings");
    EXPECT_TRUE(log.records().empty());
    // The game plays as it did before these were data: the same numbers, bit for bit.
    const PhysicsWorldSettings engine;
    const PhysicsWorld& pw = physics.physicsWorld();
    EXPECT_EQ(pw.Gravity(), engine.gravity);
    EXPECT_EQ(pw.SolverIterations(), engine.solverIterations);
    EXPECT_EQ(pw.Friction(), engine.friction);
    const SleepSettings& sleep = pw.GetSleepSettings();
    EXPECT_EQ(sleep.enabled, engine.sleep.enabled);
    EXPECT_EQ(sleep.linearSpeed, engine.sleep.linearSpeed);
    EXPECT_EQ(sleep.angularSpeed, engine.sleep.angularSpeed);
    EXPECT_EQ(sleep.time, engine.sleep.time);
    EXPECT_EQ(sleep.driveTargetTolerance, engine.sleep.driveTargetTolerance);
    // The fall floor is compared with a literal instead of the default, since it is the value the
    // shipped file sets for itself.
    EXPECT_EQ(pw.FallFloor(), -50.0f);
}

TEST_F(PhysicsData, WorldSettingsFromDataChangeHowBodiesMove) {
    WriteFile(dir.path(), "data/physics/world.json", R"({"type": "PhysicsSettings",
        "gravity": [0, -2, 0], "fallFloor": -3, "sleep": {"enabled": false}})");
    ASSERT_TRUE(Load().ok());
    Ground();
    // With radius 0.5 at y = 0.5 the ball starts just touching the slab, and 120 frames give it
    // two seconds to fall asleep. The loaded file has no effect yet, because its settings wait in
    // the database until LoadSettings.
    GameObject* resting = Ball("Resting", {0.0f, 0.5f, 0.0f});
    Frames(120);
    ASSERT_TRUE(resting->GetComponent<Rigidbody>()->IsSleeping())
        << "asleep before the settings apply";

    ASSERT_TRUE(physics.LoadSettings(world.Get<AssetDatabase>()).ok());
    EXPECT_EQ(physics.physicsWorld().GetSleepSettings().time, SleepSettings{}.time)
        << "left out: the default";
    EXPECT_EQ(physics.physicsWorld().Friction(), PhysicsWorldSettings{}.friction);
    GameObject* dropped = Ball("Dropped", {5.0f, 10.0f, 0.0f});
    // The slab reaches 20 from its centre, so at x = 30 there is nothing below this ball but the
    // fall floor.
    GameObject* overEdge = Ball("OverTheEdge", {30.0f, 0.0f, 0.0f});
    Frames(60);
    // One second under 2 m/s^2: 1 m down, where 9.81 would have taken it 4.9 m.
    EXPECT_NEAR(dropped->transform().position().y, 9.0f, 0.05f);
    // Five seconds have now passed. From y = 0 under 2 m/s^2 the ball passes -3 after about 1.7 s
    // at some 3.5 m/s, which is 0.07 m per 0.02 s step. It can therefore stop slightly below the
    // floor, and the lower bound of -3.5 leaves room for that.
    Frames(240);
    EXPECT_FALSE(resting->GetComponent<Rigidbody>()->IsSleeping())
        << "sleep is off: it never sleeps again";
    auto* fallen = overEdge->GetComponent<Rigidbody>();
    EXPECT_LT(overEdge->transform().position().y, -3.0f);
    EXPECT_GT(overEdge->transform().position().y, -3.5f)
        << "stopped at the floor; its object written there";
    EXPECT_EQ(fallen->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(overEdge->activeSelf()) << "the game's object is left alone";
}

TEST_F(PhysicsData, FaultsOfWorldSettingsNameTheFileAndFieldAndTheRestApplies) {
    WriteFile(dir.path(), "data/physics/world.json", R"({"type": "PhysicsSettings",
        "gravity": [0, -5, 0], "solverIterations": 0, "friction": -0.5, "fallFloor": -20,
        "sleep": {"linearSpeed": -1, "angularSpeed": 2, "time": 0, "driveTargetTolerance": -0.1}})");
    ASSERT_TRUE(Load().ok()) << "the values are numbers: the physics checks them";
    LogCapture log;
    const LoadReport report = physics.LoadSettings(world.Get<AssetDatabase>());
    std::vector<std::string> faults;
    for (const LoadError& e : report.errors()) faults.push_back(e.ToString());
    // ToString joins file, path and message. The order is that of the checks and not of the file.
    // Zero is allowed for a speed but not for the time before sleep, and each bad field gives one
    // line while the others are still checked.
    const std::vector<std::string> expected = {
        "data/physics/world.json:/solverIterations: the solver's iterations go from 1 to 255, got "
        "0",
        "data/physics/world.json:/friction: friction cannot be negative, got -0.5",
        "data/physics/world.json:/sleep/linearSpeed: the linear speed cannot be negative, got -1",
        "data/physics/world.json:/sleep/time: the time before sleep must be a finite number above "
        "0, got 0",
        "data/physics/world.json:/sleep/driveTargetTolerance: the drive target tolerance cannot be "
        "negative, got -0.1",
    };
    EXPECT_EQ(faults, expected);
    EXPECT_TRUE(log.records().empty()) << "the faults go to the caller's report, once";

    const PhysicsWorld& pw = physics.physicsWorld();
    const PhysicsWorldSettings engine;
    // Gravity, fall floor and angular speed were valid and took effect, although other fields in
    // the same file, even in the same sleep block, were refused.
    EXPECT_EQ(pw.Gravity(), glm::vec3(0, -5, 0));
    EXPECT_EQ(pw.FallFloor(), -20.0f);
    EXPECT_EQ(pw.GetSleepSettings().angularSpeed, 2.0f);
    EXPECT_EQ(pw.SolverIterations(), engine.solverIterations)
        << "a bad field keeps what the world had";
    EXPECT_EQ(pw.Friction(), engine.friction);
    EXPECT_EQ(pw.GetSleepSettings().linearSpeed, engine.sleep.linearSpeed);
    EXPECT_EQ(pw.GetSleepSettings().time, engine.sleep.time);
    EXPECT_EQ(pw.GetSleepSettings().driveTargetTolerance, engine.sleep.driveTargetTolerance);

    // Numbers no file can hold, given by code.
    PhysicsSettings odd;
    // One bad component refuses the whole vector, so gravity stays at (0, -5, 0). NaN compares
    // false with every number, so a plain range test such as "below 0" would let it through.
    odd.gravity = {0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f};
    odd.fallFloor = std::numeric_limits<float>::quiet_NaN();
    // Infinity is not negative, so it takes a test for finite numbers to refuse it.
    odd.sleep.angularSpeed = std::numeric_limits<float>::infinity();
    // Settings built in code skip the database. The name passed here stands in the faults where a
    // file's path would be.
    const LoadReport oddReport = physics.ApplySettings(odd, "tuning.json");
    ASSERT_EQ(oddReport.errors().size(), 3u) << oddReport.Summary("code");
    EXPECT_EQ(oddReport.errors()[0].jsonPath, "/gravity");
    EXPECT_EQ(oddReport.errors()[1].jsonPath, "/sleep/angularSpeed");
    EXPECT_EQ(oddReport.errors()[2].jsonPath, "/fallFloor");
    EXPECT_EQ(oddReport.errors()[0].file, "tuning.json");
    // pw is a reference to the live world, so these lines read its state after the second set of
    // settings.
    EXPECT_EQ(pw.Gravity(), glm::vec3(0, -5, 0));
    EXPECT_EQ(pw.FallFloor(), -20.0f);
}

TEST_F(PhysicsData, WithoutWorldSettingsTheWorldKeepsItsOwnAndAnotherTypeIsAFault) {
    // A project with a layer table but no settings asset. Missing settings are no fault and log
    // nothing, so the world keeps its defaults.
    WriteFile(dir.path(), "data/physics/layers.json", R"({"type": "PhysicsLayerTable"})");
    ASSERT_TRUE(Load().ok());
    LogCapture log;
    EXPECT_TRUE(physics.LoadSettings(world.Get<AssetDatabase>()).ok());
    EXPECT_TRUE(log.records().empty());
    EXPECT_EQ(physics.physicsWorld().FallFloor(), PhysicsWorldSettings{}.fallFloor);

    // The asset exists but has another type. The fault concerns the asset as a whole, so its text
    // has no path inside the file.
    const LoadReport wrong = physics.LoadSettings(world.Get<AssetDatabase>(), "physics/layers");
    ASSERT_EQ(wrong.errors().size(), 1u);
    EXPECT_EQ(wrong.errors()[0].ToString(),
              "data/physics/layers.json: the asset \"physics/layers\" is a PhysicsLayerTable, not "
              "a PhysicsSettings");
}

}  // namespace
}  // namespace duel::test
