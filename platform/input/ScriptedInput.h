#pragma once
// ScriptedInput: an input source that plays a script of pointer events and axis
// values frame by frame, for the autoplay bot and for tests.
//
// The script has a write cursor, a number of frames ahead of the next poll (0: the
// next frame Input::BeginFrame starts). Press, Move, Release and SetAxis add to the
// frame under the cursor, in call order; Wait moves the cursor on. Each poll plays
// the first frame and drops it, so the cursor stays the same distance ahead of
// what has not been played yet. Positions are screen pixels, origin bottom-left.
//
//   script.Press({540, 900}).Wait(3).Move({540, 1200}).Wait().Release();
//   // frame 1: down; frames 1-4: held; frame 4: moved; frame 5: up
//
// Axis values set at a frame hold from that frame on until set again.

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSource.h"

namespace duel {

class ScriptedInput : public InputSource {
public:
    ScriptedInput& Press(const glm::vec2& position);
    ScriptedInput& Move(const glm::vec2& position);
    // Where the script last put the pointer.
    ScriptedInput& Release();
    ScriptedInput& Release(const glm::vec2& position);
    // A press and a release in the same frame.
    ScriptedInput& Tap(const glm::vec2& position);
    // "Horizontal" or "Vertical"; another name is ignored with a warning.
    ScriptedInput& SetAxis(std::string_view name, float value);
    // Moves the write cursor `frames` frames on (negative counts as 0).
    ScriptedInput& Wait(int frames = 1);

    // Frames still queued (played or empty ones included up to the last written).
    std::size_t queuedFrames() const { return frames_.size(); }
    bool finished() const { return frames_.empty(); }

    void Poll(InputFrame& frame) override;

private:
    struct ScriptFrame {
        std::vector<PointerEvent> events;
        std::optional<float> horizontal;
        std::optional<float> vertical;
    };
    ScriptFrame& Current();
    ScriptedInput& Add(PointerEvent::Kind kind, const glm::vec2& position);

    std::deque<ScriptFrame> frames_;
    std::size_t cursor_ = 0;
    glm::vec2 last_{0.0f};
};

}  // namespace duel
