#include "platform/events/EditorEvent.h"

#include "platform/core/Log.h"

namespace duel {

void EditorEvent::Invoke(const EventArg& arg) {
    // A call may rewire this event: walk a copy so the walk stays valid.
    const std::vector<Call> calls = calls_;
    for (const Call& call : calls) {
        Object* target = call.target.Get();
        if (!target) {
            log::Warning("Event call {} skipped: its target is gone", call.description);
            continue;
        }
        call.invoke(*target, call.usesDynamicArg ? arg : call.fixedArg);
    }
    listeners_.Emit();
}

}  // namespace duel
