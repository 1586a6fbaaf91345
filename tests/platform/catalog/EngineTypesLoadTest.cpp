// The fixture root, holding every engine component type with values other than
// their defaults, loaded with the engine's registry: no fault, and the built
// objects hold what the files say.

#include <glm/gtc/quaternion.hpp>

#include <set>
#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/math/Rotation.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"
#include "tests/platform/catalog/CatalogTestSupport.h"

namespace duel::test {
namespace {

// Each test gets a fixture of its own, so a fresh world, a fresh database loaded from the fixture
// root, and no arena yet. Tests then take one of three ways in: they read assets straight from
// `db`, instantiate a template, or go through `Arena` and `In`, which build the scene when first
// asked.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The library is made before the registry, which is built from it. The tests later compare
        // clip and controller pointers with this same library, so both must come from the one
        // object.
        animations = FixtureAnimations();
        const LoadReport report = db.Load({FixtureRoot(), MakeRegistry(animations)});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // database that failed to load; the report's summary goes into the message.
        ASSERT_TRUE(report.ok()) << report.Summary(FixtureRoot().string());
    }

    // Builds the arena scene and returns its root object `name` (or an object below it:
    // "Fighter/Muzzle").
    GameObject* Arena(std::string_view path) {
        // The scene is made on the first call and reused after that, so pointers taken by separate
        // calls in one test belong to the same objects and can be compared. A build that fails is
        // reported once and not tried again, as `arena` is set by then.
        if (!arena) {
            arena = &world.scenes().CreateScene("arena");
            std::string error;
            EXPECT_TRUE(db.BuildScene("arena", *arena, error)) << error;
        }
        // For "Fighter/Hips" the slash is at 7: the root looked for is "Fighter", and "Hips" is
        // searched below it. Without a slash the position is npos, and substr then takes the whole
        // path as the root's name.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : arena->GetRootGameObjects()) {
            // The first root of that name decides. If the rest of the path is not found below it,
            // the answer is null, even if a later root has the same name.
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            Transform* below = root->transform().Find(path.substr(slash + 1));
            return below ? &below->gameObject() : nullptr;
        }
        return nullptr;
    }
    template <class T>
    T& In(std::string_view path) {
        // Returns a reference, so there is no null to hand back: a wrong path and a missing
        // component both throw, and the test fails with the path in its message. Callers therefore
        // use the result without a check.
        GameObject* object = Arena(path);
        T* c = object ? object->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component at " + std::string(path));
        return *c;
    }

    // Must stay above `db`, which is bound to a part of this world: members are initialised in the
    // order they are declared.
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    std::shared_ptr<const AnimationLibrary> animations;
    // Null until `Arena` is first called; the world's scenes own the object.
    Scene* arena = nullptr;
};

TEST_F(EngineFixture, DataAssetsHoldTheirFiles) {
    const Material* skin = db.Get<Material>("materials/skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->shader, ShaderKind::Dummy);
    EXPECT_FLOAT_EQ(skin->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(skin->GetColor("_RimColor"), (Color{0, 0, 1, 1}));
    // 128 of 255 is about 0.50196, so with this tolerance a plain 0.5 would not pass.
    EXPECT_NEAR(skin->tintColor.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(skin->mainTextureScale, glm::vec2(2, 2));

    const Mesh* body = db.Get<Mesh>("meshes/body");
    ASSERT_NE(body, nullptr);
    // Fatal on purpose: the lines below index both primitives.
    ASSERT_EQ(body->primitives.size(), 2u);
    EXPECT_EQ(body->primitives[0].shape, PrimitiveShape::Capsule);
    // The check is on the angle between the two rotations, not on their components, which leaves
    // room for rounding; a quaternion and its negative also stand for the same rotation.
    EXPECT_NEAR(Angle(body->primitives[0].rotation, Euler(0, 0, 90)), 0.f, 1e-3f);
    EXPECT_EQ(body->primitives[1].bone, "Head");
    EXPECT_EQ(body->primitives[1].materialIndex, 1);

    const Sprite* coin = db.Get<Sprite>("sprites/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, Sprite::Shape::Circle);
    EXPECT_EQ(coin->glyph, "$");

    // Game records may hold the engine's enums and name clips.
    const Feel* feel = db.Get<Feel>("feel/snappy");
    ASSERT_NE(feel, nullptr);
    EXPECT_EQ(feel->ease, Ease::InOutBack);
    EXPECT_EQ(feel->haptic, HapticPattern::HeavyImpact);
    // Clips are compared by address, so the record must point into the fixture's own library and
    // not at an equal clip elsewhere.
    EXPECT_EQ(feel->dance, animations->FindClip("dance"));
}

TEST_F(EngineFixture, TheFighterTemplateBuildsItsAnimatorBodyAndEffects) {
    // Instantiated directly and not through the arena, so the values below are the template's own,
    // without the overrides a scene may put on an instance.
    GameObject* fighter = db.Instantiate(db.FindTemplate("fighter"));
    ASSERT_NE(fighter, nullptr);

    const Animator* animator = fighter->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller, animations->FindController("fighter"));
    // Checked first because `at` throws when the key is missing.
    ASSERT_EQ(animator->clipOverrides.count("cheer"), 1u);
    EXPECT_EQ(animator->clipOverrides.at("cheer"), animations->FindClip("dance"));
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_TRUE(animator->useUnscaledTime);

    // The template's speed is 2; the arena's instance of the same fighter is expected at 4.
    EXPECT_FLOAT_EQ(fighter->GetComponent<PathFollower>()->followSpeed, 2.f);
    EXPECT_FALSE(fighter->GetComponent<PathFollower>()->applyDirectionRotation);

    const auto* skin =
        fighter->transform().Find("Body")->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->sharedMesh, db.Get<Mesh>("meshes/body"));
    EXPECT_EQ(skin->sharedMaterials,
              (std::vector<const Material*>{db.Get<Material>("materials/skin"),
                                            db.Get<Material>("materials/flame")}));
    // The bone list from the file, in its order (not the one RebindBones would make).
    Transform* hips = fighter->transform().Find("Hips");
    ASSERT_EQ(skin->bones.size(), 2u);
    // Head is a child of Hips and still comes first, so a list gathered parents first would fail
    // here.
    EXPECT_EQ(skin->bones[0].Get(), hips->Find("Head"));
    EXPECT_EQ(skin->bones[1].Get(), hips);
    EXPECT_EQ(skin->rootBone.Get(), hips);

    const auto* flash =
        fighter->transform().Find("Muzzle")->gameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->emission, ParticleSystem::EmissionKind::Burst);
    EXPECT_EQ(flash->shape, ParticleSystem::EmitterShape::Sphere);
    EXPECT_EQ(flash->simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_FLOAT_EQ(flash->startSpeed.max, 4.f);
    EXPECT_EQ(flash->randomSeed, 77);
    EXPECT_EQ(flash->capacity(), 12);  // storage made on Awake from the loaded maxParticles
    EXPECT_FALSE(flash->isPlaying());  // playOnAwake off

    const auto* aim = fighter->transform().Find("Aim")->gameObject().GetComponent<LineRenderer>();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->positionCount(), 3);
    EXPECT_EQ(aim->GetPosition(2), glm::vec3(0, 0.2f, 6));
    EXPECT_FALSE(aim->useWorldSpace);
    EXPECT_NEAR(aim->ColorAt(1).a, 0.f, 1e-6f);
}

TEST_F(EngineFixture, TheArenaSceneWiresCamerasGroupsAndRenderers) {
    EXPECT_FLOAT_EQ(In<Camera>("MainCamera").fieldOfView, 40.f);
    const CameraBrain& brain = In<CameraBrain>("MainCamera");
    EXPECT_EQ(brain.defaultBlend.style, CameraBlend::Style::Linear);
    ASSERT_EQ(brain.customBlends.size(), 1u);
    EXPECT_EQ(brain.customBlends[0].to, "Close");
    EXPECT_TRUE(brain.customBlends[0].blend.isCut());
    EXPECT_FALSE(brain.ignoreTimeScale);

    const VirtualCamera& wide = In<VirtualCamera>("Cameras/Wide");
    EXPECT_EQ(wide.follow.Get(), &Arena("Group")->transform());
    EXPECT_EQ(wide.lookAt.Get(),
              &Arena("Fighter/Hips")->transform());  // inside the template instance
    EXPECT_EQ(wide.followSpace, VirtualCamera::FollowSpace::TargetYaw);
    EXPECT_FALSE(wide.groupFraming.enabled);
    // Framing is switched off, yet its other fields must still be read from the file.
    EXPECT_FLOAT_EQ(wide.groupFraming.maximumDistance, 30.f);
    // Above 2147483647, the largest signed 32-bit value, but within the unsigned range, so a
    // loader that passed the seed through a signed int would fail here.
    EXPECT_EQ(wide.noise.seed, 4000000000u);
    // Channels left out of the file, or fields of a channel, keep their defaults.
    EXPECT_FLOAT_EQ(wide.noise.profile.position[1].amplitude, 0.05f);
    EXPECT_FLOAT_EQ(wide.noise.profile.position[1].frequency, 1.f);
    EXPECT_FLOAT_EQ(wide.noise.profile.orientation[2].amplitude, 1.5f);
    EXPECT_FLOAT_EQ(wide.noise.profile.orientation[0].amplitude, 0.f);

    const TargetGroup& group = In<TargetGroup>("Group");
    ASSERT_EQ(group.targets.size(), 2u);
    EXPECT_EQ(group.targets[1].target.Get(), &Arena("Crate")->transform());
    EXPECT_FLOAT_EQ(group.targets[1].radius, 1.5f);
    EXPECT_FLOAT_EQ(group.targets[1].weight, 1.f);

    // The instance's override wins over the template's value.
    EXPECT_FLOAT_EQ(In<PathFollower>("Fighter").followSpeed, 4.f);

    const SplinePath& walk = In<SplinePath>("Walk");
    EXPECT_EQ(walk.points.size(), 3u);
    ASSERT_EQ(walk.triggerGroups.size(), 2u);
    EXPECT_EQ(walk.triggerGroups[0].distances, (std::vector<float>{1, 7}));
    EXPECT_TRUE(walk.triggerGroups[0].onTrigger);
    EXPECT_FALSE(walk.triggerGroups[1].onTrigger);  // no calls wired: no callback

    EXPECT_EQ(In<MeshRenderer>("Crate").sharedMesh, db.Get<Mesh>("meshes/crate"));
    const SpriteRenderer& icon = In<SpriteRenderer>("CoinIcon");
    EXPECT_EQ(icon.sprite, db.Get<Sprite>("sprites/coin"));
    EXPECT_EQ(icon.size, glm::vec2(0.5f, 0.25f));
    EXPECT_TRUE(icon.flipX && icon.flipY);
}

TEST_F(EngineFixture, AWalkPastAWiredTriggerMakesTheCallsOfItsGroup) {
    PathFollower& follower = In<PathFollower>("Fighter");
    SplinePath& walk = In<SplinePath>("Walk");
    const ParticleSystem& flash = In<ParticleSystem>("Fighter/Muzzle");
    const VirtualCamera& close = In<VirtualCamera>("Cameras/Close");
    const TriggerProbe& probe = In<TriggerProbe>("Probe");
    // Taken before the walk, so that the check at the end shows a new activation and not one from
    // when the scene was built.
    const std::uint64_t closeStamp = close.activationStamp();

    // The scene's override gives this follower its 4 units a second; at the template's 2 the first
    // stop would be reached only after half a second, at the very end of the run.
    follower.AttachToPath(&walk);
    // 4 units a second reach the first stop (1 unit along) in a quarter second, not the second (7).
    for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60.0f);

    // The whole list is compared, so a group that fired again on each frame after the stop would
    // fail too.
    ASSERT_EQ(probe.reached, (std::vector<std::string>{"Walk"}));  // handed the path's object
    EXPECT_TRUE(flash.isPlaying());
    EXPECT_GT(close.activationStamp(), closeStamp);
    EXPECT_EQ(In<Animator>("Fighter").currentStateName(),
              "Cheer");  // the trigger set, and taken since
}

TEST(EngineTypes, EveryEaseIsNamedAsTheTweensNameIt) {
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    const EnumInfo* ease = registry.FindEnum(typeid(Ease));
    ASSERT_NE(ease, nullptr);
    // Collects the distinct values, to show after the loop that no two names share one.
    std::set<long long> values;
    for (const auto& [name, value] : ease->values) {
        // Fatal, as the next line dereferences the optional.
        ASSERT_TRUE(EaseFromName(name).has_value()) << name;
        EXPECT_EQ(static_cast<long long>(*EaseFromName(name)), value) << name;
        values.insert(value);
    }
    EXPECT_EQ(values.size(), ease->values.size());
    // With an empty list the loop would check nothing and the sizes would agree at 0; this line
    // makes sure that values are there.
    EXPECT_TRUE(values.count(static_cast<long long>(Ease::InOutBounce)));
}

TEST(EngineTypes, IncludeTheTypesModulesRegisterThemselves) {
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    // Looked up by name, and after the one `RegisterEngineTypes` call, so that call alone must
    // bring in the types of the other modules as well.
    for (const char* name : {"Rigidbody", "BoxCollider", "PhysicsLayerTable", "Puppet", "AimSolver",
                             "UiCanvas", "PopupView"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace duel::test
