/*
 * Uploads a draw list to OpenGL and draws it in a fixed order of passes: opaque meshes, ground,
 * sky, blended meshes, then effect quads. Create builds the programs, buffers and vertex arrays
 * once, and Render reuses them each frame. Every mesh becomes an Instance, which is either batched
 * by shape and facing or set aside for depth sorting, and both kinds are drawn through the same
 * instance buffer. The passes depend on the depth, blend, culling and winding state left by the
 * one before, so moving a pass means checking the state it inherits. Render also counts what it
 * draws into the stats.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/EffectBatch.h"
#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SceneShaders.h"

namespace duel {
namespace {

// Must cover every PrimitiveShape value, numbered from 0, because the enum is cast straight to an
// index into the shape and bucket arrays.
constexpr int kShapeCount = 4;

// One primitive as the mesh program reads it (attributes 3 to 13).
struct Instance {
    // MakeShape describes these fields to GL by offsetof and component count, so a changed type or
    // a new field needs a matching attribute there and in the shader.
    glm::mat4 model{1.0f};
    glm::vec3 normal0{1.0f, 0.0f, 0.0f};
    glm::vec3 normal1{0.0f, 1.0f, 0.0f};
    glm::vec3 normal2{0.0f, 0.0f, 1.0f};
    // The scale in xyz; in w, half the straight length of a capsule, zero for the other shapes.
    glm::vec4 scaleCap{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec4 shadow{1.0f};
    // x is rampSmooth and y the shader mode; z and w are filled with zero.
    glm::vec4 params{0.0f};
};

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// TransparentUnlit and Additive share a mode because they differ only in the blend function, which
// Render sets per draw.
float ModeOf(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Toon:
            return shaders::kModeToon;
        case ShaderKind::Unlit:
            return shaders::kModeUnlit;
        case ShaderKind::TransparentUnlit:
        case ShaderKind::Additive:
            return shaders::kModeTransparent;
        case ShaderKind::Dummy:
            return shaders::kModeDummy;
    }
    // Reached only by a value outside the cases above, which is then drawn as toon.
    return shaders::kModeToon;
}

// The instance of a mesh item; false when it has no volume to draw (a zero size
// or a flattening matrix).
bool MakeInstance(const MeshDraw& item, Instance& out, bool& mirrored) {
    glm::vec3 scale = item.size;
    float straight = 0.0f;
    if (item.shape == PrimitiveShape::Capsule) {
        // A capsule is scaled evenly by its radius so its caps stay round, and the rest of its
        // height becomes the straight part. Size (1, 2, 1) gives radius 0.5 and straight 0.5, a
        // half height of 1. Size (1, 0.5, 1) would give a negative straight part, so it is clamped
        // to 0 and a sphere of radius 0.5 remains.
        const float radius = std::max(item.size.x, item.size.z) * 0.5f;
        straight = std::max(item.size.y * 0.5f - radius, 0.0f);
        scale = glm::vec3(radius);
    }
    // The scale is folded in here only for the determinant and the normals; `model` below stays
    // unscaled, and the shader gets the scale separately in scaleCap.
    const glm::mat3 linear =
        glm::mat3(item.matrix) * glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z);
    const float det = glm::determinant(linear);
    // Written as a negated comparison so that a NaN determinant is rejected too. It must come
    // before the inverse, which divides by the determinant.
    if (!(std::abs(det) > 1e-12f)) return false;
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling: a scale
    // of (2, 1, 1) turns the x axis into 0.5. The columns are therefore not of unit length.
    const glm::mat3 normal = glm::transpose(glm::inverse(linear));
    out.model = item.matrix;
    out.normal0 = normal[0];
    out.normal1 = normal[1];
    out.normal2 = normal[2];
    out.scaleCap = glm::vec4(scale, straight);
    out.color = ToVec4(item.material.color);
    out.shadow = ToVec4(item.material.shadowColor);
    out.params = glm::vec4(item.material.rampSmooth, ModeOf(item.material.shader), 0.0f, 0.0f);
    // A negative determinant means the matrix reflects the shape, which reverses the winding of
    // its triangles.
    mirrored = det < 0.0f;
    return true;
}

}  // namespace

// Owns the GL objects and the per-frame scratch lists. It is defined here so that the header needs
// no GL types.
struct SceneRenderer::Gpu {
    struct ShapeMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    GlProgram meshProgram;
    GlProgram effectProgram;
    GlProgram skyProgram;
    GlProgram groundProgram;
    std::array<ShapeMesh, kShapeCount> shapes;
    // Shared by the vertex arrays of all shapes and refilled before each mesh draw.
    GLuint instanceBuffer = 0;
    GLuint effectVao = 0;
    GLuint effectBuffer = 0;
    GLuint emptyVao = 0;  // sky and ground make their corners from gl_VertexID

    // Per frame, kept to stop allocating: opaque instances by shape and facing.
    std::array<std::vector<Instance>, kShapeCount * 2> opaque;
    // Blended meshes keep their own shape, facing and blend kind because they are sorted and drawn
    // one at a time.
    struct Blended {
        Instance instance;
        int shape = 0;
        bool mirrored = false;
        bool additive = false;
        // Distance from the camera along its forward direction, negative behind it.
        float depth = 0.0f;
    };
    std::vector<Blended> blended;
    EffectBatch effects;

    // GL ignores the name 0 when deleting, so this also works when Create gave up before making
    // the buffers.
    ~Gpu() {
        for (ShapeMesh& s : shapes) {
            glDeleteVertexArrays(1, &s.vao);
            glDeleteBuffers(1, &s.vertices);
            glDeleteBuffers(1, &s.indices);
        }
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &effectVao);
        glDeleteBuffers(1, &effectBuffer);
        glDeleteVertexArrays(1, &emptyVao);
    }

    // Records in one vertex array both the shape's own vertices and the per-instance attributes,
    // so that a draw only has to bind it. The instance buffer must already exist.
    void MakeShape(int index, const PrimitiveMesh& mesh) {
        ShapeMesh& s = shapes[static_cast<std::size_t>(index)];
        glGenVertexArrays(1, &s.vao);
        glBindVertexArray(s.vao);
        glGenBuffers(1, &s.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, s.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(PrimitiveVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(PrimitiveVertex));
        glEnableVertexAttribArray(shaders::kPosition);
        glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(PrimitiveVertex, position)));
        glEnableVertexAttribArray(shaders::kNormal);
        glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(PrimitiveVertex, normal)));
        glEnableVertexAttribArray(shaders::kCap);
        glVertexAttribPointer(shaders::kCap, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(PrimitiveVertex, cap)));
        glGenBuffers(1, &s.indices);
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // the array is bound and left in place until it is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        s.indexCount = static_cast<GLsizei>(mesh.indices.size());

        // Each attribute pointer remembers the array buffer bound when it is set. From here on
        // they read from the instance buffer, and they stay valid when its store is replaced,
        // since the buffer's name does not change.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto istride = static_cast<GLsizei>(sizeof(Instance));
        auto instanced = [&](GLuint location, GLint components, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, istride,
                                  reinterpret_cast<const void*>(offset));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        };
        // A mat4 attribute takes four consecutive locations, one per column: with kModel at 3,
        // locations 3 to 6 at offsets 0, 16, 32 and 48 within the matrix.
        for (GLuint c = 0; c < 4; ++c) {
            instanced(shaders::kModel + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
        }
        instanced(shaders::kNormalMatrix + 0, 3, offsetof(Instance, normal0));
        instanced(shaders::kNormalMatrix + 1, 3, offsetof(Instance, normal1));
        instanced(shaders::kNormalMatrix + 2, 3, offsetof(Instance, normal2));
        instanced(shaders::kScaleCap, 4, offsetof(Instance, scaleCap));
        instanced(shaders::kColor, 4, offsetof(Instance, color));
        instanced(shaders::kShadow, 4, offsetof(Instance, shadow));
        instanced(shaders::kParams, 4, offsetof(Instance, params));
        glBindVertexArray(0);
    }

    // Sets up the vertex array for effect quads, which are drawn as unindexed triangles. Locations
    // 0 to 3 are written out here and must agree with the effect vertex shader.
    void MakeEffects() {
        glGenVertexArrays(1, &effectVao);
        glBindVertexArray(effectVao);
        glGenBuffers(1, &effectBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
        auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, offsetof(EffectVertex, position));
        attribute(1, 4, offsetof(EffectVertex, color));
        attribute(2, 2, offsetof(EffectVertex, uv));
        attribute(3, 1, offsetof(EffectVertex, round));
        glBindVertexArray(0);
    }

    // Draws `count` instances of a shape from `data`; returns the triangles drawn.
    int DrawInstances(int shape, const Instance* data, std::size_t count, bool mirrored) {
        if (count == 0) return 0;
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Orphaning the store each time lets the driver keep drawing from the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), data,
                     GL_STREAM_DRAW);
        const ShapeMesh& s = shapes[static_cast<std::size_t>(shape)];
        // Clockwise triangles are the front ones; a mirrored instance has them turned round, so
        // the test is switched for this draw. The setting is left as it is, and Render puts GL_CW
        // back after its mesh passes.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(s.vao);
        glDrawElementsInstanced(GL_TRIANGLES, s.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(count));
        // Three indices make a triangle, so 36 indices and 10 instances count as 120.
        return s.indexCount / 3 * static_cast<int>(count);
    }

    // The caller chooses the program and blend function first; an empty list issues no draw.
    void DrawEffects(const std::vector<EffectVertex>& vertices) {
        if (vertices.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glBindVertexArray(effectVao);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
};

SceneRenderer::SceneRenderer() = default;

// Defined here, where Gpu is complete, because the unique_ptr has to be able to delete it.
SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const SceneRendererSettings& settings,
                                                     std::string* error) {
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer());
    renderer->gpu_ = std::make_unique<Gpu>();
    Gpu& gpu = *renderer->gpu_;
    // The chain stops at the first program that fails, so `error` is about that one, and the
    // half-made renderer is released on return.
    if (!gpu.meshProgram.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error) ||
        !gpu.effectProgram.Build("effect", shaders::kEffectVertex, shaders::kEffectFragment,
                                 error) ||
        !gpu.skyProgram.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !gpu.groundProgram.Build("ground", shaders::kGroundVertex, shaders::kGroundFragment,
                                 error)) {
        return nullptr;
    }
    // Has to come before MakeShape, which binds this buffer into each shape's vertex array.
    glGenBuffers(1, &gpu.instanceBuffer);
    for (int i = 0; i < kShapeCount; ++i) {
        gpu.MakeShape(i, MakePrimitiveMesh(static_cast<PrimitiveShape>(i), settings.tessellation));
    }
    gpu.MakeEffects();
    glGenVertexArrays(1, &gpu.emptyVao);
    return renderer;
}

int SceneRenderer::TrianglesPerItem(PrimitiveShape shape) const {
    return gpu_->shapes[static_cast<std::size_t>(shape)].indexCount / 3;
}

void SceneRenderer::Render(const DrawList& list, const CameraView& camera,
                           const SceneEnvironment& env, glm::ivec2 size) {
    Gpu& gpu = *gpu_;
    stats_ = {};
    const glm::mat4 viewProjection = camera.viewProjection();
    // Turned round to point from the surface to the light. A zero direction cannot be normalised
    // and would give NaN.
    const glm::vec3 toLight = -glm::normalize(env.lightDirection);

    // Keeps the viewport at least one pixel each way, for example when a minimised window reports
    // a size of 0.
    glViewport(0, 0, std::max(size.x, 1), std::max(size.y, 1));
    // A scissor rectangle left on by other drawing would limit the clear as well as the draws.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(env.clearColor.r, env.clearColor.g, env.clearColor.b, 1.0f);
    // The depth clear obeys the depth mask, so writing must be on before glClear or old depths
    // would survive.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // Sort the meshes: opaque ones by shape (and by facing, mirrored matrices turn
    // the winding round), blended ones aside for drawing back to front.
    for (auto& bucket : gpu.opaque) bucket.clear();
    gpu.blended.clear();
    for (const MeshDraw& item : list.meshes) {
        Instance instance;
        bool mirrored = false;
        if (!MakeInstance(item, instance, mirrored)) continue;
        const int shape = static_cast<int>(item.shape);
        if (item.material.blended()) {
            // Measured to the item's origin, not its nearest point, so large overlapping items are
            // ordered by their origins.
            const float depth =
                glm::dot(glm::vec3(item.matrix[3]) - camera.position, camera.forward());
            gpu.blended.push_back(
                {instance, shape, mirrored, item.material.shader == ShaderKind::Additive, depth});
        } else {
            // Two buckets per shape: shape 2 goes to bucket 4, or to 5 when mirrored. The drawing
            // loop undoes this with bucket / 2 and bucket % 2.
            gpu.opaque[static_cast<std::size_t>(shape * 2 + (mirrored ? 1 : 0))].push_back(
                instance);
        }
    }

    gpu.meshProgram.Use();
    glUniformMatrix4fv(gpu.meshProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                       &viewProjection[0][0]);
    glUniform3fv(gpu.meshProgram.Uniform("uToLight"), 1, &toLight[0]);
    for (int bucket = 0; bucket < kShapeCount * 2; ++bucket) {
        const auto& instances = gpu.opaque[static_cast<std::size_t>(bucket)];
        if (instances.empty()) continue;
        stats_.triangles +=
            gpu.DrawInstances(bucket / 2, instances.data(), instances.size(), bucket % 2 == 1);
        stats_.meshes += static_cast<int>(instances.size());
        ++stats_.drawCalls;
    }
    // Undoes what the last bucket set. Culling stays off for the ground, the sky and the effects,
    // whose winding then does not matter.
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);

    // The core profile refuses to draw without a bound vertex array, even when no attributes are
    // read.
    glBindVertexArray(gpu.emptyVao);
    if (env.drawGround) {
        gpu.groundProgram.Use();
        const GlProgram& g = gpu.groundProgram;
        glUniformMatrix4fv(g.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform1f(g.Uniform("uHeight"), env.groundHeight);
        glUniform1f(g.Uniform("uExtent"), env.groundExtent);
        glUniform3fv(g.Uniform("uEye"), 1, &camera.position[0]);
        glUniform3f(g.Uniform("uColor"), env.groundColor.r, env.groundColor.g, env.groundColor.b);
        glUniform3f(g.Uniform("uAltColor"), env.groundAltColor.r, env.groundAltColor.g,
                    env.groundAltColor.b);
        // The ground fades into whatever is behind it: the sky's horizon, or the clear colour when
        // no sky is drawn.
        const Color fog = env.drawSky ? env.skyHorizon : env.clearColor;
        glUniform3f(g.Uniform("uFogColor"), fog.r, fog.g, fog.b);
        glUniform1f(g.Uniform("uTile"), env.tileSize);
        glUniform2f(g.Uniform("uFog"), env.fogStart, env.fogEnd);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        stats_.triangles += 2;
        ++stats_.drawCalls;
    }
    if (env.drawSky) {
        // Last of the opaque passes, on the far plane: only pixels nothing covers are shaded.
        gpu.skyProgram.Use();
        const glm::mat4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(gpu.skyProgram.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                           &inverse[0][0]);
        glUniform3fv(gpu.skyProgram.Uniform("uEye"), 1, &camera.position[0]);
        glUniform3f(gpu.skyProgram.Uniform("uTop"), env.skyTop.r, env.skyTop.g, env.skyTop.b);
        glUniform3f(gpu.skyProgram.Uniform("uHorizon"), env.skyHorizon.r, env.skyHorizon.g,
                    env.skyHorizon.b);
        // The sky lies at the same depth as the cleared buffer, 1.0, so GL_LESS would reject it
        // everywhere. Both depth settings are put back right after the draw.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        stats_.triangles += 1;
        ++stats_.drawCalls;
    }

    // Blended: they test against the depth of what is opaque but do not write it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (!gpu.blended.empty()) {
        // Farthest first, so nearer items blend over them. The stable sort keeps items of equal
        // depth in list order, so they do not swap from frame to frame.
        std::stable_sort(
            gpu.blended.begin(), gpu.blended.end(),
            [](const Gpu::Blended& a, const Gpu::Blended& b) { return a.depth > b.depth; });
        gpu.meshProgram.Use();
        glEnable(GL_CULL_FACE);
        // One draw per item, since batching by shape would break the depth order.
        for (const Gpu::Blended& b : gpu.blended) {
            if (b.additive) {
                // Adds to what is there: 0.4 at alpha 0.5 over 0.3 gives 0.5, where the alpha
                // blend below gives 0.35.
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            } else {
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
            stats_.triangles += gpu.DrawInstances(b.shape, &b.instance, 1, b.mirrored);
            ++stats_.meshes;
            ++stats_.drawCalls;
        }
        glFrontFace(GL_CW);
        glDisable(GL_CULL_FACE);
    }

    // Built after the mesh passes but from the same list and camera; the quads come back split
    // into alpha-blended and additive vertices.
    gpu.effects.Build(list, camera);
    if (gpu.effects.quadCount() > 0) {
        gpu.effectProgram.Use();
        glUniformMatrix4fv(gpu.effectProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                           &viewProjection[0][0]);
        // Alpha-blended quads go first, so the additive ones add their light on top and are not
        // covered by them.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gpu.DrawEffects(gpu.effects.blended());
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        gpu.DrawEffects(gpu.effects.additive());
        stats_.effectQuads = gpu.effects.quadCount();
        stats_.triangles += stats_.effectQuads * 2;
        // DrawEffects skips an empty list, so only the lists that hold vertices count as draw
        // calls.
        stats_.drawCalls +=
            (gpu.effects.blended().empty() ? 0 : 1) + (gpu.effects.additive().empty() ? 0 : 1);
    }

    // Leaves depth writes on, blending off and nothing bound for whatever draws next in this
    // context.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace duel
