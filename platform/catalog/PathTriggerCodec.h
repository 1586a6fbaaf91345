#pragma once
// Codec of a path trigger group's callback (PathTriggerGroup::onTrigger): wired
// calls, written as an EditorEvent (EventCodec.h), performed each time a follower
// passes one of the group's triggers:
//
//   "onTrigger": [{"target": "@EncounterController", "component": "EncounterController",
//                  "method": "ReachStop", "dynamic": true}]
//
// A call with "dynamic": true is handed the path whose trigger was passed (a method
// taking a GameObject* gets the path's object). An empty list (or null) leaves no
// callback.

#include <functional>
#include <memory>

#include "platform/assets/FieldCodecs.h"
#include "platform/path/PathTriggerEvent.h"
#include "platform/path/SplinePath.h"

namespace duel {

template <>
struct FieldCodec<std::function<void(const PathTriggerEvent&)>> {
    using Callback = std::function<void(const PathTriggerEvent&)>;
    static std::optional<Binder<Callback>> Decode(const nlohmann::json& value, DecodeContext& ctx) {
        if (value.is_null()) return [](Callback& target, const BindContext&) { target = nullptr; };
        auto bind = FieldCodec<EditorEvent>::Decode(value, ctx);
        if (!bind) return std::nullopt;
        return [bind = std::move(*bind)](Callback& target, const BindContext& bc) {
            auto event = std::make_shared<EditorEvent>();
            bind(*event, bc);
            if (event->empty()) {
                target = nullptr;
                return;
            }
            target = [event](const PathTriggerEvent& e) {
                event->Invoke(EventArg(Ref<Object>(e.path)));
            };
        };
    }
};

}  // namespace duel
