/*
 * Queues pointer events from any number of pushes until a Poll drains them, whereas the axes hold
 * the latest push and repeat on later polls.
 */
#include "platform/render/WindowInputSource.h"

namespace duel {

void WindowInputSource::Push(const WindowEvents& events) {
    pending_.pointer.insert(pending_.pointer.end(), events.pointer.begin(), events.pointer.end());
    pending_.horizontal = events.horizontal;
    pending_.vertical = events.vertical;
}

void WindowInputSource::Poll(InputFrame& frame) {
    frame.pointer.insert(frame.pointer.end(), pending_.pointer.begin(), pending_.pointer.end());
    pending_.pointer.clear();
    frame.horizontal = pending_.horizontal;
    frame.vertical = pending_.vertical;
}

}  // namespace duel
