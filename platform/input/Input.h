#pragma once
// Input: the primary pointer and the axes, as the game reads them each frame.
//
// The touch (on the desktop, the left mouse button) is one pointer. For each frame
// the game asks whether it went down this frame, is held, or went up this frame,
// and where it is on the screen (pixels, origin bottom-left, as Camera expects).
//
// The World's frame loop does not know Input: whoever drives the frames (the
// desktop loop, the autoplay bot, a test) calls BeginFrame() just before each
// World::Step. BeginFrame polls the source and makes its events the input of the
// coming frame; the went-down and went-up flags hold for that frame only, so a
// Step without a BeginFrame before it sees neither (no press is seen twice), while
// held and the position carry on.
//
// Within a frame the events apply in order: a press and a release in the same
// frame make both went-down and went-up true, and held false afterwards (held is
// the pointer's state at the end of the frame's events). A release then a new
// press in one frame: both flags true, held true. A release without a press before
// it (a button pressed outside the window) is ignored. Calling BeginFrame twice
// before one Step merges the two polls into the same frame.
//
// Axes, by name, each in [-1, 1]: "Horizontal" (right positive) and "Vertical" (up
// positive). They are read raw, without smoothing. Any other name reads 0 and logs
// a warning the first time it is asked for.
//
// BeginFrame polls into a frame Input keeps, whose event list keeps its room from
// frame to frame: a frame of a few events (a tap) allocates nothing.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/WorldService.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace duel {

class Input : public WorldService {
  public:
    explicit Input(World& world);

    // The source shared with its owner (the window or the bot); null: no input.
    void SetSource(std::shared_ptr<InputSource> source);
    InputSource* source() const { return source_.get(); }

    // Starts the input of the frame the next World::Step runs.
    void BeginFrame();

    bool GetPointerDown() const;  // went down this frame
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const;  // went up this frame
    glm::vec2 pointerPosition() const { return position_; }

    float GetAxis(std::string_view name) const;

  private:
    bool ThisFrame() const;
    void Apply(const PointerEvent& e);

    World& world_;
    std::shared_ptr<InputSource> source_;
    InputFrame polled_;        // what the source reported for the coming frame
    std::int64_t frame_ = -1;  // the World frame the flags belong to
    bool down_ = false;
    bool up_ = false;
    bool held_ = false;
    glm::vec2 position_{0.0f};
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace duel
