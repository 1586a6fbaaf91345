/*
 * Answers geometric queries about one sphere, capsule or oriented box placed in world space. Make
 * reduces a collider's geometry and frame to a centre, axes and a few sizes, and the queries then
 * read only those. Sweep turns a moving sphere into a ray by growing the shape by the sphere's
 * radius, and passes it to the ray helpers; for a box it first moves the ray into the box's own
 * frame. The helpers measure distance along a unit direction and report a miss as a negative
 * value, so that partial hits can be merged with MinHit.
 */
#include "platform/physics/WorldShape.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace duel::physics_internal {

namespace {

using Shape = ColliderGeometry::Shape;
using dvec3 = glm::dvec3;

constexpr double kNoHit = -1.0;

// Ray (unit direction) against a sphere; the entry distance, 0 when starting inside.
double RaySphere(dvec3 o, dvec3 d, dvec3 c, double r, double maxT) {
    // Solves t*t + 2*b*t + cc = 0. From 5 units away, aimed at the centre of a sphere of radius 1:
    // b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    const dvec3 m = o - c;
    const double b = glm::dot(m, d);
    const double cc = glm::dot(m, m) - r * r;
    // Outside and moving away, both roots are negative; without this exit the clamp to 0 below
    // would report a hit at the start.
    if (cc > 0.0 && b > 0.0) return kNoHit;
    const double disc = b * b - cc;
    if (disc < 0.0) return kNoHit;
    const double t = std::max(0.0, -b - std::sqrt(disc));
    return t <= maxT ? t : kNoHit;
}

// A miss is negative, so a plain minimum would let it win over a real hit.
double MinHit(double a, double b) {
    if (a < 0.0) return b;
    if (b < 0.0) return a;
    return std::min(a, b);
}

// Ray against the capsule around segment a-b. The capsule is the union of a cylinder and
// two end spheres, so from outside its first entry is the earliest entry into any part.
double RayCapsule(dvec3 o, dvec3 d, dvec3 a, dvec3 b, double r, double maxT) {
    double best = kNoHit;
    const dvec3 ba = b - a;
    const double baba = glm::dot(ba, ba);
    // A segment of no length has no cylinder part; the end spheres below then coincide and give
    // the answer alone.
    if (baba > 1e-18) {
        const dvec3 oa = o - a;
        const double bard = glm::dot(ba, d);
        const double baoa = glm::dot(ba, oa);
        const double k2 = baba - bard * bard;  // zero when the ray runs along the axis
        // k2 is baba times the squared sine of the angle between ray and axis, so scaling the
        // limit by baba makes it a test of angle, whatever the segment's length. A nearly parallel
        // ray from outside enters through an end sphere.
        if (k2 > 1e-12 * baba) {
            const double k1 = baba * glm::dot(oa, d) - baoa * bard;
            const double k0 = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
            const double h = k1 * k1 - k2 * k0;
            if (h >= 0.0) {
                const double t = (-k1 - std::sqrt(h)) / k2;
                // The hit's position along the axis, scaled by baba: 0 at a and baba at b. Beyond
                // either end the infinite cylinder is not part of the capsule.
                const double y = baoa + t * bard;
                if (t >= 0.0 && t <= maxT && y > 0.0 && y < baba) best = t;
            }
        }
    }
    best = MinHit(best, RaySphere(o, d, a, r, maxT));
    return MinHit(best, RaySphere(o, d, b, r, maxT));
}

// Ray against an axis-aligned box centred at the origin; entry distance and entry axis.
double RayBox(dvec3 o, dvec3 d, dvec3 e, double maxT, int* entryAxis) {
    // The interval of t that lies inside all slabs seen so far. It starts at 0, so a ray starting
    // inside the box returns 0 with entry axis -1.
    double tEnter = 0.0;
    double tExit = maxT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces, the ray is between them for its whole length or not at
        // all, and dividing by d[i] would give infinities or NaN.
        if (std::abs(d[i]) < 1e-15) {
            if (o[i] < -e[i] || o[i] > e[i]) return kNoHit;
            continue;
        }
        const double inv = 1.0 / d[i];
        double t1 = (-e[i] - o[i]) * inv;
        double t2 = (e[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        // The box is entered when the last of its slabs is entered, so the largest entry distance
        // and its axis are kept.
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return kNoHit;
    }
    if (entryAxis) *entryAxis = axis;
    return tEnter;
}

// A sphere of radius r swept against an axis-aligned box centred at the origin (the
// rounded box of the two). The entry into the box grown by r tells the region: through a
// face it is the hit; through an edge or corner region the hit is on the capsules of the
// edges there (the method of Ericson, Real-Time Collision Detection, 5.5.7).
double SweepBox(dvec3 o, dvec3 d, dvec3 e, double r, double maxT) {
    if (r <= 0.0) return RayBox(o, d, e, maxT, nullptr);
    // The grown box has sharp corners and contains the whole rounded box, so missing it is a
    // certain miss.
    const double t = RayBox(o, d, e + dvec3(r), maxT, nullptr);
    if (t < 0.0) return kNoHit;
    const dvec3 q = o + d * t;
    // Counts the axes on which the entry lies beyond the original box: 1 is a face, 2 an edge, 3 a
    // corner. With e = (1, 1, 1) and r = 0.5, an entry at (1.5, 1.2, 0) counts 2, and only the
    // edge along z is tested below.
    int outside = 0;
    dvec3 corner;
    for (int i = 0; i < 3; ++i) {
        corner[i] = q[i] < 0.0 ? -e[i] : e[i];
        if (q[i] < -e[i] || q[i] > e[i]) ++outside;
    }
    if (outside <= 1) return t;
    double best = kNoHit;
    for (int i = 0; i < 3; ++i) {
        // The edge along axis i through the corner region, when the entry is beside it.
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const bool besideJ = q[j] < -e[j] || q[j] > e[j];
        const bool besideK = q[k] < -e[k] || q[k] > e[k];
        if (!besideJ || !besideK) continue;
        dvec3 a = corner;
        dvec3 b = corner;
        a[i] = -e[i];
        b[i] = e[i];
        best = MinHit(best, RayCapsule(o, d, a, b, r, maxT));
    }
    return best;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Coincident ends would make the division below 0 / 0.
    if (len2 <= 0.0f) return a;
    const float s = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

glm::vec3 NormalizeOr(glm::vec3 v, glm::vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : fallback;
}

}  // namespace

WorldShape WorldShape::Make(const ColliderGeometry& geometry, glm::vec3 framePosition,
                            glm::quat frameRotation) {
    WorldShape s;
    s.shape = geometry.shape;
    s.center = framePosition;
    // The columns are orthonormal, so the queries use the transpose as the inverse.
    s.axes = glm::mat3_cast(frameRotation);
    switch (geometry.shape) {
        case Shape::Sphere:
            s.radius = geometry.radius;
            break;
        case Shape::Capsule:
            s.radius = geometry.radius;
            // The height includes both caps: height 2 with radius 0.5 leaves a half segment of
            // 0.5. A height below twice the radius gives 0, which is a sphere.
            s.halfSegment = std::max(0.0f, geometry.height * 0.5f - geometry.radius);
            // The enumerator's value becomes a column index of `axes`, so it must stay within 0 to
            // 2.
            s.axis = static_cast<int>(geometry.direction);
            break;
        case Shape::Box:
            s.halfExtents = geometry.size * 0.5f;
            break;
    }
    return s;
}

Aabb WorldShape::Bounds() const {
    switch (shape) {
        case Shape::Sphere:
            return {center - glm::vec3(radius), center + glm::vec3(radius)};
        case Shape::Capsule: {
            const glm::vec3 half = axes[axis] * halfSegment;
            const glm::vec3 a = center - half;
            const glm::vec3 b = center + half;
            return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
        }
        case Shape::Box: {
            glm::vec3 extent(0.0f);
            // Each local axis adds its absolute reach on every world axis. A square with half
            // extents of 1, turned by 45 degrees, reaches 0.707 + 0.707 = 1.414.
            for (int j = 0; j < 3; ++j) extent += glm::abs(axes[j]) * halfExtents[j];
            return {center - extent, center + extent};
        }
    }
    return {center, center};
}

glm::vec3 WorldShape::ClosestPoint(glm::vec3 p) const {
    switch (shape) {
        case Shape::Sphere:
        case Shape::Capsule: {
            const glm::vec3 half = axes[axis] * halfSegment;
            const glm::vec3 core =
                shape == Shape::Sphere ? center : ClosestOnSegment(p, center - half, center + half);
            const glm::vec3 v = p - core;
            const float len2 = glm::dot(v, v);
            // This also catches a point exactly on the core, where the division below would be by
            // zero.
            if (len2 <= radius * radius) return p;
            return core + v * (radius / std::sqrt(len2));
        }
        case Shape::Box: {
            const glm::vec3 local = glm::transpose(axes) * (p - center);
            const glm::vec3 clamped = glm::clamp(local, -halfExtents, halfExtents);
            // Clamping changed nothing, so the point is inside; going through the local frame and
            // back would round it.
            if (clamped == local) return p;
            return center + axes * clamped;
        }
    }
    return p;
}

float WorldShape::Sweep(glm::vec3 origin, glm::vec3 direction, float sweepRadius,
                        float maxDistance) const {
    const dvec3 o(origin);
    const dvec3 d(direction);
    const double maxT = static_cast<double>(maxDistance);
    double t = kNoHit;
    switch (shape) {
        case Shape::Sphere:
            t = RaySphere(o, d, dvec3(center), double(radius) + sweepRadius, maxT);
            break;
        case Shape::Capsule: {
            const dvec3 half = dvec3(axes[axis]) * double(halfSegment);
            const dvec3 c(center);
            t = RayCapsule(o, d, c - half, c + half, double(radius) + sweepRadius, maxT);
            break;
        }
        case Shape::Box: {
            const glm::dmat3 rt = glm::transpose(glm::dmat3(axes));
            // A rotation keeps lengths, so the distance found in the box's frame is also the world
            // distance.
            t = SweepBox(rt * (o - dvec3(center)), rt * d, dvec3(halfExtents), sweepRadius, maxT);
            break;
        }
    }
    return static_cast<float>(t);
}

glm::vec3 WorldShape::SurfaceNormal(glm::vec3 point) const {
    switch (shape) {
        case Shape::Sphere:
            return NormalizeOr(point - center, axes[1]);
        case Shape::Capsule: {
            const glm::vec3 half = axes[axis] * halfSegment;
            // The fallback for a point on the segment is a column other than the segment's own,
            // hence perpendicular to it.
            return NormalizeOr(point - ClosestOnSegment(point, center - half, center + half),
                               axes[axis == 1 ? 0 : 1]);
        }
        case Shape::Box: {
            const glm::vec3 local = glm::transpose(axes) * (point - center);
            int best = 0;
            float bestRatio = -1.0f;
            for (int i = 0; i < 3; ++i) {
                // Dividing by the half extent finds the face the point lies on even in a long box:
                // with half extents (2, 0.5, 1), the point (1.8, 0.5, 0.2) gives 0.9, 1 and 0.2,
                // so y wins although x is larger. The lower bound keeps a flat box from dividing
                // by zero.
                const float ratio = std::abs(local[i]) / std::max(halfExtents[i], 1e-12f);
                if (ratio > bestRatio) {
                    bestRatio = ratio;
                    best = i;
                }
            }
            return axes[best] * (local[best] < 0.0f ? -1.0f : 1.0f);
        }
    }
    return glm::vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace duel::physics_internal
