#include "platform/time/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

bool AllZero(const RandomState& s) {
    return (s.words[0] | s.words[1] | s.words[2] | s.words[3]) == 0;
}

}  // namespace

void Random::Reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // splitmix64 is a bijection of its counter, so two outputs are never both zero
    // for the same seed; the check is for hand-made states only.
}

void Random::SetState(const RandomState& state) {
    if (AllZero(state)) {
        Reseed(0);
        return;
    }
    state_ = state;
}

std::uint32_t Random::NextBits() {
    auto& s = state_.words;
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::UnitFromBits(std::uint32_t bits) {
    // Both operands are exact in single precision and the quotient is correctly
    // rounded, so the mapping is monotonic and identical everywhere.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::RangeFromUnit(float min, float max, float t) {
    // (1 - t) * min + t * max hits both ends exactly; min + (max - min) * t may
    // miss max by an ulp. Clamping keeps rounding inside the interval.
    const float v = (1.0f - t) * min + t * max;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return UnitFromBits(NextBits());
}

float Random::Range(float min, float max) {
    return RangeFromUnit(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased for every span up to 2^32 - 1.
    const auto span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    std::uint64_t m = static_cast<std::uint64_t>(NextBits()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextBits()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

glm::vec3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps the draw count per point small (about 1.9
    // on average) and the result exactly uniform.
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        // Points very near the centre have no reliable direction after rounding.
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace duel
