#pragma once
// InputSource: where Input gets its events: the desktop window, a bot, a test script.

#include "platform/input/InputFrame.h"

namespace duel {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Adds what happened since the last call to `frame` (called once per frame by
    // Input::BeginFrame).
    virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace duel
