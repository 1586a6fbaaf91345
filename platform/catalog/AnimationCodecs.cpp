#include "platform/catalog/AnimationCodecs.h"

#include <fmt/format.h>

#include "platform/assets/FieldDecoding.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/catalog/RegistrationExtras.h"

namespace duel {

namespace {

using Library = std::shared_ptr<const AnimationLibrary>;

// Where a registry keeps its animation library. Codecs see only the registry, and
// the registry keeps no values of the program's; but a registered field's decoder
// is a closure the registry owns, so the library lives in the decoder of this
// record's one field, which hands it out. The name cannot be written as a type in
// data by mistake (it is no identifier).
struct AnimationLibraryHolder {
    Library library;
};
constexpr const char* kHolderName = "<animation library>";
constexpr const char* kHolderField = "library";

constexpr const char* kNoLibrary =
    "no animation library was given to the type registry (the program loads assets/animations and "
    "passes it to "
    "RegisterEngineTypes)";

Library LibraryOf(DecodeContext& ctx) {
    const TypeInfo* holder = ctx.types().Find(typeid(AnimationLibraryHolder));
    const FieldInfo* field = holder ? holder->FindField(kHolderField) : nullptr;
    if (!field) return nullptr;
    std::optional<FieldBinder> bind = field->decode(nlohmann::json(), ctx);
    AnimationLibraryHolder h;
    if (bind) (*bind)(&h, BindContext{});
    return h.library;
}

// The clip `name` of `library`, or null with the fault reported.
AnimationClipPtr FindClip(const AnimationLibrary& library, const std::string& name,
                          DecodeContext& ctx) {
    if (AnimationClipPtr clip = library.FindClip(name)) return clip;
    ctx.Error(fmt::format("no animation clip \"{}\" in the animation library{}", name,
                          codec_detail::DidYouMean(name, library.ClipNames())));
    return nullptr;
}

}  // namespace

namespace catalog_detail {

void BindAnimationLibrary(TypeRegistry& registry, Library library) {
    auto holder = registry.Record<AnimationLibraryHolder>(kHolderName);
    AddDecodedField(holder, kHolderField, &AnimationLibraryHolder::library,
                    [library = std::move(library)](
                        const nlohmann::json&, DecodeContext&) -> std::optional<Binder<Library>> {
                        return [library](Library& target, const BindContext&) { target = library; };
                    });
}

std::optional<Binder<AnimatorControllerPtr>> DecodeControllerName(const nlohmann::json& value,
                                                                  DecodeContext& ctx) {
    if (value.is_null())
        return [](AnimatorControllerPtr& target, const BindContext&) { target.reset(); };
    if (!value.is_string()) {
        ctx.Error("expected an animator controller's name or null, got " + JsonText(value));
        return std::nullopt;
    }
    const auto& name = value.get_ref<const std::string&>();
    const Library library = LibraryOf(ctx);
    if (!library) {
        ctx.Error(fmt::format("cannot find the animator controller \"{}\": {}", name, kNoLibrary));
        return std::nullopt;
    }
    AnimatorControllerPtr controller = library->FindController(name);
    if (!controller) {
        ctx.Error(
            fmt::format("no animator controller \"{}\" in the animation library (looked for a file "
                        "{}.controller.json)",
                        name, name));
        return std::nullopt;
    }
    return [controller](AnimatorControllerPtr& target, const BindContext&) { target = controller; };
}

std::optional<Binder<AnimationClipPtr>> DecodeClipName(const nlohmann::json& value,
                                                       DecodeContext& ctx) {
    if (value.is_null())
        return [](AnimationClipPtr& target, const BindContext&) { target.reset(); };
    if (!value.is_string()) {
        ctx.Error("expected an animation clip's name or null, got " + JsonText(value));
        return std::nullopt;
    }
    const auto& name = value.get_ref<const std::string&>();
    const Library library = LibraryOf(ctx);
    if (!library) {
        ctx.Error(fmt::format("cannot find the animation clip \"{}\": {}", name, kNoLibrary));
        return std::nullopt;
    }
    AnimationClipPtr clip = FindClip(*library, name, ctx);
    if (!clip) return std::nullopt;
    return [clip](AnimationClipPtr& target, const BindContext&) { target = clip; };
}

// Both names must be clips of the library: an override of a clip that does not
// exist could never take effect, so it is a typo to report.
std::optional<Binder<ClipOverrides>> DecodeClipOverrides(const nlohmann::json& value,
                                                         DecodeContext& ctx) {
    if (!value.is_object()) {
        ctx.Error("expected an object {\"<clip name>\": \"<replacement clip name>\", ...}, got " +
                  JsonText(value));
        return std::nullopt;
    }
    const Library library = value.empty() ? nullptr : LibraryOf(ctx);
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
    return [overrides = std::move(overrides)](ClipOverrides& target, const BindContext&) {
        target = overrides;
    };
}

}  // namespace catalog_detail
}  // namespace duel
