#pragma once
// WindowEvents: what the window saw since the last Window::PollEvents.
//
// The left mouse button is the touch: its presses, moves and releases come in
// `pointer` in the order they happened, at drawable pixels with the origin at the
// bottom-left corner and y up (the convention of Input, Camera and the UI).
// Moves are reported only while the button is held, as a finger only moves on the
// glass while it touches it; `mousePosition` is where the mouse is in any case.
// The key flags say a key went down (auto-repeat ignored) during the poll; the
// arrows give their held state as axes.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/PointerEvent.h"

namespace duel {

struct WindowEvents {
    std::vector<PointerEvent> pointer;
    glm::vec2 mousePosition{0.0f};

    // Held arrows: right/up +1, left/down -1, both or neither 0.
    float horizontal = 0.0f;
    float vertical = 0.0f;

    bool escapePressed = false;
    bool screenshotPressed = false;  // F12
    bool frameStatsToggled = false;  // F3: the frame-time overlay
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;         // the drawable size changed
    bool closeRequested = false;  // the window's close button, or the OS asked to quit
};

}  // namespace duel
