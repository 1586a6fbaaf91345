// Physics components and the layer table as data: registered fields, the shipped
// layer file, and the faults of bad tables.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/rigidbody/RegisterPhysicsTypes.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace duel::test {
namespace {

void WriteFile(const std::filesystem::path& root, const std::string& rel, const std::string& text) {
    const std::filesystem::path p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

std::shared_ptr<TypeRegistry> Registry() {
    auto r = std::make_shared<TypeRegistry>();
    RegisterPhysicsTypes(*r);
    return r;
}

const std::filesystem::path kShippedLayers =
    std::filesystem::path(__FILE__).parent_path() / "../../../assets/data/physics/layers.json";

class PhysicsData : public PhysicsScene {
protected:
    TempDir dir;
    LoadReport Load() { return world.Get<AssetDatabase>().Load({dir.path(), Registry()}); }
};

TEST_F(PhysicsData, TemplatesCarryEveryPhysicsField) {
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
    GameObject* bullet = world.Get<AssetDatabase>().Instantiate("bullet", {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(bullet, nullptr);

    auto* rb = bullet->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 2.5f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 0.25f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezePositionY);
    EXPECT_FALSE(rb->detectCollisions());
    EXPECT_FALSE(rb->contactResponse());
    EXPECT_EQ(rb->angularVelocity(), glm::vec3(0, 0, 0)) << "a kinematic body has no velocity of its own";
    // The body was made from the loaded values.
    const PhysicsWorld& pw = physics.physicsWorld();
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
    EXPECT_EQ(g.direction, ColliderGeometry::Axis::Z);
    EXPECT_EQ(pw.GetLayer(capsule->handle()), 9);

    auto* tip = bullet->transform().Find("Tip")->gameObject().GetComponent<SphereCollider>();
    EXPECT_EQ(tip->radius(), 0.05f);
    EXPECT_EQ(tip->attachedRigidbody(), rb);
    auto* fin = bullet->transform().Find("Fin")->gameObject().GetComponent<BoxCollider>();
    EXPECT_EQ(fin->size(), glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(fin->handle()) << "a disabled collider stays out of the simulation";
    EXPECT_EQ(pw.GetColliders(rb->handle()).size(), 2u);
}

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
        WriteFile(dir.path(), "templates/t" + std::to_string(i) + ".json",
                  std::string(R"({"components": [{"type": "Rigidbody", "constraints": )") + cases[i].json + "}]}");
    }
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* go = world.Get<AssetDatabase>().Instantiate("t" + std::to_string(i), {}, glm::quat(1, 0, 0, 0));
        EXPECT_EQ(go->GetComponent<Rigidbody>()->constraints(), cases[i].expected) << cases[i].json;
    }
}

TEST_F(PhysicsData, BadConstraintsAreLoadErrorsNamingTheField) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"("FreezeEverything")", "expected a constraint name"},
        {R"(["FreezeRotationX", 3])", "expected a constraint name"},
        {"1", "constraint flags"},
        {"-2", "constraint flags"},
    };
    for (const Case& c : cases) {
        World w;
        TempDir root;
        WriteFile(root.path(), "templates/bad.json",
                  std::string(R"({"components": [{"type": "Rigidbody", "constraints": )") + c.json + "}]}");
        const LoadReport report = w.Get<AssetDatabase>().Load({root.path(), Registry()});
        ASSERT_EQ(report.errors().size(), 1u) << c.json;
        const std::string summary = report.Summary("root");
        EXPECT_NE(summary.find("templates/bad.json"), std::string::npos) << summary;
        EXPECT_NE(summary.find("constraints"), std::string::npos) << summary;
        EXPECT_NE(summary.find(c.reason), std::string::npos) << summary;
    }
}

TEST_F(PhysicsData, TheShippedLayerTableLoadsAndAgreesWithTheWorldsLayers) {
    std::filesystem::create_directories(dir / "data/physics");
    std::filesystem::copy_file(kShippedLayers, dir / "data/physics/layers.json");
    const LoadReport report = Load();
    ASSERT_TRUE(report.ok()) << report.Summary(dir.path().string());
    LogCapture log;
    EXPECT_TRUE(physics.LoadLayers(world.Get<AssetDatabase>()).empty());
    EXPECT_TRUE(log.records().empty()) << "the table and the engine's default names agree";
    for (const char* name : {"Default", "Ignore Raycast", "UI", "Ground", "MovingAndColliding"}) {
        EXPECT_EQ(physics.layers().NameToLayer(name), world.layers().NameToLayer(name)) << name;
        EXPECT_GE(world.layers().NameToLayer(name), 0) << name;
    }
}

TEST_F(PhysicsData, ALayerTableSetsNamesOnBothSidesAndTheMatrixDecidesWhatTouches) {
    PhysicsLayerTable table;
    table.layers = {{12, "Debris"}, {8, "Ground"}};
    table.ignore = {{"Debris", "Ground"}};
    EXPECT_TRUE(physics.ApplyLayerTable(table, "layers.json").empty());
    EXPECT_EQ(world.layers().NameToLayer("Debris"), 12);
    EXPECT_EQ(physics.layers().NameToLayer("Debris"), 12);
    EXPECT_FALSE(physics.layers().Collide(12, 8));
    EXPECT_TRUE(physics.layers().Collide(12, 12));

    Ground();
    GameObject* chunk = Ball("Chunk", {0.0f, 1.0f, 0.0f});
    chunk->SetLayer(12);
    GameObject* ball = Ball("Ball", {3.0f, 1.0f, 0.0f});
    Frames(60);
    EXPECT_LT(chunk->transform().position().y, -1.0f) << "debris falls through the ground";
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsData, FaultsOfALayerTableNameTheFileAndEntry) {
    PhysicsLayerTable table;
    table.layers = {{40, "Far"}, {10, "Player"}, {11, "Player"}, {10, "Again"}, {5, "Menus"}};
    table.ignore = {{"Player", "Nobody"}};
    LogCapture log;
    const std::vector<std::string> faults = physics.ApplyLayerTable(table, "data/physics/layers.json");
    const std::vector<std::string> expected = {
        "data/physics/layers.json: /layers/0: layer numbers go from 0 to 31, got 40",
        "data/physics/layers.json: /layers/2: the name \"Player\" is given to two layers",
        "data/physics/layers.json: /layers/3: layer 10 is named twice",
        "data/physics/layers.json: /ignore/0/b: no layer is named \"Nobody\"",
    };
    EXPECT_EQ(faults, expected);
    EXPECT_EQ(physics.layers().NameToLayer("Player"), 10) << "the valid rest is applied";
    // Renaming a layer the project named warns.
    EXPECT_EQ(world.layers().LayerToName(5), "Menus");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 5 was named \"UI\" by the project; it is now \"Menus\""));

    World other;
    EXPECT_EQ(other.Get<PhysicsService>().LoadLayers(other.Get<AssetDatabase>()),
              std::vector<std::string>{"data/physics/layers.json: there is no PhysicsLayerTable asset \"physics/layers\""});
}

}  // namespace
}  // namespace duel::test
