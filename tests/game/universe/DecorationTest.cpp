// The small decoration components: turning, flying and steered objects, blinking
// bulbs through their observers (wired in data), the level-up effect's timeline, and
// the scene opener of the user-interface bindings.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <memory>

#include "UniverseFixture.h"
#include "game/universe/BoolObserver.h"
#include "game/universe/Controls.h"
#include "game/universe/Level_Up_FX.h"
#include "game/universe/Light.h"
#include "game/universe/LightBulbToggle.h"
#include "game/universe/MoveCamera.h"
#include "game/universe/OpenSceneManager.h"
#include "game/universe/Rotator.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Rotation.h"

namespace duel {
namespace {

using test::kFrame;
using DecorationTest = test::UniverseFixture;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(DecorationTest, RotateTurnsByItsAnglesTimesSpeedPerSecondAboutItsOwnAxes) {
    GameObject* go = world.CreateGameObject("Windmill");
    go->transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    auto* r = go->AddComponent<Rotator>();
    r->eulerAngles = {0.0f, 0.0f, 30.0f};
    r->speed = 1.5f;
    Run(60);  // 45 degrees about its own z, which faces the world's +x
    const glm::quat expected = Euler(0.0f, 90.0f, 0.0f) * Euler(0.0f, 0.0f, 45.0f);
    EXPECT_GT(std::abs(glm::dot(go->transform().rotation(), expected)), 0.99999f);
    ExpectNear(go->transform().forward(), {1, 0, 0});
}

TEST_F(DecorationTest, MoveCameraFliesForwardAtThreeUnitsASecondOfGameTime) {
    GameObject* go = world.CreateGameObject("Flyby");
    go->transform().SetRotation(Euler(0.0f, -90.0f, 0.0f));  // forward is -x
    go->AddComponent<MoveCamera>();
    world.time().SetTimeScale(0.5f);
    Run(120);  // one second of game time
    ExpectNear(go->transform().position(), {-3, 0, 0});
}

TEST_F(DecorationTest, ControlsMoveAlongTheObjectsRightAndUpByTheAxesEachFrame) {
    auto script = std::make_shared<ScriptedInput>();
    script->SetAxis("Horizontal", 0.5f).SetAxis("Vertical", -0.25f);
    world.Get<Input>().SetSource(script);
    GameObject* go = world.CreateGameObject("Rig");
    go->transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));  // right is -z
    go->AddComponent<Controls>();
    for (int i = 0; i < 4; ++i) {
        world.Get<Input>().BeginFrame();
        world.Step(kFrame * 3.0f);  // per frame, however long the frame
    }
    ExpectNear(go->transform().position(), {0.0f, -1.0f, -2.0f});
}

TEST_F(DecorationTest, BoolObserverReportsEveryWriteAndOnValueChangedAlone) {
    GameObject* go = world.CreateGameObject("Bulb");
    auto* o = go->AddComponent<BoolObserver>();
    int trues = 0;
    int falses = 0;
    Connection t = o->onBoolTrue.AddListener([&] { ++trues; });
    Connection f = o->onBoolFalse.AddListener([&] { ++falses; });
    o->SetValue(true);
    o->SetValue(true);
    EXPECT_EQ(trues, 2);
    o->OnValueChanged(false);
    EXPECT_EQ(falses, 1);
    EXPECT_TRUE(o->Value());
}

TEST_F(DecorationTest, BulbsBlinkInTurnOnceASecondFromOneSecondAfterTheFirstFrame) {
    world.scenes().LoadSceneAsync("lights", LoadSceneMode::Single);
    Run(1);  // loaded; its first frame
    Transform& lights = world.Find("Lights")->transform();
    GameObject& onGlow = lights.Find("OnBulb/Glow")->gameObject();
    GameObject& offGlow = lights.Find("OffBulb/Glow")->gameObject();
    auto* toggle = lights.gameObject().GetComponent<LightBulbToggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(onGlow.activeSelf());
    EXPECT_FALSE(offGlow.activeSelf());
    Run(58);
    EXPECT_FALSE(onGlow.activeSelf()) << "not before a second has passed";
    Run(3);
    EXPECT_TRUE(toggle->value);
    EXPECT_TRUE(onGlow.activeSelf());
    EXPECT_FALSE(offGlow.activeSelf());
    Run(60);
    EXPECT_FALSE(toggle->value);
    EXPECT_FALSE(onGlow.activeSelf());
    EXPECT_TRUE(offGlow.activeSelf());
    // One flip per second over a longer stretch, frames of any length.
    for (int i = 0; i < 40; ++i) world.Step(0.25f);
    EXPECT_FALSE(toggle->value);  // ten more flips
}

// The effect's parts, built as the effect's template would hold them.
class LevelUp : public test::UniverseFixture {
  protected:
    void SetUp() override {
        UniverseFixture::SetUp();
        GameObject* root = world.CreateGameObject("LevelUp");
        fx = root->AddComponent<Level_Up_FX>();
        a = world.CreateGameObject("A", &root->transform());
        b = world.CreateGameObject("B", &root->transform());
        GameObject* spiral = world.CreateGameObject("Spiral", &root->transform());
        renderer = spiral->AddComponent<MeshRenderer>();
        light = world.CreateGameObject("Light", &root->transform())->AddComponent<Light>();
        fx->levelUpFX_A = Ref<GameObject>(a);
        fx->levelUpFX_B = Ref<GameObject>(b);
        fx->spiralMesh = Ref<GameObject>(spiral);
        fx->levelup_Light = Ref<Light>(light);
        fx->fadeStart = 1.0f;
        fx->fadeEnd = 1.0f;
        fx->fadeTime = 2.0f;
        finished = fx->onFinish.AddListener([this] { ++finishes; });
        Run(1);
    }
    float Offset() { return renderer->material().mainTextureOffset.y; }

    Level_Up_FX* fx = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    MeshRenderer* renderer = nullptr;
    Light* light = nullptr;
    Connection finished;
    int finishes = 0;
};

TEST_F(LevelUp, PlayShowsTheSpiralThenTheGlowFadingThenHidesBothAndFinishes) {
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    fx->Play();
    world.Step(kFrame);  // the first part at the end of this frame
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Run(30);  // 0.5 s: the spiral at 0.4 a second; the second part came at 0.47 s
    EXPECT_NEAR(Offset(), -0.2f, 0.01f);
    EXPECT_TRUE(b->activeSelf());
    // fadeStart is 5 again from the second part; the glow fades to fadeEnd over fadeTime.
    EXPECT_FLOAT_EQ(fx->fadeStart, 5.0f);
    EXPECT_NEAR(light->intensity, 5.0f - 4.0f * (0.03f / 2.0f), 0.05f);
    Run(60);  // 1.5 s in: halfway through the fade
    EXPECT_NEAR(light->intensity, 3.0f, 0.1f);
    EXPECT_NEAR(Offset(), -0.6f, 0.01f);
    Run(60);  // 2.5 s in: the fade is over, the spiral has reached its end
    EXPECT_FLOAT_EQ(light->intensity, 1.0f);
    EXPECT_NEAR(Offset(), -1.0f, 1e-4f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(finishes, 0);
    Run(30);  // 3.0 s in: 0.47 + 2.5 after the start
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(Offset(), -1.0f) << "the spiral stops at its end";
    Run(120);
    EXPECT_EQ(finishes, 1);
}

TEST_F(DecorationTest, OpenSceneLoadsTheNamedSceneInPlaceOfTheLoadedOnes) {
    world.scenes().LoadSceneAsync("first", LoadSceneMode::Single);
    Run(1);
    auto* opener = world.FindObjectOfType<OpenSceneManager>();
    ASSERT_NE(opener, nullptr);
    {
        LogCapture log;
        opener->OpenScene("nowhere");
        Run(2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nowhere"));
        EXPECT_NE(world.scenes().GetSceneByName("first"), nullptr);
    }
    opener->OpenScene("second");
    EXPECT_NE(world.scenes().GetSceneByName("first"), nullptr) << "loads complete in a later frame";
    Run(2);
    EXPECT_EQ(world.scenes().GetSceneByName("first"), nullptr);
    ASSERT_NE(world.scenes().GetSceneByName("second"), nullptr);
    EXPECT_NE(world.Find("Second"), nullptr);
}

}  // namespace
}  // namespace duel
