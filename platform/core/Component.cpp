/*
 * Passes a component's requests through its game object to the World, which runs the routines and
 * hears of enable changes. transform(), world() and the stop calls need an attached component.
 */
#include "platform/core/Component.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace duel {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before GameObject::AddComponent sets the owner, only the flag changes.
    if (gameObject_) gameObject_->world().EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyQueued_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        log::Warning("Routine couldn't be started because the game object '{}' is inactive",
                     gameObject_ ? gameObject_->name() : name());
        return {};
    }
    // The key includes the id's generation, so StopAllRoutines finds this component's routines and
    // not those of an earlier object in the same slot.
    return world().routines().Start(std::move(routine), id().key());
}

void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    world().routines().StopAll(id().key());
}

}  // namespace duel
