/*
 * Converts a draw list's lines, billboards and quads into world-space triangles for one camera.
 * Build first reduces each item to a common Quad with four corners and a depth, then sorts indices
 * by depth, and finally has Emit append each quad to the blended or the additive vertices. The
 * results stay valid for that camera only, since strips and billboards are turned towards it, and
 * the next Build replaces them.
 */
#include "platform/render/EffectBatch.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>

namespace duel {
namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The strip's half-width direction at `p`: across the segment and facing the eye.
glm::vec3 Across(const glm::vec3& along, const glm::vec3& p, const CameraView& camera) {
    // The cross product's length varies with the distance to the eye and the angle, so it is
    // divided out to leave a unit vector for the caller to scale.
    const glm::vec3 side = glm::cross(along, camera.position - p);
    const float length = glm::length(side);
    // A segment pointing straight at the eye shows as a dot; any side will do.
    return length > 1e-6f ? side / length : camera.right();
}

}  // namespace

void EffectBatch::Build(const DrawList& list, const CameraView& camera) {
    quads_.clear();
    const glm::vec3 forward = camera.forward();
    // Depth is measured along the view direction, not as distance to the eye, and is negative
    // behind the camera.
    auto depthOf = [&](const glm::vec3& p) { return glm::dot(p - camera.position, forward); };

    for (const LineDraw& line : list.lines) {
        const glm::vec3 d = line.to - line.from;
        // Segments shorter than about 1e-6 are dropped, because normalizing a zero vector would
        // yield NaN corners.
        if (glm::dot(d, d) < 1e-12f) continue;
        const glm::vec3 along = glm::normalize(d);
        // The side is computed separately at each end, as the direction to the eye differs between
        // them. A width of 0.2 puts the corners 0.1 to either side.
        const glm::vec3 sa = Across(along, line.from, camera) * (line.fromWidth * 0.5f);
        const glm::vec3 sb = Across(along, line.to, camera) * (line.toWidth * 0.5f);
        const glm::vec4 ca = ToVec4(line.fromColor);
        const glm::vec4 cb = ToVec4(line.toColor);
        Quad q;
        q.corners[0] = {line.from - sa, ca, {-1.0f, -1.0f}, 0.0f};
        q.corners[1] = {line.from + sa, ca, {1.0f, -1.0f}, 0.0f};
        // The far end lists its plus side first so that the corners run around the strip; swapped,
        // the two triangles would cross.
        q.corners[2] = {line.to + sb, cb, {1.0f, 1.0f}, 0.0f};
        q.corners[3] = {line.to - sb, cb, {-1.0f, 1.0f}, 0.0f};
        q.depth = depthOf((line.from + line.to) * 0.5f);
        q.additive = line.additive;
        quads_.push_back(q);
    }

    const glm::vec3 right = camera.right();
    const glm::vec3 up = camera.up();
    for (const BillboardDraw& b : list.billboards) {
        const float r = b.size * 0.5f;
        const glm::vec4 c = ToVec4(b.color);
        const float round = b.round ? 1.0f : 0.0f;
        Quad q;
        // The offsets use the camera's own right and up, which keeps the square parallel to the
        // view plane.
        q.corners[0] = {b.position + (-right - up) * r, c, {-1.0f, -1.0f}, round};
        q.corners[1] = {b.position + (right - up) * r, c, {1.0f, -1.0f}, round};
        q.corners[2] = {b.position + (right + up) * r, c, {1.0f, 1.0f}, round};
        q.corners[3] = {b.position + (-right + up) * r, c, {-1.0f, 1.0f}, round};
        q.depth = depthOf(b.position);
        q.additive = b.additive;
        quads_.push_back(q);
    }

    for (const QuadDraw& quad : list.quads) {
        const glm::vec4 c = ToVec4(quad.color);
        const float round = quad.round ? 1.0f : 0.0f;
        auto at = [&](float u, float v) {
            return glm::vec3(quad.matrix *
                             glm::vec4(u * quad.size.x * 0.5f, v * quad.size.y * 0.5f, 0.0f, 1.0f));
        };
        Quad q;
        q.corners[0] = {at(-1.0f, -1.0f), c, {-1.0f, -1.0f}, round};
        q.corners[1] = {at(1.0f, -1.0f), c, {1.0f, -1.0f}, round};
        q.corners[2] = {at(1.0f, 1.0f), c, {1.0f, 1.0f}, round};
        q.corners[3] = {at(-1.0f, 1.0f), c, {-1.0f, 1.0f}, round};
        // Column 3 is the matrix's translation, the quad's centre.
        q.depth = depthOf(glm::vec3(quad.matrix[3]));
        q.additive = quad.additive;
        quads_.push_back(q);
    }

    // Indices are sorted instead of the quads, so only ints move. They are refilled on each Build
    // because the count may have changed.
    order_.resize(quads_.size());
    std::iota(order_.begin(), order_.end(), 0);
    // Stable, so quads at one depth keep the list's order (a line over its glow).
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        // Greater-than puts the farthest first. It must stay strict: with >=, equal depths would
        // break the ordering the sort requires.
        return quads_[static_cast<std::size_t>(a)].depth >
               quads_[static_cast<std::size_t>(b)].depth;
    });
    blended_.clear();
    additive_.clear();
    for (int i : order_) {
        const Quad& q = quads_[static_cast<std::size_t>(i)];
        Emit(q, q.additive ? additive_ : blended_);
    }
}

void EffectBatch::Emit(const Quad& q, std::vector<EffectVertex>& out) const {
    // The triangles 0-1-2 and 0-2-3 share a diagonal and wind the same way. quadCount relies on
    // exactly six vertices per quad.
    out.insert(out.end(), {q.corners[0], q.corners[1], q.corners[2], q.corners[0], q.corners[2],
                           q.corners[3]});
}

}  // namespace duel
