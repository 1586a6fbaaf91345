// The aim line: delayed show, hide, the line's reach along the aim, its fade-in and blink.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/combat/TrajectoryLineController.h"
#include "platform/base/Log.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/rigidbody/BoxCollider.h"
#include "tests/game/combat/BulletTestScene.h"

namespace duel::test {
namespace {

// Tolerance for line ends that follow from plain vector arithmetic. The wall test allows 1e-3
// instead, since its reach comes out of a physics cast.
constexpr float kNear = 1e-4f;

class TrajectoryLine : public BulletTestScene {
  protected:
    // The tint is set before the controller is added, because the controller takes the material's
    // colour when it is enabled and puts that colour back when disabled. Each test then starts
    // with one frame run and the line hidden.
    void SetUp() override {
        weapon = world.CreateGameObject("Weapon");
        muzzle = world.CreateGameObject("Muzzle", &weapon->transform());
        muzzle->transform().SetPosition({0, 1, 0});
        line = weapon->AddComponent<LineRenderer>();
        line->material().SetColor(Material::kTintColor, Color{0.2f, 0.4f, 0.6f, 0.8f});
        trajectory = weapon->AddComponent<TrajectoryLineController>();
        trajectory->originTransform = &muzzle->transform();
        trajectory->aim = {0, 0, 1};
        Frames(1);  // the first frame: widths and colour taken
        trajectory->Hide();
    }

    // Reads the opacity from the material, so tests can tell what is drawn apart from the
    // controller's own alpha.
    float Tint() const { return line->material().GetColor(Material::kTintColor).a; }

    GameObject* weapon = nullptr;
    GameObject* muzzle = nullptr;
    LineRenderer* line = nullptr;
    TrajectoryLineController* trajectory = nullptr;
};

TEST_F(TrajectoryLine, TheFirstFrameSetsTheWidthAndReadsTheMaterialColour) {
    EXPECT_FLOAT_EQ(line->startWidth, 0.067f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.067f);
    EXPECT_FLOAT_EQ(trajectory->color.r, 0.2f);
    EXPECT_FLOAT_EQ(trajectory->color.b, 0.6f);
    EXPECT_FLOAT_EQ(trajectory->originalColor.g, 0.4f) << "taken when enabled";
}

TEST_F(TrajectoryLine, ShowsNearlyTransparentAfterTheDelayAndHidesAtOnce) {
    EXPECT_TRUE(trajectory->IsHidden());
    // Taken before Show so that the delay counts from the call. The loop below checks both sides:
    // no frame may stay hidden past this time, and the line may not appear before it. The limit of
    // 20 frames turns a line that never shows into a failure instead of a hang.
    const float shownAt = world.time().time() + TrajectoryLineController::kShowDelay;
    trajectory->Show();
    EXPECT_TRUE(trajectory->turnedOn);
    int frames = 0;
    while (trajectory->IsHidden() && frames < 20) {
        Frames(1);
        ++frames;
        if (trajectory->IsHidden()) {
            EXPECT_LT(world.time().time(), shownAt + 1e-4f) << "late";
        }
    }
    ASSERT_FALSE(trajectory->IsHidden());
    EXPECT_GT(world.time().time(), shownAt - 1e-4f) << "early";
    // Shown at 0.005 and, in the same frame's placement, one fade step: 0.005 + 0.005 x 0.3.
    EXPECT_NEAR(trajectory->alpha, 0.0065f, 1e-6f);
    EXPECT_NEAR(Tint(), trajectory->alpha, 1e-6f);
    // Each frame multiplies the opacity by 1.3, so 0.0065 passes 1 after 20 frames and settles on
    // 1 in the next; 30 leaves a margin.
    Frames(30);
    EXPECT_FLOAT_EQ(trajectory->alpha, 1.0f) << "faded in after about twenty frames";

    trajectory->Hide();
    EXPECT_TRUE(trajectory->IsHidden());
    EXPECT_FALSE(trajectory->turnedOn);
}

// Two shows are waiting when Hide is called. If Hide stopped just the later one, the first would
// still turn the line on within the ten frames.
TEST_F(TrajectoryLine, AHideCancelsEveryPendingShow) {
    trajectory->Show();
    Frames(1);
    trajectory->Show();  // a second show while the first still waits
    trajectory->Hide();
    Frames(10);
    EXPECT_TRUE(trajectory->IsHidden());
    EXPECT_FALSE(trajectory->turnedOn);
}

// Show on an inactive object can only record the wish in turnedOn; switching the object on later
// is what starts the delayed show.
TEST_F(TrajectoryLine, ALineTurnedOnWhileSwitchedOffShowsWhenSwitchedOnAgain) {
    weapon->SetActive(false);
    LogCapture log;
    trajectory->Show();
    EXPECT_TRUE(trajectory->turnedOn);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Routine"))
        << "no show is started on an inactive object";
    Frames(10);
    EXPECT_TRUE(trajectory->IsHidden());

    weapon->SetActive(true);
    Frames(4);
    EXPECT_FALSE(trajectory->IsHidden());

    // Switched off while shown: it comes back (after the delay) when switched on.
    weapon->SetActive(false);
    // With the renderer off as well, the line can be visible again only if the controller shows it
    // anew, not because the renderer had stayed enabled.
    line->SetEnabled(false);
    weapon->SetActive(true);
    Frames(4);
    EXPECT_FALSE(trajectory->IsHidden());
}

TEST_F(TrajectoryLine, DisablingPutsBackTheColourTheMaterialHadWhenEnabled) {
    trajectory->Show();
    Frames(5);
    // Proves that the fade really changed the material, so the 0.8 read after disabling is a
    // restored value and not one left untouched.
    EXPECT_LT(Tint(), 0.1f);
    trajectory->SetEnabled(false);
    const Color tint = line->material().GetColor(Material::kTintColor);
    EXPECT_FLOAT_EQ(tint.a, 0.8f);
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
}

TEST_F(TrajectoryLine, ReachesAlongTheAimAndIsDrawnAlongTheBlendedDirection) {
    const glm::vec3 origin = muzzle->transform().position();
    const glm::vec3 aim = glm::normalize(glm::vec3(0.0f, 0.3f, 1.0f));
    trajectory->aim = aim;
    // The blend is not normalized. The aim is about (0, 0.287, 0.958), which gives (0, 0.072,
    // 0.989), so with nothing in the way the line ends near (0, 1.718, 9.895).
    const glm::vec3 drawn = glm::vec3(0, 0, 1) * 0.75f + aim * 0.25f;

    Frames(1);
    EXPECT_TRUE(VecNear(line->GetPosition(0), origin, kNear));
    // Nothing in the way: 10 units.
    EXPECT_TRUE(VecNear(line->GetPosition(1), origin + drawn * 10.0f, kNear));

    // A wall whose face is 3 units in front of the muzzle.
    GameObject* wall = world.CreateGameObject("Wall");
    // The box is 1 deep, so its near face lies at 3.5 - 0.5 = 3. Its 20 by 20 front is wide enough
    // for the tilted aim to meet it.
    wall->transform().SetPosition({0, 0, 3.5f});
    wall->AddComponent<BoxCollider>()->SetSize({20, 20, 1});
    Frames(2);
    const float radius = 0.067f / 2.0f;
    // The sphere's centre stops one radius before the face, at 2.9665 along z, and dividing by
    // aim.z turns that into about 3.097 along the aim. That length is then laid along the drawn
    // direction, not the aim.
    const float reach = (3.0f - radius) / aim.z;  // where the cast sphere touches the face
    EXPECT_TRUE(VecNear(line->GetPosition(1), origin + drawn * reach, 1e-3f));
}

struct FadeCase {
    float start;
    float next;
    float afterThat;
};

class TrajectoryFade : public TrajectoryLine, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(TrajectoryFade, StepsTheOpacityOncePerFrame) {
    const FadeCase c = GetParam();
    // The line is still hidden from SetUp, so these cases also show that the fade runs on while
    // nothing is visible.
    trajectory->alpha = c.start;
    Frames(1);
    EXPECT_NEAR(trajectory->alpha, c.next, 1e-6f);
    EXPECT_NEAR(Tint(), c.next, 1e-6f);
    Frames(1);
    EXPECT_NEAR(trajectory->alpha, c.afterThat, 1e-6f);
}

// A step adds 0.3 times the opacity, but never less than 0.3 x 0.005 = 0.0015, without which a
// line at 0 would stay there. An opacity close enough to 1 goes straight to 1: 0.995 does, while
// 0.98 first overshoots to 1.274.
INSTANTIATE_TEST_SUITE_P(
    Steps, TrajectoryFade,
    ::testing::Values(FadeCase{0.98f, 0.98f * 1.3f, 1.0f},  // above 1 for one frame
                      FadeCase{0.995f, 1.0f, 1.0f},
                      FadeCase{0.0f, 0.0015f, 0.003f},  // a blink fades in from 0.005's pace
                      FadeCase{0.1f, 0.13f, 0.169f}));

TEST_F(TrajectoryLine, ABlinkDropsToTransparentAndFadesBackIn) {
    Frames(1);
    EXPECT_FLOAT_EQ(trajectory->alpha, 1.0f);
    trajectory->Blink();
    EXPECT_FLOAT_EQ(trajectory->alpha, 0.0f);
    Frames(1);
    EXPECT_NEAR(trajectory->alpha, 0.0015f, 1e-6f);
    // From 0.0015 the fade needs about 25 frames, a few more than after Show because it starts
    // lower.
    Frames(40);
    EXPECT_FLOAT_EQ(trajectory->alpha, 1.0f);
}

// The given alpha 0.25 reaches only the material. The controller keeps 0.5, and the next frame
// writes 0.5 x 1.3 = 0.65 over it.
TEST_F(TrajectoryLine, SetColorKeepsTheOpacityButShowsTheGivenAlphaUntilTheNextFrame) {
    Frames(1);
    trajectory->alpha = 0.5f;
    trajectory->SetColor(Color{1.0f, 0.0f, 0.0f, 0.25f});
    EXPECT_EQ(trajectory->color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(line->material().GetColor(Material::kTintColor), (Color{1.0f, 0.0f, 0.0f, 0.25f}));
    Frames(1);
    const Color tint = line->material().GetColor(Material::kTintColor);
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_NEAR(tint.a, 0.65f, 1e-6f);
}

}  // namespace
}  // namespace duel::test
