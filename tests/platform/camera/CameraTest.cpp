/*
 * Checks the mapping between screen pixels, world points and view rays, and the choice of the main
 * camera. The parameterised tests place a camera in several poses, send pixels out along rays and
 * bring the points back, once through the camera's own methods and once through its matrices. The
 * plain tests then pin down absolute values: which corner is the origin, what a resized screen
 * changes, and which camera counts as main. Pixel values assume a screen of 1080 x 1920 until a
 * test sets another size.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "tests/platform/camera/CameraExpect.h"

namespace duel {
namespace {

using test::VecNear;

// A camera placement to run the ray tests in. The name also becomes the suffix of the test name,
// so it must be unique and made of letters and digits.
struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pose;
// otherwise a failure would print the raw bytes.
void PrintTo(const Pose& c, std::ostream* os) {
    *os << c.name;
}

class CameraRays : public ::testing::TestWithParam<Pose> {
  protected:
    World world;
    Camera* camera = nullptr;
    void SetUp() override {
        GameObject* go = world.CreateGameObject("Camera");
        go->transform().SetPositionAndRotation(GetParam().position, Euler(GetParam().euler));
        camera = go->AddComponent<Camera>();
        // The near distance of 0.5 comes back in the tests below, as the start of the centre ray
        // and as the least depth of a point in front.
        camera->fieldOfView = 50.0f;
        camera->nearClipPlane = 0.5f;
    }
};

TEST_P(CameraRays, TheCentreRayRunsAlongTheCameraForward) {
    const glm::vec3 forward = Forward(Euler(GetParam().euler));
    const Ray ray = camera->ScreenPointToRay(glm::vec2(540, 960));
    EXPECT_TRUE(VecNear(ray.direction, forward, 1e-5f));
    EXPECT_TRUE(VecNear(ray.origin, GetParam().position + forward * 0.5f));
}

TEST_P(CameraRays, ScreenPointsRoundTripThroughTheWorld) {
    const glm::vec2 pixels[] = {{0, 0}, {1080, 1920}, {100, 1500}, {1000, 30}, {540, 960}};
    for (const glm::vec2& px : pixels) {
        const Ray ray = camera->ScreenPointToRay(px);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The direction has unit length, so 7 is a distance along the ray. The z of the screen
        // point is instead the depth along the camera's forward axis, which is less for pixels
        // away from the centre, and ScreenToWorldPoint needs that depth to find the point again.
        const glm::vec3 point = ray.GetPoint(7.0f);
        const glm::vec3 back = camera->WorldToScreenPoint(point);
        EXPECT_NEAR(back.x, px.x, 2e-2f) << "pixel " << px.x << ", " << px.y;
        EXPECT_NEAR(back.y, px.y, 2e-2f) << "pixel " << px.x << ", " << px.y;
        EXPECT_GT(back.z, 0.5f) << "in front of the camera";
        EXPECT_TRUE(VecNear(camera->ScreenToWorldPoint(back), point, 1e-3f));
    }
}

TEST_P(CameraRays, TheMatricesAgreeWithTheScreenMapping) {
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
    const glm::vec2 pixels[] = {{200, 300}, {900, 1700}};
    for (const glm::vec2& px : pixels) {
        const glm::vec3 point = camera->ScreenPointToRay(px).GetPoint(12.0f);
        const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
        // Fatal on failure, because the next line divides by w.
        ASSERT_GT(clip.w, 0.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // Clip x from -1 to 1 maps to pixels 0 to 1080: pixel 200 is -0.6296, and (-0.6296 + 1) x
        // 0.5 x 1080 = 200.
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 1080.0f, px.x, 5e-2f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * 1920.0f, px.y, 5e-2f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
    // A point on the near plane has depth -1 (OpenGL's clip range).
    const glm::vec4 nearClip =
        viewProjection * glm::vec4(camera->ScreenPointToRay(glm::vec2(540, 960)).origin, 1.0f);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraRays,
                         ::testing::Values(Pose{"AtOrigin", {0, 0, 0}, {0, 0, 0}},
                                           Pose{"PitchedAndTurned", {3, 4, -10}, {20, 45, 0}},
                                           Pose{"Rolled", {-2, 1, 5}, {-30, 200, 10}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(CameraScreen, OriginIsBottomLeftAndXRightYUp) {
    World world;
    Camera* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    const float tan30 = std::tan(30.0f * kDeg2Rad);
    const float aspect = 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(camera->aspect(), aspect);

    struct Row {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // The camera is at the origin facing +z. At depth 5 half the view is 5 x tan 30 = 2.887 high
    // and 2.887 x 0.5625 = 1.624 wide. The last row goes half that far right and down: 540 + 270 =
    // 810 and 960 - 480 = 480.
    const Row rows[] = {
        {{0, 0, 5}, {540, 960, 5}},
        {{0, 5 * tan30, 5}, {540, 1920, 5}},         // top edge: half the vertical field of view up
        {{-5 * tan30 * aspect, 0, 5}, {0, 960, 5}},  // left edge
        {{2.5f * tan30 * aspect, -2.5f * tan30, 5}, {810, 480, 5}},
    };
    for (const Row& r : rows)
        EXPECT_TRUE(VecNear(camera->WorldToScreenPoint(r.world), r.screen, 1e-2f));

    const Ray bottomLeft = camera->ScreenPointToRay(glm::vec2(0, 0));
    EXPECT_LT(bottomLeft.direction.x, 0.0f);
    EXPECT_LT(bottomLeft.direction.y, 0.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";

    // The camera must follow a new screen size without being told: 800 / 400 gives aspect 2 and
    // moves the centre to (400, 200).
    world.Get<Screen>().SetSize(800, 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_TRUE(VecNear(camera->WorldToScreenPoint({0, 0, 5}), {400, 200, 5}, 1e-3f));
}

TEST(CameraMain, IsTheLiveCameraTaggedMainCamera) {
    World world;
    Camera* untagged = world.CreateGameObject("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), nullptr);

    GameObject* mainObject = world.CreateGameObject("Main Camera");
    mainObject->SetTag("MainCamera");
    Camera* main = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), main);
    EXPECT_NE(Camera::main(world), untagged);

    // Disabling the component is enough; the object keeps its tag and stays active, yet no main
    // camera is found.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace duel
