#pragma once
// Codec of EditorEvent: the calls wired in data, performed in order.
//
//   "onHit": [
//     {"target": "@", "component": "SendGameEvent", "method": "DoSendEvent"},
//     {"target": "@Door", "component": "GameObject", "method": "SetActive", "arg": false},
//     {"target": "@Barrel", "component": "Explosion", "method": "ExplodeWith", "arg": "@Barrel"},
//     {"target": "@Label", "component": "Text", "method": "SetText", "dynamic": true}
//   ]
//
// "target" is a path in the same tree; "component" a registered component type on
// that object (its first one), or "GameObject" for the object itself; "method" one
// of the type's registered methods. "arg" is the call's fixed argument (a number,
// bool, text, or for an object argument a path or null); "dynamic": true passes
// the argument the event is invoked with instead. A method with an argument needs
// one of the two; one without takes neither.

#include "platform/assets/BasicCodecs.h"
#include "platform/events/EditorEvent.h"

namespace duel {

template <>
struct FieldCodec<EditorEvent> {
    static std::optional<Binder<EditorEvent>> Decode(const nlohmann::json& value,
                                                     DecodeContext& ctx);
};

}  // namespace duel
