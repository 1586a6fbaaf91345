#pragma once
// VirtualCameraRegistry: the live virtual cameras of a World, in the order they went
// live, with a stamp that orders activations. Virtual cameras add themselves when
// they go live and leave when they stop; the camera brain reads the list.

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldService.h"

namespace duel {

class VirtualCamera;

class VirtualCameraRegistry : public WorldService {
  public:
    explicit VirtualCameraRegistry(World& world);

    // Adds (or moves to the end) and returns the camera's new activation stamp, larger
    // than every stamp given before.
    std::uint64_t Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The live cameras, oldest activation first. Valid until the next Add or Remove.
    const std::vector<Ref<VirtualCamera>>& cameras();

  private:
    std::vector<Ref<VirtualCamera>> cameras_;
    std::uint64_t nextStamp_ = 1;
};

}  // namespace duel
