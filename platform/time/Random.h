#pragma once
// Random: the game's seeded random numbers.
//
// The generator is xoshiro128** seeded through splitmix64, and every mapping
// from raw bits to a number is written here with integer and single-precision
// steps only, so one seed gives the same sequence on every platform, compiler
// and standard library (the std:: distributions do not promise that).
//
// Ranges follow the engine rules the game was written against:
//   - Value() and Range(float, float) include both ends;
//   - Range(int, int) excludes the upper end, and returns min when max <= min.
// One Random is owned by the World; tests make their own with a fixed seed.

#include "platform/time/RandomState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace duel {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Reseed(seed); }

    // Restarts the sequence that `seed` names (the same seed, the same numbers).
    void Reseed(std::uint64_t seed);

    RandomState State() const { return state_; }
    // An all-zero state would repeat zeros forever; it is replaced by the state of seed 0.
    void SetState(const RandomState& state);

    // 32 uniformly distributed bits.
    std::uint32_t NextBits();

    // Uniform in [0, 1]; 0 and 1 both occur (2^24 evenly spaced values).
    float Value();
    // Uniform in [min, max], both ends included; min > max draws from [max, min].
    float Range(float min, float max);
    // Uniform in [min, max) without bias; min when max <= min.
    int Range(int min, int max);

    // Uniform in the ball of radius 1 (length <= 1).
    glm::vec3 InsideUnitSphere();
    // Uniform on the sphere of radius 1 (length 1 within float rounding).
    glm::vec3 OnUnitSphere();
    // Uniform in the disc of radius 1 (length <= 1).
    glm::vec2 InsideUnitCircle();

    // The mappings Value() and Range(float, float) use, exposed so that their
    // ends can be checked without hunting for the bits that produce them.
    // UnitFromBits: the top 24 bits over 2^24 - 1, so 0 -> 0 and all ones -> 1.
    static float UnitFromBits(std::uint32_t bits);
    // RangeFromUnit: t = 0 gives exactly min, t = 1 exactly max; the result stays between them.
    static float RangeFromUnit(float min, float max, float t);

  private:
    RandomState state_;
};

}  // namespace duel
