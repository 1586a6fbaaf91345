#pragma once
// Codecs of references to animations, written by name: the names of the animation
// library the program hands RegisterEngineTypes (EngineTypes.h), loaded from the
// assets' animations/ folder.
//
//   AnimatorControllerPtr  "humanoid": a controller; null for none
//   AnimationClipPtr       "victoryDance": a clip; null for none
//   ClipOverrides          {"victoryDance": "twistDance", ...}: clip name to the clip
//                          played in its place; replaces the whole map
//
// A name the library lacks is a load error (naming the closest clip), and so is any
// name when the registry was given no library. Game records with such fields
// include this header where they register them, after the engine's types:
//   registry.Record<WholeSkinData>("WholeSkinData").Field("Dance", &WholeSkinData::Dance);

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/FieldCodecs.h"

namespace duel {

class TypeRegistry;

namespace catalog_detail {
// Makes `library` (which may be null) the one the registry's animation names are
// looked up in; the registry keeps it alive. Once per registry (RegisterAnimationTypes).
void BindAnimationLibrary(TypeRegistry& registry, std::shared_ptr<const AnimationLibrary> library);

std::optional<Binder<AnimatorControllerPtr>> DecodeControllerName(const nlohmann::json& value,
                                                                  DecodeContext& ctx);
std::optional<Binder<AnimationClipPtr>> DecodeClipName(const nlohmann::json& value,
                                                       DecodeContext& ctx);
std::optional<Binder<ClipOverrides>> DecodeClipOverrides(const nlohmann::json& value,
                                                         DecodeContext& ctx);
}  // namespace catalog_detail

template <>
struct FieldCodec<AnimatorControllerPtr> {
    static std::optional<Binder<AnimatorControllerPtr>> Decode(const nlohmann::json& value,
                                                               DecodeContext& ctx) {
        return catalog_detail::DecodeControllerName(value, ctx);
    }
};

template <>
struct FieldCodec<AnimationClipPtr> {
    static std::optional<Binder<AnimationClipPtr>> Decode(const nlohmann::json& value,
                                                          DecodeContext& ctx) {
        return catalog_detail::DecodeClipName(value, ctx);
    }
};

template <>
struct FieldCodec<ClipOverrides> {
    static std::optional<Binder<ClipOverrides>> Decode(const nlohmann::json& value,
                                                       DecodeContext& ctx) {
        return catalog_detail::DecodeClipOverrides(value, ctx);
    }
};

}  // namespace duel
