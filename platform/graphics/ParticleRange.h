#pragma once
// ParticleRange: a value drawn uniformly from [min, max] for each particle (both
// ends included; equal ends give a constant).

namespace duel {

struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace duel
