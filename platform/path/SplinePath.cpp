/*
 * Answers questions about a smooth curve by distance in world units. Each curve query first calls
 * table(), which resamples the curve if the points or the transform changed. ParameterAt then
 * turns a distance into a curve parameter, CurveAt turns that into a local point, and the table's
 * matrix carries it to world space. The cache is filled inside const calls, so queries on one path
 * from several threads need outside locking. The follower list is independent of the cache.
 */
#include "platform/path/SplinePath.h"

#include "platform/core/Transform.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/path/PathFollower.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

// The length table samples each segment at chords of at most kSampleSpacing (and at
// least kMinSamples per segment): within a chord the curve's speed is taken as
// constant, and at this spacing the error of a position at a distance stays far
// below a millimetre on the game's paths.
constexpr float kSampleSpacing = 0.05f;
constexpr int kMinSamples = 16;
constexpr int kMaxSamples = 2000;
constexpr float kMinPointGap = 1e-3f;

// Centripetal Catmull-Rom on one segment p1 -> p2 (p0, p3 its neighbours), s in [0, 1]
// (Barry and Goldman's pyramid). Knot gaps are sqrt of the chord lengths, which is
// what keeps the curve free of loops and overshoot.
glm::vec3 CentripetalCatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, float s) {
    // Points 4 units apart give a gap of 2. The floor keeps neighbouring knots distinct, because
    // every division below is by a difference of knots.
    auto gap = [](const glm::vec3& a, const glm::vec3& b) {
        return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
    };
    const float t0 = 0.f;
    const float t1 = t0 + gap(p0, p1);
    const float t2 = t1 + gap(p1, p2);
    const float t3 = t2 + gap(p2, p3);
    const float t = t1 + (t2 - t1) * s;
    const glm::vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
    const glm::vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
    const glm::vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
    const glm::vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    const glm::vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    // At s = 0, t equals t1 and both a1 and a2 are p1, so the result is p1; at s = 1 it is p2
    // likewise. Neighbouring segments therefore meet at their shared point.
    return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

}  // namespace

const SplinePath::Table& SplinePath::table() const {
    const glm::mat4 m = transform().localToWorldMatrix();
    // The comparison is by value, so `points` can be edited directly without telling the path. A
    // rebuild overwrites the table behind references returned earlier.
    if (table_.built && table_.localPoints == points && table_.localToWorld == m) return table_;
    Table t;
    t.localPoints = points;
    t.localToWorld = m;
    t.built = true;
    for (const glm::vec3& p : points) {
        // The gap is measured from the last point kept, in local units: with x at 0, 0.0006 and
        // 0.0012, only the middle point is dropped.
        if (t.curve.empty() || glm::length(p - t.curve.back()) >= kMinPointGap)
            t.curve.push_back(p);
    }
    auto add = [&](float u) {
        const glm::vec3 world = glm::vec3(m * glm::vec4(CurveAt(t, u), 1.f));
        // Must run before the new sample is pushed, since samples.back() is still the previous one
        // here. Lengths are measured in world space, so the transform's scale counts.
        t.cumulative.push_back(
            t.samples.empty() ? 0.f : t.cumulative.back() + glm::length(world - t.samples.back()));
        t.samples.push_back(world);
        t.parameters.push_back(u);
    };
    for (std::size_t seg = 0; seg + 1 < t.curve.size(); ++seg) {
        const glm::vec3 a = glm::vec3(m * glm::vec4(t.curve[seg], 1.f));
        const glm::vec3 b = glm::vec3(m * glm::vec4(t.curve[seg + 1], 1.f));
        // A segment 2 units long gets 40 chords, one of 0.3 is raised to 16, and beyond 100 units
        // the cap makes chords longer than the spacing.
        const int count =
            std::clamp(static_cast<int>(std::ceil(glm::length(b - a) / kSampleSpacing)),
                       kMinSamples, kMaxSamples);
        // Later segments start where the one before ended, and that sample is already in the
        // table.
        if (seg == 0) add(0.f);
        for (int i = 1; i <= count; ++i)
            add(static_cast<float>(seg) + static_cast<float>(i) / static_cast<float>(count));
    }
    table_ = std::move(t);
    return table_;
}

// Takes the table as an argument because table() calls this while still building one. Needs at
// least two curve points.
glm::vec3 SplinePath::CurveAt(const Table& t, float u) const {
    const int segments = static_cast<int>(t.curve.size()) - 1;
    // The path's very end belongs to the last segment: with 3 segments, u = 3 gives seg 2 and s =
    // 1.
    const int seg = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float s = Clamp01(u - static_cast<float>(seg));
    const auto at = [&](int i) { return t.curve[static_cast<std::size_t>(i)]; };
    const glm::vec3 p1 = at(seg);
    const glm::vec3 p2 = at(seg + 1);
    // The ends continue in a straight line: mirror the neighbour through the end point.
    const glm::vec3 p0 = seg > 0 ? at(seg - 1) : 2.f * p1 - p2;
    const glm::vec3 p3 = seg + 2 <= segments ? at(seg + 2) : 2.f * p2 - p1;
    return CentripetalCatmullRom(p0, p1, p2, p3, s);
}

// Needs a table with samples. With cumulative lengths 0, 0.05 and 0.10, a distance of 0.06 lies a
// fifth of the way from sample 1 to sample 2, and the parameter is interpolated by that share.
float SplinePath::ParameterAt(const Table& t, float distance) const {
    const auto& c = t.cumulative;
    const float d = Clamp(distance, 0.f, c.back());
    // The last sample whose distance is <= d.
    const auto it = std::upper_bound(c.begin(), c.end(), d);
    const std::size_t i = it == c.begin() ? 0 : static_cast<std::size_t>(it - c.begin()) - 1;
    // At the full length there is no next sample to interpolate towards.
    if (i + 1 >= c.size()) return t.parameters.back();
    const float span = c[i + 1] - c[i];
    const float f = span > 0.f ? (d - c[i]) / span : 0.f;
    return t.parameters[i] + (t.parameters[i + 1] - t.parameters[i]) * f;
}

float SplinePath::length() const {
    const Table& t = table();
    return t.cumulative.empty() ? 0.f : t.cumulative.back();
}

glm::vec3 SplinePath::GetPositionAtDistance(float distance) const {
    const Table& t = table();
    if (t.curve.empty()) return transform().position();
    // A single point yields no samples, so it must be answered before ParameterAt.
    if (t.curve.size() == 1) return glm::vec3(t.localToWorld * glm::vec4(t.curve.front(), 1.f));
    return glm::vec3(t.localToWorld * glm::vec4(CurveAt(t, ParameterAt(t, distance)), 1.f));
}

glm::vec3 SplinePath::GetDirectionAtDistance(float distance) const {
    const Table& t = table();
    if (t.curve.size() < 2) return transform().forward();
    const float u = ParameterAt(t, distance);
    const float segments = static_cast<float>(t.curve.size() - 1);
    // A central difference on the curve itself: smoother than the table's chords.
    constexpr float h = 1e-3f;
    // At either end the difference becomes one-sided, which still gives a direction.
    const float a = std::max(u - h, 0.f);
    const float b = std::min(u + h, segments);
    // With w = 0 the matrix's translation drops out.
    const glm::vec3 d = glm::vec3(t.localToWorld * glm::vec4(CurveAt(t, b) - CurveAt(t, a), 0.f));
    const glm::vec3 dir = NormalizedOrZero(d);
    return dir == glm::vec3(0.f) ? transform().forward() : dir;
}

// Projects the point onto every chord of the table and keeps the nearest hit. On a tie the
// earliest distance wins; without chords the answer is 0.
float SplinePath::GetClosestDistance(const glm::vec3& worldPoint) const {
    const Table& t = table();
    float best = 0.f;
    float bestSq = INFINITY;
    for (std::size_t i = 0; i + 1 < t.samples.size(); ++i) {
        const glm::vec3 a = t.samples[i];
        const glm::vec3 ab = t.samples[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        const float f = len2 > 0.f ? Clamp01(glm::dot(worldPoint - a, ab) / len2) : 0.f;
        const glm::vec3 q = a + ab * f;
        const float dsq = glm::dot(worldPoint - q, worldPoint - q);
        if (dsq < bestSq) {
            bestSq = dsq;
            best = t.cumulative[i] + (t.cumulative[i + 1] - t.cumulative[i]) * f;
        }
    }
    return best;
}

float SplinePath::TriggerDistance(float distance) const {
    return Clamp(distance, 0.f, length());
}

int SplinePath::CountTriggersBeyond(float distance) const {
    int count = 0;
    for (const auto& group : triggerGroups) {
        // Clamping comes first: on a path of length 30, a trigger at 50 is beyond 29 but not
        // beyond 30.
        for (float d : group.distances) count += TriggerDistance(d) > distance ? 1 : 0;
    }
    return count;
}

// Sweeps out dead references, then returns a snapshot that later attaching or detaching does not
// alter.
std::vector<PathFollower*> SplinePath::followers() const {
    std::erase_if(followers_, [](const Ref<PathFollower>& f) { return !f; });
    std::vector<PathFollower*> out;
    for (const auto& f : followers_) out.push_back(f.Get());
    return out;
}

PathFollower* SplinePath::firstFollower() const {
    for (const auto& f : followers_) {
        if (f) return f.Get();
    }
    return nullptr;
}

// Attaching again keeps the follower's original place in the order.
void SplinePath::AddFollower(PathFollower& follower) {
    for (const auto& f : followers_) {
        if (f.Get() == &follower) return;
    }
    followers_.emplace_back(&follower);
}

void SplinePath::RemoveFollower(PathFollower& follower) {
    std::erase_if(followers_,
                  [&](const Ref<PathFollower>& f) { return !f || f.Get() == &follower; });
}

}  // namespace duel
