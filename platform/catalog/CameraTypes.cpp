/*
 * Ties names in data to the camera components, to the records and enums their fields hold, and to
 * the methods a wired call may name. Records and enums are registered first, then the components.
 * Each string is the name data writes and each pointer the C++ member behind it, so a change to a
 * string breaks the data that uses it.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/catalog/CatalogCodecs.h"
#include "platform/catalog/EngineTypes.h"

namespace duel {

namespace {

void RegisterCameraRecords(TypeRegistry& r) {
    r.Enum<CameraBlend::Style>("CameraBlendStyle", {{"Cut", CameraBlend::Style::Cut},
                                                    {"EaseInOut", CameraBlend::Style::EaseInOut},
                                                    {"Linear", CameraBlend::Style::Linear}});
    r.Record<CameraBlend>("CameraBlend")
        .Field("style", &CameraBlend::style)
        .Field("time", &CameraBlend::time);
    r.Record<CustomBlend>("CustomBlend")
        .Field("from", &CustomBlend::from)
        .Field("to", &CustomBlend::to)
        .Field("blend", &CustomBlend::blend);

    r.Record<NoiseChannel>("NoiseChannel")
        .Field("amplitude", &NoiseChannel::amplitude)
        .Field("frequency", &NoiseChannel::frequency);
    // Channels as [right, up, forward] and [pitch, yaw, roll].
    r.Record<NoiseProfile>("NoiseProfile")
        .Field("position", &NoiseProfile::position)
        .Field("orientation", &NoiseProfile::orientation);
    // VirtualCamera holds one of these by value. Its noise goes into the state the brain sees and
    // not into the camera's own transform, so shaking never feeds back into the placed pose.
    r.Record<CameraNoise>("CameraNoise")
        .Field("profile", &CameraNoise::profile)
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Field("seed", &CameraNoise::seed);

    using VC = VirtualCamera;
    // Chooses the axes followOffset is taken in. With a target at the origin turned 180 degrees
    // about the vertical, the default offset (0, 0, -10) puts the goal at z = -10 under World but
    // at z = 10 under TargetYaw and Target; tilting the target moves the goal only under Target.
    r.Enum<VC::FollowSpace>("FollowSpace", {{"World", VC::FollowSpace::World},
                                            {"TargetYaw", VC::FollowSpace::TargetYaw},
                                            {"Target", VC::FollowSpace::Target}});
    // Takes effect only when the follow target carries a TargetGroup. Fields the data leaves out
    // keep their values, so data that sets just framingSize still has the distance limits 1 and
    // 100.
    r.Record<VC::GroupFraming>("GroupFraming")
        .Field("enabled", &VC::GroupFraming::enabled)
        .Field("framingSize", &VC::GroupFraming::framingSize)
        .Field("minimumDistance", &VC::GroupFraming::minimumDistance)
        .Field("maximumDistance", &VC::GroupFraming::maximumDistance);

    r.Record<TargetGroup::Target>("TargetGroupMember")
        .Field("target", &TargetGroup::Target::target)
        .Field("weight", &TargetGroup::Target::weight)
        .Field("radius", &TargetGroup::Target::radius);
}

void RegisterCameraComponents(TypeRegistry& r) {
    r.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);

    using VC = VirtualCamera;
    // The state, activation stamp and snap flag are left out because the camera keeps them itself
    // at run time. Prioritize only settles ties: a live camera of higher priority is still the one
    // shown.
    r.Component<VC>("VirtualCamera")
        .Field("priority", &VC::priority)
        .Field("follow", &VC::follow)
        .Field("lookAt", &VC::lookAt)
        .Field("followOffset", &VC::followOffset)
        .Field("followSpace", &VC::followSpace)
        .Field("followDamping", &VC::followDamping)
        .Field("lookAtOffset", &VC::lookAtOffset)
        .Field("lookAtDamping", &VC::lookAtDamping)
        .Field("fieldOfView", &VC::fieldOfView)
        .Field("groupFraming", &VC::groupFraming)
        .Field("noise", &VC::noise)
        .Method("Prioritize", &VC::Prioritize);

    r.Component<TargetGroup>("TargetGroup")
        .Field("targets", &TargetGroup::targets)
        .Method("Refresh", &TargetGroup::Refresh);

    r.Component<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("customBlends", &CameraBrain::customBlends)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace

void RegisterCameraTypes(TypeRegistry& registry) {
    // Records go first because VirtualCamera has fields of the types FollowSpace, GroupFraming and
    // CameraNoise, all registered there.
    RegisterCameraRecords(registry);
    RegisterCameraComponents(registry);
}

}  // namespace duel
