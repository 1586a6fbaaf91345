#pragma once
// The UI module's types as data can name them, registered with a TypeRegistry
// before the assets load (see AssetDatabase.h for the files):
//
//   components  UiCanvas, RectTransform, LayoutElement, LayoutGroup (abstract),
//               HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
//               CanvasGroup, UiText, UiImage, UiProgressBar, UiButton, PopupView,
//               ViewBinding; every public field under its member name, except
//               UiImage's `type`, written "imageType" ("type" names the component)
//   enums       UiAlignment, UiImageType, UiImageFillMethod, GridLayoutGroupCorner,
//               GridLayoutGroupAxis, GridLayoutGroupConstraint (values by their
//               C++ names: "MiddleCenter", "Filled", "Radial360", ...)
//
// Methods that wired events (EditorEvent) can call:
//   RectTransform      Stretch()
//   LayoutGroup        Apply()                  (on the three groups too)
//   CanvasGroup        SetAlpha(float), SetInteractable(bool), SetBlocksRaycasts(bool)
//   UiText             SetText(string), SetTerm(string)
//   UiImage            SetFillAmount(float), SetSprite(string)
//   UiProgressBar      SetValue(float), AnimateTo(float), SetMaxValue(float),
//                      SetMinValue(float)
//   UiButton           Click(), SetInteractable(bool)
//   PopupView          Show(), Hide(), SetShown(bool)
//   ViewBinding        ShowTarget(), HideTarget()
//
// The engine's catalog (RegisterEngineTypes, platform/catalog) calls this with the
// other engine modules. A PopupView's `fadeEase` is an Ease, which the catalog's
// RegisterTweenTypes registers: a registry made without the catalog needs it too
// before loading a popup that names one. Registering twice throws
// std::logic_error, as every double registration does.

#include <string>
#include <type_traits>
#include <utility>

#include "platform/assets/TypeRegistry.h"

namespace duel {

void RegisterUiTypes(TypeRegistry& registry);

// Wired-event calls that are not a single member function of at most one argument
// (a field set, a member with more parameters called with fixed values). The
// argument kinds are those of MethodArgs.h. The registry made the TypeInfo as an
// object of its own and only hands it out read-only; these append to its methods
// exactly as TypeRegistration::Method does. They belong in TypeRegistration itself
// once the asset layer offers them; other modules' registrations use them until then.
namespace types_detail {

template <class T>
TypeInfo& MutableInfo(const TypeRegistration<T>& registration) {
    return const_cast<TypeInfo&>(registration.info());
}

template <class T, class F>
void AddCall(TypeRegistration<T>& registration, std::string name, F call) {
    static_assert(std::is_invocable_v<F, T&>, "a call without argument takes the component alone");
    MethodInfo m;
    m.name = std::move(name);
    m.invoke = [call = std::move(call)](void* self, const EventArg&) { call(*static_cast<T*>(self)); };
    MutableInfo(registration).methods.push_back(std::move(m));
}

template <class A, class T, class F>
void AddCall(TypeRegistration<T>& registration, std::string name, F call) {
    using Traits = method_detail::Arg<std::decay_t<A>>;
    static_assert(std::is_invocable_v<F, T&, A>, "the call takes the component and its argument");
    TypeInfo& info = MutableInfo(registration);
    MethodInfo m;
    m.name = name;
    m.arg = Traits::kind;
    if constexpr (Traits::kind == ArgKind::Object) {
        m.objectTest = Traits::Test();
        m.argType = typeid(std::remove_pointer_t<std::decay_t<A>>);
    }
    m.invoke = [call = std::move(call), where = info.name + "." + name](void* self,
                                                                         const EventArg& arg) {
        auto value = Traits::From(arg);
        if (!value) {
            log::Warning("Event call {} skipped: its argument is of another kind", where);
            return;
        }
        call(*static_cast<T*>(self), *value);
    };
    info.methods.push_back(std::move(m));
}

}  // namespace types_detail
}  // namespace duel
