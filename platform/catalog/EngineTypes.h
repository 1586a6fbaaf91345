#pragma once
// The engine's types as data can name them: every component, record and enum of
// the engine modules, registered with a TypeRegistry before the assets load.
//
//   auto animations = std::make_shared<AnimationLibrary>();
//   std::vector<std::string> errors;
//   animations->LoadFolder(assetsRoot / "animations", errors);  // errors: refuse to start
//   auto types = std::make_shared<TypeRegistry>();
//   RegisterEngineTypes(*types, animations);
//   // ... the game's own types, then AssetDatabase::Load({assetsRoot, types}).
//
// Names are the C++ names: components and records by their class ("MeshRenderer",
// "Material"), fields by their member ("sharedMaterials", "followOffset"). Nested
// classes take their owner's name in front ("SpriteShape", "TargetGroupMember",
// "ParticleEmissionKind"). Enum values are written by name ("Toon", "OutQuad").
//
// Animation: an Animator's "controller" names a controller of the animation library
// ("humanoid"), its "clipOverrides" map clip names to clip names
// ({"victoryDance": "twistDance"}); game fields holding a clip or a controller are
// written the same way (AnimationCodecs.h). Without a library (the one-argument
// form) any such name is a load error; null and {} still load.
//
// Meshes: the built-in unit meshes are data assets too, "asset:meshes/box",
// "asset:meshes/sphere", "asset:meshes/capsule" and "asset:meshes/cylinder"
// (assets/data/meshes/), the same shapes as Mesh::FindBuiltIn gives.
//
// Modules that register their own types are called from RegisterEngineTypes too:
// the physics components (RegisterPhysicsTypes, platform/rigidbody), the active
// ragdoll (RegisterPuppetTypes, platform/puppet) and the UI (RegisterUiTypes,
// platform/ui); their headers list their names.
//
// Each function registers once per registry (a second call throws std::logic_error,
// as every double registration does). Later modules may use these types as bases
// and field types.

#include <memory>

#include "platform/animation/AnimationLibrary.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

// Every module below, the animation types without a library.
void RegisterEngineTypes(TypeRegistry& registry);
// The same, with the animation library whose names Animators may use. The registry
// keeps the library alive.
void RegisterEngineTypes(TypeRegistry& registry,
                         std::shared_ptr<const AnimationLibrary> animations);

// Materials, meshes, sprites and the renderers (MeshRenderer, SkinnedMeshRenderer,
// LineRenderer, SpriteRenderer, ParticleSystem, and their abstract base Renderer).
void RegisterGraphicsTypes(TypeRegistry& registry);
// Camera, VirtualCamera, TargetGroup, CameraBrain and their records.
void RegisterCameraTypes(TypeRegistry& registry);
// SplinePath with its trigger groups, PathFollower.
void RegisterPathTypes(TypeRegistry& registry);
// Animator; `animations` may be null (see above).
void RegisterAnimationTypes(TypeRegistry& registry,
                            std::shared_ptr<const AnimationLibrary> animations);
// The Ease enum, by the names EaseFromName knows.
void RegisterTweenTypes(TypeRegistry& registry);
// The HapticPattern enum (sound itself is named by text).
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace duel
