#include "platform/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "platform/camera/VirtualCamera.h"

namespace duel {

VirtualCameraRegistry::VirtualCameraRegistry(World& /*world*/) {}

std::uint64_t VirtualCameraRegistry::Add(VirtualCamera& camera) {
    Remove(camera);
    cameras_.emplace_back(&camera);
    return nextStamp_++;
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
    std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return r.Get() == &camera; });
}

const std::vector<Ref<VirtualCamera>>& VirtualCameraRegistry::cameras() {
    // A camera destroyed without leaving (torn down with its scene) reads as null.
    std::erase_if(cameras_, [](const Ref<VirtualCamera>& r) { return !r; });
    return cameras_;
}

}  // namespace duel
