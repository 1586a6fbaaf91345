#pragma once
// InputFrame: what an input source reports for one frame: the pointer's events in
// the order they happened, and the axes' values.

#include <vector>

#include "platform/input/PointerEvent.h"

namespace duel {

struct InputFrame {
    std::vector<PointerEvent> pointer;
    // Each in [-1, 1] (Input clamps). The source finds last frame's values here and
    // changes them only when they changed.
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

}  // namespace duel
