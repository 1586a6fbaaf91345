#pragma once
// CameraNoise: a virtual camera's procedural shake.
//
// Each of the six channels (position along the camera's right, up and forward axes,
// rotation as pitch, yaw and roll) is smooth value noise in [-1, 1] scaled by its
// amplitude (world units, or degrees for rotation) and sampled at its frequency (Hz,
// roughly the number of swings per second). The gains scale every channel at once:
// the amplitude gain multiplies the offsets, the frequency gain speeds the noise's
// own clock up or slows it down (changing it never jumps the shake). Gains of 0
// stop the shake.
//
// The noise is a pure function of the seed and of the time the camera has advanced
// it by, never of the wall clock, so runs are repeatable. A profile whose
// amplitudes are all 0 (the default) gives no shake whatever the gains.

#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct NoiseChannel {
    float amplitude = 0.0f;  // world units (position) or degrees (rotation)
    float frequency = 1.0f;  // Hz
};

struct NoiseProfile {
    std::array<NoiseChannel, 3> position{};     // right, up, forward
    std::array<NoiseChannel, 3> orientation{};  // pitch (about x), yaw (about y), roll (about z)
};

class CameraNoise {
  public:
    NoiseProfile profile;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    std::uint32_t seed = 0;

    // Moves the noise's clock on by dt seconds times the frequency gain.
    void Advance(float dt);
    void ResetTime() { time_ = 0.0; }
    double time() const { return time_; }

    // The offsets at the current time: a position in the camera's own axes and
    // rotation angles in degrees.
    glm::vec3 PositionOffset() const;
    glm::vec3 OrientationOffset() const;
    // Both applied to a camera pose (the rotation offset turns about the camera's own axes).
    void Apply(glm::vec3& position, glm::quat& rotation) const;

  private:
    float Sample(int channel, const NoiseChannel& c) const;

    double time_ = 0.0;
};

}  // namespace duel
