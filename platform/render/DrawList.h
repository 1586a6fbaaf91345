#pragma once
// DrawList: what one frame of the scene draws, as plain records, in world space
// (metres). Whoever knows the scene fills it (SceneCollector does it from the
// World's renderers; tests and tools fill it by hand); the SceneRenderer draws it
// from a camera. Reuse one list from frame to frame (Clear keeps the storage).
//
//   MeshDraw       a primitive (box, sphere, cylinder, capsule) of `size` (see
//                  PrimitiveShape) placed by `matrix` (its own axes to world)
//   LineDraw       a segment drawn as a flat strip facing the camera, widths and
//                  colours going linearly from one end to the other
//   BillboardDraw  a particle: a square facing the camera, `size` metres across,
//                  round and soft-edged or square
//   QuadDraw       a flat rectangle placed by `matrix`, in its x-y plane (sprites)
//
// Lines, billboards and quads are unlit: their colour's alpha blends them over
// the scene, or, when `additive`, scales the light they add.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/graphics/PrimitiveShape.h"
#include "platform/math/Color.h"
#include "platform/render/DrawMaterial.h"

namespace duel {

struct MeshDraw {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::mat4 matrix{1.0f};
    glm::vec3 size{1.0f};
    DrawMaterial material;
};

struct LineDraw {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float fromWidth = 0.1f;
    float toWidth = 0.1f;
    Color fromColor = Color::White();
    Color toColor = Color::White();
    bool additive = false;
};

struct BillboardDraw {
    glm::vec3 position{0.0f};
    float size = 0.1f;
    Color color = Color::White();
    bool additive = false;
    bool round = true;
};

struct QuadDraw {
    glm::mat4 matrix{1.0f};
    glm::vec2 size{1.0f};
    Color color = Color::White();
    bool additive = false;
    bool round = false;
};

// The axis a capsule's length lies along in its own space (0 x, 1 y, 2 z), as
// capsule colliders name it.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class DrawList {
  public:
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<BillboardDraw> billboards;
    std::vector<QuadDraw> quads;

    void Clear();
    bool empty() const {
        return meshes.empty() && lines.empty() && billboards.empty() && quads.empty();
    }

    void AddMesh(PrimitiveShape shape, const glm::mat4& matrix, const glm::vec3& size,
                 const DrawMaterial& material);
    void AddBox(const glm::vec3& center, const glm::vec3& size, const DrawMaterial& material);
    void AddSphere(const glm::vec3& center, float diameter, const DrawMaterial& material);
    // A capsule of `radius` whose total `height` (caps included) lies along `axis`
    // of `matrix`'s space.
    void AddCapsule(const glm::mat4& matrix, float radius, float height, CapsuleAxis axis,
                    const DrawMaterial& material);
    // A capsule whose caps' centres are `a` and `b`.
    void AddCapsuleBetween(const glm::vec3& a, const glm::vec3& b, float radius,
                           const DrawMaterial& material);
    void AddLine(const LineDraw& line) { lines.push_back(line); }
    void AddBillboard(const BillboardDraw& billboard) { billboards.push_back(billboard); }
    void AddQuad(const QuadDraw& quad) { quads.push_back(quad); }
};

// A rotation taking +y onto `direction` (any length but zero), as a matrix.
glm::mat4 RotationFromUp(const glm::vec3& direction);

}  // namespace duel
