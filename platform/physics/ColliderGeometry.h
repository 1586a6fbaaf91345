#pragma once
// The shape of one collider and where it sits in its owner's frame (the body's origin,
// or the static pose of a collider without a body). Sizes are in world units, already
// scaled: the physics world knows nothing of transforms.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct ColliderGeometry {
    enum class Shape { Sphere, Capsule, Box };
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Shape shape = Shape::Box;
    float radius = 0.5f;       // sphere and capsule
    float height = 2.0f;       // capsule: end to end, both caps included (at least 2 * radius)
    Axis direction = Axis::Y;  // capsule: the axis its height runs along
    glm::vec3 size{1.0f};      // box: full edge lengths
    glm::vec3 center{0.0f};    // offset in the owner's frame
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // rotation in the owner's frame

    static ColliderGeometry Sphere(float radius, glm::vec3 center = glm::vec3(0.0f)) {
        ColliderGeometry g;
        g.shape = Shape::Sphere;
        g.radius = radius;
        g.center = center;
        return g;
    }
    static ColliderGeometry Capsule(float radius, float height, Axis direction = Axis::Y,
                                    glm::vec3 center = glm::vec3(0.0f)) {
        ColliderGeometry g;
        g.shape = Shape::Capsule;
        g.radius = radius;
        g.height = height;
        g.direction = direction;
        g.center = center;
        return g;
    }
    static ColliderGeometry Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
        ColliderGeometry g;
        g.shape = Shape::Box;
        g.size = size;
        g.center = center;
        return g;
    }
};

}  // namespace duel
