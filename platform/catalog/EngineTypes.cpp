/*
 * Fills a registry with the engine's types by running each module's registration function in turn;
 * the form without a library forwards to the other with null.
 */
#include "platform/catalog/EngineTypes.h"

#include "platform/puppet/RegisterPuppetTypes.h"
#include "platform/rigidbody/RegisterPhysicsTypes.h"
#include "platform/ui/UiTypes.h"

namespace duel {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterEngineTypes(registry, nullptr);
}

void RegisterEngineTypes(TypeRegistry& registry,
                         std::shared_ptr<const AnimationLibrary> animations) {
    // These go before the physics, puppet and UI modules, which may use them as bases and field
    // types.
    RegisterTweenTypes(registry);
    RegisterAudioTypes(registry);
    RegisterGraphicsTypes(registry);
    RegisterCameraTypes(registry);
    RegisterPathTypes(registry);
    RegisterAnimationTypes(registry, std::move(animations));
    // Modules that register their own types.
    RegisterPhysicsTypes(registry);
    RegisterPuppetTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace duel
