#pragma once
// EffectBatch: the unlit, blended part of a draw list (lines, billboards, quads)
// turned into triangles for one camera, two per quad, on the CPU: these are few
// and face the camera, so building them each frame is cheaper than instancing.
//
// Alpha-blended quads come sorted back to front (by their centre's depth along
// the camera's forward axis) so that nearer ones cover farther ones; additive
// quads need no order. Storage is kept from one Build to the next.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"

namespace duel {

struct EffectVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};  // -1..1 across the quad on each axis
    float round = 0.0f;  // 1: fade out to a disc of radius 1 in uv
};

class EffectBatch {
  public:
    void Build(const DrawList& list, const CameraView& camera);

    // Six vertices (two triangles) per quad.
    const std::vector<EffectVertex>& blended() const { return blended_; }
    const std::vector<EffectVertex>& additive() const { return additive_; }
    int quadCount() const { return static_cast<int>((blended_.size() + additive_.size()) / 6); }

  private:
    struct Quad {
        EffectVertex corners[4];  // in order around the quad
        float depth = 0.0f;
        bool additive = false;
    };
    void Emit(const Quad& q, std::vector<EffectVertex>& out) const;

    std::vector<Quad> quads_;
    std::vector<int> order_;
    std::vector<EffectVertex> blended_;
    std::vector<EffectVertex> additive_;
};

}  // namespace duel
