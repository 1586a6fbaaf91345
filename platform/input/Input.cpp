/*
 * Turns what the source reports into the state the game reads. BeginFrame polls into a reused
 * frame, runs the pointer events in order through Apply and stores the axes, and the getters only
 * read the result. The went-down and went-up flags count only while the frame number stamped by
 * BeginFrame equals the World's.
 */
#include "platform/input/Input.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/math/Scalar.h"

namespace duel {

namespace {
// A NaN or an infinity reads as 0, so neither is ever stored; 1.5 becomes 1.
float AxisValue(float v) {
    return std::isfinite(v) ? Clamp(v, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

Input::Input(World& world) : world_(world) {
    polled_.pointer.reserve(8);  // a few taps' worth: a frame rarely holds more
}

void Input::SetSource(std::shared_ptr<InputSource> source) {
    source_ = std::move(source);
}

bool Input::ThisFrame() const {
    return frame_ == world_.time().frameCount();
}

void Input::BeginFrame() {
    // Called between frames: the frame about to run is the next one.
    const std::int64_t coming = world_.time().frameCount() + 1;
    // At frameCount 7 this stamps 8. A second call before the Step finds 8 again and keeps the
    // flags already raised.
    if (frame_ != coming) {
        frame_ = coming;
        down_ = false;
        up_ = false;
    }
    // Without a source the flags are still cleared above, while held, position and axes keep their
    // last values.
    if (!source_) return;
    polled_.pointer.clear();  // keeps its room for the next frame's events
    polled_.horizontal = horizontal_;
    polled_.vertical = vertical_;
    source_->Poll(polled_);
    for (const PointerEvent& e : polled_.pointer) Apply(e);
    horizontal_ = AxisValue(polled_.horizontal);
    vertical_ = AxisValue(polled_.vertical);
}

void Input::Apply(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            down_ = true;
            held_ = true;
            break;
        case PointerEvent::Kind::Up:
            // Returning here also skips the position below, so an ignored release does not move
            // the pointer.
            if (!held_) return;
            up_ = true;
            held_ = false;
            break;
        case PointerEvent::Kind::Move:
            break;
    }
    position_ = e.position;
}

bool Input::GetPointerDown() const {
    return down_ && ThisFrame();
}
bool Input::GetPointerUp() const {
    return up_ && ThisFrame();
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_;
    if (name == "Vertical") return vertical_;
    // insert yields true only for a new name, which limits the warning to one per name.
    if (warned_.insert(std::string(name)).second) {
        log::Warning(
            "Input axis \"{}\" is not set up; it reads 0 (axes: \"Horizontal\", \"Vertical\")",
            name);
    }
    return 0.0f;
}

}  // namespace duel
