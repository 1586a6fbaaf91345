/*
 * Fills a TypeRegistry with the names under which the puppet enums, the AimBone record and the
 * puppet components appear in templates. Each string is paired with an enum value, a pointer to a
 * data member or a pointer to a method, so the strings are the format's vocabulary: changing one
 * breaks the templates that use it, while a C++ member may be renamed as long as its pointer
 * follows. Nothing is created here and no state is kept; everything goes into the registry passed
 * in.
 */
#include "platform/puppet/RegisterPuppetTypes.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/MuscleGroup.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMode.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"

namespace duel {

// Field and Method calls chain onto the entry begun by the Record or Component call above them, up
// to the semicolon, so a line moved past one would register its member on another type.
void RegisterPuppetTypes(TypeRegistry& registry) {
    registry.Enum<MuscleGroup>("MuscleGroup", {{"Hips", MuscleGroup::Hips},
                                               {"Spine", MuscleGroup::Spine},
                                               {"Head", MuscleGroup::Head},
                                               {"Arm", MuscleGroup::Arm},
                                               {"Hand", MuscleGroup::Hand},
                                               {"Leg", MuscleGroup::Leg},
                                               {"Foot", MuscleGroup::Foot},
                                               {"Prop", MuscleGroup::Prop}});
    registry.Enum<PuppetMode>("PuppetMode", {{"Active", PuppetMode::Active},
                                             {"Kinematic", PuppetMode::Kinematic},
                                             {"Disabled", PuppetMode::Disabled}});
    registry.Enum<PuppetState>("PuppetState",
                               {{"Alive", PuppetState::Alive}, {"Dead", PuppetState::Dead}});
    using Order = JointSettings::RotationOrder;
    // The registered name differs from the C++ one, JointSettings::RotationOrder. The six entries
    // are all the orders three axes can take.
    registry.Enum<Order>("JointRotationOrder", {{"XYZ", Order::XYZ},
                                                {"XZY", Order::XZY},
                                                {"YXZ", Order::YXZ},
                                                {"YZX", Order::YZX},
                                                {"ZXY", Order::ZXY},
                                                {"ZYX", Order::ZYX}});
    // A record rather than a component: it has no "type" key of its own and appears as a plain
    // value inside AimSolver's "bones" list.
    registry.Record<AimBone>("AimBone")
        .Field("transform", &AimBone::transform)
        .Field("weight", &AimBone::weight);

    // "mode" and "state" bind straight to the members mode_ and state_, with no setter named, so
    // this function must keep access to them. The blend time is registered twice on purpose: as a
    // field for templates and as a method for wired events.
    registry.Component<Puppet>("Puppet")
        .Field("targetRoot", &Puppet::targetRoot)
        .Field("mode", &Puppet::mode_)
        .Field("state", &Puppet::state_)
        .Field("blendTime", &Puppet::blendTime)
        .Field("pinWeight", &Puppet::pinWeight)
        .Field("muscleWeight", &Puppet::muscleWeight)
        .Field("muscleSpring", &Puppet::muscleSpring)
        .Field("muscleSpeed", &Puppet::muscleSpeed)
        .Field("muscleDamping", &Puppet::muscleDamping)
        .Field("pinPow", &Puppet::pinPow)
        .Field("pinDistanceFalloff", &Puppet::pinDistanceFalloff)
        .Field("targetJumpSpeed", &Puppet::targetJumpSpeed)
        .Field("deadPinWeight", &Puppet::deadPinWeight)
        .Field("deadMuscleWeight", &Puppet::deadMuscleWeight)
        .Field("deadMuscleDamper", &Puppet::deadMuscleDamper)
        .Method("SetBlendTime", &Puppet::SetBlendTime);

    // Field names belong to their component, so "pinWeight" and "muscleWeight" here don't clash
    // with Puppet's. The limits are two separate vectors paired by axis: a lower x of -30 with an
    // upper x of 40 gives a range of -30 to 40.
    registry.Component<PuppetMuscle>("PuppetMuscle")
        .Field("target", &PuppetMuscle::target)
        .Field("parent", &PuppetMuscle::parent)
        .Field("group", &PuppetMuscle::group)
        .Field("pinWeight", &PuppetMuscle::pinWeight)
        .Field("muscleWeight", &PuppetMuscle::muscleWeight)
        .Field("muscleDamper", &PuppetMuscle::muscleDamper)
        .Field("angularLowerLimit", &PuppetMuscle::angularLowerLimit)
        .Field("angularUpperLimit", &PuppetMuscle::angularUpperLimit)
        .Field("rotationOrder", &PuppetMuscle::rotationOrder);

    registry.Component<PuppetProp>("PuppetProp").Field("meshRoot", &PuppetProp::meshRoot);

    // "currentProp" is bound to the stored member, whereas ClearProp is the method that wired
    // events can call.
    registry.Component<PuppetPropMuscle>("PuppetPropMuscle")
        .Field("currentProp", &PuppetPropMuscle::currentProp_)
        .Field("pinWeight", &PuppetPropMuscle::pinWeight)
        .Method("ClearProp", &PuppetPropMuscle::ClearProp);

    // "bones" and "root" also bind to the underscored members directly. The entries of "bones" use
    // the AimBone record registered above.
    registry.Component<AimSolver>("AimSolver")
        .Field("aimTransform", &AimSolver::aimTransform)
        .Field("target", &AimSolver::target)
        .Field("targetPosition", &AimSolver::targetPosition)
        .Field("axis", &AimSolver::axis)
        .Field("positionWeight", &AimSolver::positionWeight)
        .Field("iterations", &AimSolver::iterations)
        .Field("tolerance", &AimSolver::tolerance)
        .Field("bones", &AimSolver::bones_)
        .Field("root", &AimSolver::root_)
        .Method("SetPositionWeight", &AimSolver::SetPositionWeight);

    // Holds references to other objects and registers no method. The list without a side in its
    // name, "armJoints", is the right arm's; only the left one says so.
    registry.Component<CharacterPuppet>("CharacterPuppet")
        .Field("meshRenderer", &CharacterPuppet::meshRenderer)
        .Field("puppetRig", &CharacterPuppet::puppetRig)
        .Field("animator", &CharacterPuppet::animator)
        .Field("armJoints", &CharacterPuppet::armJoints)
        .Field("leftArmJoints", &CharacterPuppet::leftArmJoints)
        .Field("headPropMuscle", &CharacterPuppet::headPropMuscle)
        .Field("rightHandPropMuscle", &CharacterPuppet::rightHandPropMuscle)
        .Field("leftHandPropMuscle", &CharacterPuppet::leftHandPropMuscle);
}

}  // namespace duel
