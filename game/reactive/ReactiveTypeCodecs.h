#pragma once
// Field codecs of the game's view and reactive types, added through the asset
// layer's extension point (platform/assets/FieldCodec.h). Include this header
// (ReactiveTypes.h does) wherever a field of one of these types is registered:
//
//   ViewRef<I>             "@Path": an object of the same tree holding a component
//                          that is an I (its first one); for the view interfaces
//                          with a UI adapter (UiTargetAdapter.h) also the UI element
//                          itself: a UiText gives the object's UiTextTarget, added
//                          to it when it has none. null for none
//   UTimeSpan              its stored text, "[-][d.]hh:mm:ss[.fffffff]" ("00:01:05",
//                          "1.00:00:01"; TimeSpanText.h); a text that does not
//                          parse is a fault
//   SharedList<Ref<T>>*    "list:Name": a run-time collection of components of type
//                          T (the upgrade cells, the account views), empty at start
//                          and filled by components as they enable. It is made on
//                          first mention, so every field naming it shares one list;
//                          a list of that name holding anything else is a fault.
//                          null for none
//   SharedVarBase*         "var:Name": a shared var of any kind; null for none
//   ObservedMember         {"target": "@Path", "component": "<type>", "variable":
//                          "<type> <member>"}: see VariableObserver.h

#include <string>

#include "game/reactive/UTimeSpan.h"
#include "game/reactive/UiImageTarget.h"
#include "game/reactive/UiTargetAdapter.h"
#include "game/reactive/UiTextTarget.h"
#include "game/reactive/VariableObserver.h"
#include "game/reactive/ViewRef.h"
#include "platform/assets/FieldCodecs.h"
#include "platform/core/GameObject.h"

namespace duel {

namespace reactive_detail {

template <class I>
concept HasUiAdapter = requires {
    typename UiTargetAdapter<I>::Element;
    typename UiTargetAdapter<I>::Adapter;
};

// A component a ViewRef<I> in data may name: an I, or the UI element adapted to one.
template <class I>
bool ServesAs(const Component& c) {
    if (dynamic_cast<const I*>(&c)) return true;
    if constexpr (HasUiAdapter<I>) {
        return dynamic_cast<const typename UiTargetAdapter<I>::Element*>(&c) != nullptr;
    }
    return false;
}

template <class I>
std::string WantedView() {
    if constexpr (HasUiAdapter<I>)
        return UiTargetAdapter<I>::kWanted;
    else
        return "component of the view kind the field wants";
}

// The object's first I; else, with a UI element to adapt, the object's adapter (made
// when missing). Runs while a tree binds, before any of its components wake.
template <class I>
Object* ViewTargetOn(GameObject* go) {
    if (!go) return nullptr;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (dynamic_cast<I*>(c)) return c;
    }
    if constexpr (HasUiAdapter<I>) {
        using Adapter = typename UiTargetAdapter<I>::Adapter;
        if (go->GetComponent<typename UiTargetAdapter<I>::Element>())
            return go->AddComponent<Adapter>();
    }
    return nullptr;
}

// The list named `name` of Ref<T>, made when the name is free; null after a reported fault.
template <class T>
SharedList<Ref<T>>* RuntimeList(const std::string& name, DecodeContext& ctx) {
    SharedVarRegistry& vars = ctx.sources().vars();
    if (auto* list = vars.FindList<Ref<T>>(name)) return list;
    try {
        return &vars.AddList<Ref<T>>(name);
    } catch (const std::invalid_argument&) {
        ctx.Error("the shared list \"" + name + "\" holds something else than references to " +
                  codec_detail::TypeNameOf(typeid(T), ctx));
        return nullptr;
    }
}

}  // namespace reactive_detail

template <class I>
struct FieldCodec<ViewRef<I>> {
    static std::optional<Binder<ViewRef<I>>> Decode(const nlohmann::json& value,
                                                    DecodeContext& ctx) {
        if (value.is_null()) return [](ViewRef<I>& target, const BindContext&) { target.Reset(); };
        auto path =
            ctx.CheckPath(value, &reactive_detail::ServesAs<I>, reactive_detail::WantedView<I>());
        if (!path) return std::nullopt;
        return [path = std::move(*path)](ViewRef<I>& target, const BindContext& bc) {
            target = ViewRef<I>::Of(reactive_detail::ViewTargetOn<I>(bc.Resolve(path)));
        };
    }
};

template <>
struct FieldCodec<UTimeSpan> : ValueCodec<UTimeSpan, FieldCodec<UTimeSpan>> {
    static std::optional<UTimeSpan> Read(const nlohmann::json& value, DecodeContext& ctx);
};

template <class T>
struct FieldCodec<SharedList<Ref<T>>*>
    : ValueCodec<SharedList<Ref<T>>*, FieldCodec<SharedList<Ref<T>>*>> {
    static_assert(std::is_base_of_v<Component, T>, "run-time collections hold components");
    static std::optional<SharedList<Ref<T>>*> Read(const nlohmann::json& value,
                                                   DecodeContext& ctx) {
        if (value.is_null()) return static_cast<SharedList<Ref<T>>*>(nullptr);
        auto name = codec_detail::ReferenceName(value, true, ctx);
        if (!name) return std::nullopt;
        SharedList<Ref<T>>* list = reactive_detail::RuntimeList<T>(*name, ctx);
        if (!list) return std::nullopt;
        return list;
    }
};

template <>
struct FieldCodec<SharedVarBase*> : ValueCodec<SharedVarBase*, FieldCodec<SharedVarBase*>> {
    static std::optional<SharedVarBase*> Read(const nlohmann::json& value, DecodeContext& ctx);
};

template <>
struct FieldCodec<ObservedMember> {
    static std::optional<Binder<ObservedMember>> Decode(const nlohmann::json& value,
                                                        DecodeContext& ctx);
};

}  // namespace duel
