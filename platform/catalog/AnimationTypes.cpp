#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/assets/FieldDecoding.h"
#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/RegistrationExtras.h"

namespace duel {

namespace {

using Library = std::shared_ptr<const AnimationLibrary>;

constexpr const char* kNoLibrary =
    "no animation library was given to the type registry (the program loads assets/animations and passes it to "
    "RegisterEngineTypes)";

// "controller": a controller's name in the library, or null for none.
std::optional<Binder<AnimatorControllerPtr>> DecodeController(const Library& library, const nlohmann::json& value,
                                                              DecodeContext& ctx) {
    if (value.is_null()) return [](AnimatorControllerPtr& target, const BindContext&) { target.reset(); };
    if (!value.is_string()) {
        ctx.Error("expected an animator controller's name or null, got " + JsonText(value));
        return std::nullopt;
    }
    const auto& name = value.get_ref<const std::string&>();
    if (!library) {
        ctx.Error(fmt::format("cannot find the animator controller \"{}\": {}", name, kNoLibrary));
        return std::nullopt;
    }
    AnimatorControllerPtr controller = library->FindController(name);
    if (!controller) {
        ctx.Error(fmt::format("no animator controller \"{}\" in the animation library "
                              "(looked for a file {}.controller.json)",
                              name, name));
        return std::nullopt;
    }
    return [controller](AnimatorControllerPtr& target, const BindContext&) { target = controller; };
}

// A clip of the library by name, or nothing (reported).
AnimationClipPtr FindClip(const AnimationLibrary& library, const std::string& name, DecodeContext& ctx) {
    if (AnimationClipPtr clip = library.FindClip(name)) return clip;
    ctx.Error(fmt::format("no animation clip \"{}\" in the animation library{}", name,
                          codec_detail::DidYouMean(name, library.ClipNames())));
    return nullptr;
}

// "clipOverrides": {"<clip the controller plays>": "<clip played instead>", ...}; the
// whole map is replaced. Both names must be clips of the library: an override of a
// clip that does not exist could never take effect, so it is a typo to report.
std::optional<Binder<ClipOverrides>> DecodeClipOverrides(const Library& library, const nlohmann::json& value,
                                                         DecodeContext& ctx) {
    if (!value.is_object()) {
        ctx.Error("expected an object {\"<clip name>\": \"<replacement clip name>\", ...}, got " + JsonText(value));
        return std::nullopt;
    }
    if (!value.empty() && !library) {
        ctx.Error(std::string("cannot find the clips to override: ") + kNoLibrary);
        return std::nullopt;
    }
    ClipOverrides overrides;
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        DecodeContext::PathScope scope(ctx, it.key());
        if (!it->is_string()) {
            ctx.Error("expected the replacement clip's name, got " + JsonText(*it));
            ok = false;
            continue;
        }
        const bool known = FindClip(*library, it.key(), ctx) != nullptr;
        AnimationClipPtr replacement = FindClip(*library, it->get<std::string>(), ctx);
        if (!known || !replacement) {
            ok = false;
            continue;
        }
        overrides.emplace(it.key(), std::move(replacement));
    }
    if (!ok) return std::nullopt;
    return [overrides = std::move(overrides)](ClipOverrides& target, const BindContext&) { target = overrides; };
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& r, std::shared_ptr<const AnimationLibrary> animations) {
    auto animator = r.Component<Animator>("Animator");
    animator.Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("useUnscaledTime", &Animator::useUnscaledTime)
        .Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger))
        .Method("Rebind", &Animator::Rebind);
    catalog_detail::AddDecodedField(animator, "controller", &Animator::controller,
                                    [animations](const nlohmann::json& value, DecodeContext& ctx) {
                                        return DecodeController(animations, value, ctx);
                                    });
    catalog_detail::AddDecodedField(animator, "clipOverrides", &Animator::clipOverrides,
                                    [animations](const nlohmann::json& value, DecodeContext& ctx) {
                                        return DecodeClipOverrides(animations, value, ctx);
                                    });
    // Jumps to the state from its start, as a wired call names it.
    catalog_detail::AddCall<std::string_view>(animator, "Play",
                                              [](Animator& a, std::string_view state) { a.Play(state); });
}

}  // namespace duel
