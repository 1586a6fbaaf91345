#include "platform/camera/CameraNoise.h"

#include <cmath>

#include "platform/math/Rotation.h"

namespace duel {

namespace {

// A well-mixed 32-bit hash (the "lowbias32" finaliser): lattice values that look
// random but are the same on every run and every machine.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The lattice value at integer point i of one noise stream, in [-1, 1].
float Lattice(std::int64_t i, std::uint32_t stream) {
    const auto lo = static_cast<std::uint32_t>(static_cast<std::uint64_t>(i));
    const auto hi = static_cast<std::uint32_t>(static_cast<std::uint64_t>(i) >> 32);
    const std::uint32_t h = Hash(lo ^ Hash(hi ^ Hash(stream)));
    return static_cast<float>(h) * (2.0f / 4294967295.0f) - 1.0f;
}

// Smooth 1-D value noise: lattice values joined by a quintic fade, so the shake has
// no kinks (its speed is continuous too).
float ValueNoise(double x, std::uint32_t stream) {
    const double cell = std::floor(x);
    const auto i = static_cast<std::int64_t>(cell);
    const auto f = static_cast<float>(x - cell);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const float a = Lattice(i, stream);
    const float b = Lattice(i + 1, stream);
    return a + (b - a) * fade;
}

}  // namespace

void CameraNoise::Advance(float dt) {
    if (dt > 0.0f) time_ += static_cast<double>(dt) * static_cast<double>(frequencyGain);
}

float CameraNoise::Sample(int channel, const NoiseChannel& c) const {
    if (c.amplitude == 0.0f) return 0.0f;
    // Two octaves, the second at an unrelated rate so the pattern never visibly repeats;
    // their weights add to 1 so the result stays in [-1, 1].
    const std::uint32_t stream = seed * 12U + static_cast<std::uint32_t>(channel) * 2U;
    const double x = time_ * static_cast<double>(c.frequency);
    const float n = 0.7f * ValueNoise(x, stream) + 0.3f * ValueNoise(x * 2.37 + 11.3, stream + 1U);
    return n * c.amplitude * amplitudeGain;
}

glm::vec3 CameraNoise::PositionOffset() const {
    return {Sample(0, profile.position[0]), Sample(1, profile.position[1]),
            Sample(2, profile.position[2])};
}

glm::vec3 CameraNoise::OrientationOffset() const {
    return {Sample(3, profile.orientation[0]), Sample(4, profile.orientation[1]),
            Sample(5, profile.orientation[2])};
}

void CameraNoise::Apply(glm::vec3& position, glm::quat& rotation) const {
    const glm::vec3 offset = PositionOffset();
    const glm::vec3 angles = OrientationOffset();
    position += rotation * offset;
    rotation = glm::normalize(rotation * Euler(angles));
}

}  // namespace duel
