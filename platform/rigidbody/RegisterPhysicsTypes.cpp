/*
 * Tells the loader how the physics components and data records are laid out: which JSON key fills
 * which member, what ranges it accepts, and which methods wired events may call. Everything
 * happens in one function that chains field and method entries onto the registry it is given. The
 * shape colliders build on the shared Collider entry, and the settings records are plain data with
 * no callable methods.
 */
#include "platform/rigidbody/RegisterPhysicsTypes.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsLayerTable.h"
#include "platform/rigidbody/PhysicsSettings.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/rigidbody/RigidbodyConstraintsCodec.h"
#include "platform/rigidbody/SphereCollider.h"

namespace duel {

// The member pointers name private fields, which compiles because classes such as Rigidbody and
// SphereCollider declare this exact signature a friend; a changed name or parameter needs the same
// change there. The quoted keys are what scene data holds, so a member can be renamed freely but a
// key cannot. sweepTriggers gets no method, as it is fixed once the body exists.
void RegisterPhysicsTypes(TypeRegistry& registry) {
    // Fields bind straight into the components' members before they wake, so the
    // bodies and colliders are made from the loaded values.
    registry.Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass_)
        .Positive()
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .Field("constraints", &Rigidbody::constraints_)
        .Field("detectCollisions", &Rigidbody::detectCollisions_)
        .Field("contactResponse", &Rigidbody::contactResponse_)
        .Field("sweepTriggers", &Rigidbody::sweepTriggers_)
        .Field("velocity", &Rigidbody::velocity_)
        .Field("angularVelocity", &Rigidbody::angularVelocity_)
        .Method("SetKinematic", &Rigidbody::SetKinematic)
        .Method("SetUseGravity", &Rigidbody::SetUseGravity)
        .Method("SetDetectCollisions", &Rigidbody::SetDetectCollisions)
        .Method("SetMass", &Rigidbody::SetMass);

    registry.Component<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("center", &Collider::center_)
        .Method("SetTrigger", &Collider::SetTrigger);
    // Through the base entry a sphere also takes isTrigger and center, so a shape lists only what
    // it adds.
    registry.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius_)
        .Positive();
    // The radius must be above zero, but a height of 0 is accepted.
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius_)
        .Positive()
        .Field("height", &CapsuleCollider::height_)
        .Min(0)
        .Field("direction", &CapsuleCollider::direction_);
    registry.Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("size", &BoxCollider::size_)
        .Positive();

    registry.Record<PhysicsLayerPair>("PhysicsLayerPair")
        .Field("a", &PhysicsLayerPair::a)
        .Field("b", &PhysicsLayerPair::b);
    registry.Record<PhysicsLayerTable>("PhysicsLayerTable")
        .Field("ignore", &PhysicsLayerTable::ignore);

    // These fields carry no range limits here; PhysicsService::ApplySettings checks the values
    // when it applies them. This record is also the type of the "sleep" field registered below.
    registry.Record<SleepSettings>("SleepSettings")
        .Field("enabled", &SleepSettings::enabled)
        .Field("linearSpeed", &SleepSettings::linearSpeed)
        .Field("angularSpeed", &SleepSettings::angularSpeed)
        .Field("time", &SleepSettings::time)
        .Field("driveTargetTolerance", &SleepSettings::driveTargetTolerance);
    registry.Record<PhysicsSettings>("PhysicsSettings")
        .Field("gravity", &PhysicsSettings::gravity)
        .Field("solverIterations", &PhysicsSettings::solverIterations)
        .Field("friction", &PhysicsSettings::friction)
        .Field("sleep", &PhysicsSettings::sleep)
        .Field("fallFloor", &PhysicsSettings::fallFloor);
}

}  // namespace duel
