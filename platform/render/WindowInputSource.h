#pragma once
// WindowInputSource: the window's mouse and arrow keys as the game's Input
// (platform/input): the left button is the touch, the arrows are the axes.
//
// The desktop loop feeds it each polled WindowEvents with Push, then calls
// Input::BeginFrame, which takes everything pushed since the last frame.

#include "platform/input/InputSource.h"
#include "platform/render/WindowEvents.h"

namespace duel {

class WindowInputSource : public InputSource {
  public:
    void Push(const WindowEvents& events);
    void Poll(InputFrame& frame) override;

  private:
    InputFrame pending_;
};

}  // namespace duel
