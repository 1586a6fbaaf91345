/*
 * Queues pointer events and axis values by absolute frame number and hands them out one frame per
 * poll. The writing methods stamp an entry with played_ + cursor_ and append it through Write;
 * Poll delivers the entries stamped played_, then steps on. That sum never falls, so the entries
 * stay sorted and Poll need only read on from head_.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace duel {

ScriptedInput::ScriptedInput() {
    entries_.reserve(16);  // room for a few frames of taps written ahead
}

void ScriptedInput::Write(const Entry& entry) {
    entries_.push_back(entry);
    // An entry at frame 4 makes this 5, so queuedFrames is 5 before the first poll.
    end_ = std::max(end_, entry.frame + 1);
}

ScriptedInput& ScriptedInput::Add(PointerEvent::Kind kind, const glm::vec2& position) {
    Entry e;
    // With 2 frames played and the cursor 3 ahead, the entry belongs to frame 5.
    e.frame = played_ + cursor_;
    e.kind = Entry::Kind::Pointer;
    e.event = PointerEvent{kind, position};
    Write(e);
    // Release() without a position repeats this one.
    last_ = position;
    return *this;
}

ScriptedInput& ScriptedInput::Press(const glm::vec2& position) {
    return Add(PointerEvent::Kind::Down, position);
}
ScriptedInput& ScriptedInput::Move(const glm::vec2& position) {
    return Add(PointerEvent::Kind::Move, position);
}
ScriptedInput& ScriptedInput::Release() {
    return Add(PointerEvent::Kind::Up, last_);
}
ScriptedInput& ScriptedInput::Release(const glm::vec2& position) {
    return Add(PointerEvent::Kind::Up, position);
}
ScriptedInput& ScriptedInput::Tap(const glm::vec2& position) {
    return Press(position).Release(position);
}

ScriptedInput& ScriptedInput::SetAxis(std::string_view name, float value) {
    Entry e;
    e.frame = played_ + cursor_;
    e.value = value;
    if (name == "Horizontal") {
        e.kind = Entry::Kind::Horizontal;
    } else if (name == "Vertical") {
        e.kind = Entry::Kind::Vertical;
    } else {
        log::Warning(
            "Input script sets axis \"{}\", which does not exist; ignored (axes: \"Horizontal\", "
            "\"Vertical\")",
            name);
        return *this;
    }
    Write(e);
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    // Moves only the cursor, not end_: a wait with nothing written after it does not keep the
    // script from being finished.
    if (frames > 0) cursor_ += static_cast<std::size_t>(frames);
    return *this;
}

void ScriptedInput::Poll(InputFrame& frame) {
    std::size_t i = head_;
    // Stops at the first entry of a later frame. A frame with no entries leaves `frame` untouched,
    // which is how axis values hold.
    for (; i < entries_.size() && entries_[i].frame == played_; ++i) {
        const Entry& e = entries_[i];
        switch (e.kind) {
            case Entry::Kind::Pointer:
                frame.pointer.push_back(e.event);
                break;
            case Entry::Kind::Horizontal:
                frame.horizontal = e.value;
                break;
            case Entry::Kind::Vertical:
                frame.vertical = e.value;
                break;
        }
    }
    head_ = i;
    ++played_;
    // The write position (played_ + cursor_) stays put while it is ahead of play.
    if (cursor_ > 0) --cursor_;
    if (head_ == entries_.size()) {
        entries_.clear();
        head_ = 0;
    } else if (head_ * 2 >= entries_.size()) {
        // A script written far ahead: drop the played half so the vector stays the
        // size of what is still to come (no allocation: erase keeps the room).
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
        // The first unplayed entry is now at index 0. With 10 entries and 5 played, 5 are dropped
        // and 5 moved: past the halfway mark an erase never moves more than it drops.
        head_ = 0;
    }
}

}  // namespace duel
