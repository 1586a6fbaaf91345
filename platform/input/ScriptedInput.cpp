#include "platform/input/ScriptedInput.h"

#include "platform/base/Log.h"

namespace duel {

ScriptedInput::ScriptFrame& ScriptedInput::Current() {
    while (frames_.size() <= cursor_) frames_.emplace_back();
    return frames_[cursor_];
}

ScriptedInput& ScriptedInput::Add(PointerEvent::Kind kind, const glm::vec2& position) {
    Current().events.push_back(PointerEvent{kind, position});
    last_ = position;
    return *this;
}

ScriptedInput& ScriptedInput::Press(const glm::vec2& position) { return Add(PointerEvent::Kind::Down, position); }
ScriptedInput& ScriptedInput::Move(const glm::vec2& position) { return Add(PointerEvent::Kind::Move, position); }
ScriptedInput& ScriptedInput::Release() { return Add(PointerEvent::Kind::Up, last_); }
ScriptedInput& ScriptedInput::Release(const glm::vec2& position) { return Add(PointerEvent::Kind::Up, position); }
ScriptedInput& ScriptedInput::Tap(const glm::vec2& position) { return Press(position).Release(position); }

ScriptedInput& ScriptedInput::SetAxis(std::string_view name, float value) {
    if (name == "Horizontal") {
        Current().horizontal = value;
    } else if (name == "Vertical") {
        Current().vertical = value;
    } else {
        log::Warning("Input script sets axis \"{}\", which does not exist; ignored (axes: \"Horizontal\", \"Vertical\")",
                     name);
    }
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    if (frames > 0) cursor_ += static_cast<std::size_t>(frames);
    return *this;
}

void ScriptedInput::Poll(InputFrame& frame) {
    if (frames_.empty()) {
        if (cursor_ > 0) --cursor_;
        return;
    }
    ScriptFrame next = std::move(frames_.front());
    frames_.pop_front();
    if (cursor_ > 0) --cursor_;
    frame.pointer.insert(frame.pointer.end(), next.events.begin(), next.events.end());
    if (next.horizontal) frame.horizontal = *next.horizontal;
    if (next.vertical) frame.vertical = *next.vertical;
}

}  // namespace duel
