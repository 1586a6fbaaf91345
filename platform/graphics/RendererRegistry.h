#pragma once
// RendererRegistry: the live renderers of a World (enabled, on objects active in
// the hierarchy), so the render module finds everything visible without walking
// the scenes. Renderers join in OnEnable and leave in OnDisable (which the World
// also runs before destroying them), so the lists never hold a dead renderer.
//
// It also runs the particle systems: once a frame, at FramePhase::EndOfFrame
// (after LateUpdate, so emitters sit where the frame left them), every live
// system advances by the frame's game time (or real time, when it asks for it).
//
// Order within the lists is not promised (removal swaps the last entry in).

#include <cstddef>
#include <span>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/WorldService.h"

namespace duel {

class ParticleSystem;
class Renderer;

class RendererRegistry : public WorldService {
  public:
    explicit RendererRegistry(World& world);
    ~RendererRegistry() override;
    RendererRegistry(const RendererRegistry&) = delete;
    RendererRegistry& operator=(const RendererRegistry&) = delete;

    // Valid until a renderer goes live or stops (not during a frame's draw).
    std::span<Renderer* const> renderers() const { return renderers_; }
    std::span<ParticleSystem* const> particleSystems() const { return particleSystems_; }
    bool Contains(const Renderer& renderer) const;

  private:
    friend class Renderer;
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void StepParticles();

    World& world_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particleSystems_;
    Connection stepConnection_;
};

}  // namespace duel
