#include "platform/events/EditorEvent.h"

#include "platform/base/Log.h"

namespace duel {

void EditorEvent::AddCall(Call call) {
    auto next = calls_ ? std::make_shared<std::vector<Call>>(*calls_)
                       : std::make_shared<std::vector<Call>>();
    next->push_back(std::move(call));
    calls_ = std::move(next);
}

void EditorEvent::Invoke(const EventArg& arg) {
    // Held for the walk: a call that rewires this event replaces the list, not this one.
    const std::shared_ptr<const std::vector<Call>> calls = calls_;
    if (calls) {
        for (const Call& call : *calls) {
            Object* target = call.target.Get();
            if (!target) {
                log::Warning("Event call {} skipped: its target is gone", call.description);
                continue;
            }
            call.invoke(*target, call.usesDynamicArg ? arg : call.fixedArg);
        }
    }
    listeners_.Emit();
}

}  // namespace duel
