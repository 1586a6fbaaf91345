#pragma once
// EditorEvent: a list of calls wired in data (another component's operation, with a
// fixed argument or none), performed in order when the event is invoked; then the
// listeners added from code, in the order they were added.
//
// A wired call whose target has been destroyed is skipped (with a warning).
// Invoking with an argument hands it to the calls wired to take the event's own
// argument; calls with a fixed argument keep theirs.
//
// A call may rewire the event it runs in: the walk goes over the calls as they were
// when it began. The list is shared, not copied, by a walk (rewiring makes a new
// one), so invoking an event allocates nothing: a health bar's event fires on every
// hit of a fight.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/events/EventArg.h"

namespace duel {

class EditorEvent {
  public:
    // Performs the call on a live target; `arg` is the call's argument (fixed or dynamic).
    using Invoker = std::function<void(Object& target, const EventArg& arg)>;

    struct Call {
        Ref<Object> target;
        std::string description;  // "Component.Method" for messages
        Invoker invoke;
        EventArg fixedArg;
        bool usesDynamicArg = false;
    };

    void AddCall(Call call);
    [[nodiscard]] Connection AddListener(std::function<void()> listener) {
        return listeners_.Connect(std::move(listener));
    }

    void Invoke() { Invoke(EventArg{}); }
    void Invoke(const EventArg& arg);

    std::size_t callCount() const { return calls_ ? calls_->size() : 0; }
    bool empty() const { return callCount() == 0 && listeners_.Empty(); }
    void Clear() { calls_.reset(); }

  private:
    std::shared_ptr<const std::vector<Call>> calls_;  // null: no calls
    Signal<> listeners_;
};

}  // namespace duel
