/*
 * Gives the camera tests tolerant comparisons for positions and rotations, and a ready scene to
 * run them in. CameraScene owns the world and builds the main camera with its brain; tests add
 * virtual cameras, call Step to let the world run, then compare shownPosition() with what they
 * expect. The comparisons return an AssertionResult, so a failed EXPECT_TRUE prints the actual
 * values.
 */
#pragma once
// Comparisons and a small scene for the camera tests.

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"

namespace duel::test {

inline testing::AssertionResult VecNear(const glm::vec3& actual, const glm::vec3& expected,
                                        float tolerance = 1e-4f) {
    // The tolerance limits the distance between the points, not each coordinate by itself. A NaN
    // makes the comparison false and so counts as a failure.
    if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                             float degrees = 1e-2f) {
    const float angle = Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// A world with a main camera carrying a brain, and helpers to add virtual cameras.
struct CameraScene {
    // Owns the objects that the pointers below refer to, so those are valid no longer than the
    // scene itself.
    World world;
    GameObject* mainObject = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    CameraScene() {
        mainObject = world.CreateGameObject("Main Camera");
        mainObject->SetTag("MainCamera");
        camera = mainObject->AddComponent<Camera>();
        brain = mainObject->AddComponent<CameraBrain>();
    }

    VirtualCamera* AddVirtualCamera(const std::string& name, int priority,
                                    const glm::vec3& position,
                                    const glm::quat& rotation = IdentityRotation(),
                                    float fov = 60.0f) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPositionAndRotation(position, rotation);
        auto* vc = go->AddComponent<VirtualCamera>();
        // Set after the component was added but before any step, so the brain first sees the
        // camera with its final priority and field of view.
        vc->priority = priority;
        vc->fieldOfView = fov;
        return vc;
    }

    // dt is the length of one frame, not the total: Step(0.1f, 10) advances one second. Zero
    // frames do nothing.
    void Step(float dt = 0.1f, int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    // Reads the main camera's object, where the brain puts its result, not any virtual camera.
    glm::vec3 shownPosition() const { return mainObject->transform().position(); }
};

}  // namespace duel::test
