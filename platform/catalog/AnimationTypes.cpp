/*
 * Registers Animator under its data name, first giving the registry the library in which its
 * controller and clip names are looked up. AnimationCodecs.h must stay included, as it supplies
 * the codecs for those fields.
 */
#include "platform/animation/Animator.h"
#include "platform/catalog/AnimationCodecs.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/RegistrationExtras.h"

namespace duel {

void RegisterAnimationTypes(TypeRegistry& r, std::shared_ptr<const AnimationLibrary> animations) {
    // A null library is bound too: Animator still registers, and only a controller or clip name in
    // the data then fails to decode.
    catalog_detail::BindAnimationLibrary(r, std::move(animations));

    auto animator = r.Component<Animator>("Animator");
    // The casts on the trigger methods pick the std::string_view overload, which a bare member
    // pointer could not do.
    animator.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("useUnscaledTime", &Animator::useUnscaledTime)
        .Field("clipOverrides", &Animator::clipOverrides)
        .Method("SetTrigger",
                static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger))
        .Method("ResetTrigger",
                static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger))
        .Method("Rebind", &Animator::Rebind);
    // Jumps to the state from its start, as a wired call names it.
    animator.template Call<std::string_view>(
        "Play", [](Animator& a, std::string_view state) { a.Play(state); });
}

}  // namespace duel
