/*
 * Tells the type registry which fields and methods of the path types data may name. The onTrigger
 * field needs the callback codec from PathTriggerCodec.h, so that header has to be included before
 * the registrations below.
 */
#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/PathTriggerCodec.h"
#include "platform/catalog/RegistrationExtras.h"
#include "platform/path/PathFollower.h"
#include "platform/path/SplinePath.h"

namespace duel {

void RegisterPathTypes(TypeRegistry& r) {
    r.Record<PathTriggerGroup>("PathTriggerGroup")
        .Field("name", &PathTriggerGroup::name)
        .Field("distances", &PathTriggerGroup::distances)
        .Field("onTrigger", &PathTriggerGroup::onTrigger);

    r.Component<SplinePath>("SplinePath")
        .Field("points", &SplinePath::points)
        .Field("triggerGroups", &SplinePath::triggerGroups);

    // Named so that AttachToPath can be added after the chain through Call, whose lambda passes
    // just the path; a pointer to a member function would carry no default arguments.
    auto follower = r.Component<PathFollower>("PathFollower");
    follower.Field("follow", &PathFollower::follow)
        .Field("applyDirectionRotation", &PathFollower::applyDirectionRotation)
        .Field("followSpeed", &PathFollower::followSpeed)
        .Method("Stop", &PathFollower::Stop)
        .Method("Detach", &PathFollower::Detach)
        .Method("SetDistance", &PathFollower::SetDistance);
    // From the path's start, triggers on: how a walk is begun from data.
    follower.template Call<SplinePath*>(
        "AttachToPath", [](PathFollower& f, SplinePath* path) { f.AttachToPath(path); });
}

}  // namespace duel
