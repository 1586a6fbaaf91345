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
//
// The script keeps its room: once it has held as many events as a steady use puts
// in it (a tap every few frames, say), writing and playing allocate nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSource.h"

namespace duel {

class ScriptedInput : public InputSource {
  public:
    ScriptedInput();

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
    std::size_t queuedFrames() const {
        return end_ > played_ ? static_cast<std::size_t>(end_ - played_) : 0;
    }
    bool finished() const { return queuedFrames() == 0; }

    void Poll(InputFrame& frame) override;

  private:
    // One written thing, at the frame it is played in, counted from the first poll.
    struct Entry {
        enum class Kind : std::uint8_t { Pointer, Horizontal, Vertical };
        std::uint64_t frame = 0;
        Kind kind = Kind::Pointer;
        PointerEvent event;
        float value = 0.0f;
    };
    ScriptedInput& Add(PointerEvent::Kind kind, const glm::vec2& position);
    void Write(const Entry& entry);

    // In write order, which is frame order: the cursor never moves back. Played
    // entries before `head_` are dropped in bulk, keeping the vector's room.
    std::vector<Entry> entries_;
    std::size_t head_ = 0;
    std::uint64_t played_ = 0;  // frames polled so far: the next poll plays this frame
    std::uint64_t end_ = 0;     // one past the last frame written to
    std::size_t cursor_ = 0;
    glm::vec2 last_{0.0f};
};

}  // namespace duel
