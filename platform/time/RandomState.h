#pragma once
// The whole state of a Random generator: four 32-bit words. Saving it and
// handing it back to Random::SetState continues the sequence exactly where it
// was, on every platform and compiler.

#include <array>
#include <cstdint>

namespace duel {

struct RandomState {
    std::array<std::uint32_t, 4> words{};

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

}  // namespace duel
