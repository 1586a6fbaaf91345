/*
 * Copies the current value of a shared var into a wired setter call, unpacking it by the var's
 * declared kind on the way. Enabling subscribes and pushes once, each later change notification
 * runs the same push, and disabling drops the connection.
 */
#include "game/reactive/VariableObserver.h"

#include <any>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace duel {

void VariableObserver::OnEnable() {
    if (!source) return;
    listener_ = source->OnChangedAny([this] { OnValueUpdated(); });
    // The handler captures this object, so the connection must not outlive it. Subscribing does
    // not deliver the present value here, hence the direct push that follows.
    OnValueUpdated();
}

void VariableObserver::OnDisable() {
    listener_.Disconnect();
}

void VariableObserver::OnValueUpdated() {
    if (!source) return;
    const std::any value = source->ValueAsAny();
    EventArg arg;
    switch (source->Kind()) {
        case SharedKind::Int:
            // std::any_cast needs the exact stored type and throws on any other, so an Int var
            // must hold a std::int32_t.
            arg = static_cast<int>(std::any_cast<std::int32_t>(value));
            break;
        case SharedKind::Float:
            arg = std::any_cast<float>(value);
            break;
        case SharedKind::Bool:
            arg = std::any_cast<bool>(value);
            break;
        case SharedKind::String:
            arg = std::any_cast<std::string>(value);
            break;
        case SharedKind::Record:
            // A wired call carries scalars only: the record's writes cannot reach the member.
            if (!recordReported_) {
                log::Warning(
                    "Variable observer on '{}': the shared var '{}' holds a record, which cannot "
                    "be "
                    "written to {}",
                    gameObject().name(), source->Name(), observer.memberName);
                recordReported_ = true;
            }
            return;
    }
    observer.setter.Invoke(arg);
}

}  // namespace duel
