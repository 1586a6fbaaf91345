/*
 * Keeps a dense list of live renderers and a second one of the particle systems among them, which
 * it advances at the end of each frame. Each renderer stores its own position in both lists, so
 * leaving takes constant time: the last entry moves into the gap and its stored position is
 * updated. The lists and those positions must therefore change together.
 */
#include "platform/graphics/RendererRegistry.h"

#include "platform/core/World.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Renderer.h"

namespace duel {

RendererRegistry::RendererRegistry(World& world) : world_(world) {
    stepConnection_ = world_.OnPhase(FramePhase::EndOfFrame).Connect([this] { StepParticles(); });
}

RendererRegistry::~RendererRegistry() {
    // Renderers still listed (made but never torn down) must not call back into a dead registry.
    for (Renderer* r : renderers_) {
        r->registry_ = nullptr;
        r->registryIndex_ = -1;
    }
}

bool RendererRegistry::Contains(const Renderer& renderer) const {
    return renderer.registry_ == this && renderer.registryIndex_ >= 0;
}

void RendererRegistry::Add(Renderer& renderer) {
    // Adding twice is harmless; a second entry would leave the first one with no index pointing to
    // it.
    if (Contains(renderer)) return;
    renderer.registry_ = this;
    renderer.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    if (renderer.kind() == RendererKind::Particles) {
        renderer.particleIndex_ = static_cast<int>(particleSystems_.size());
        particleSystems_.push_back(static_cast<ParticleSystem*>(&renderer));
    }
}

void RendererRegistry::Remove(Renderer& renderer) {
    if (!Contains(renderer)) return;
    const auto index = static_cast<std::size_t>(renderer.registryIndex_);
    Renderer* last = renderers_.back();
    renderers_[index] = last;
    // With entries A, B, C, removing A puts C at index 0 and leaves C, B. When the renderer is
    // itself the last entry this writes its own old index, so the reset to -1 has to come
    // afterwards.
    last->registryIndex_ = static_cast<int>(index);
    renderers_.pop_back();
    renderer.registry_ = nullptr;
    renderer.registryIndex_ = -1;
    // By index, not kind(): a renderer may leave from its destructor, past its derived part.
    if (renderer.particleIndex_ >= 0) {
        const auto p = static_cast<std::size_t>(renderer.particleIndex_);
        ParticleSystem* lastSystem = particleSystems_.back();
        particleSystems_[p] = lastSystem;
        static_cast<Renderer*>(lastSystem)->particleIndex_ = static_cast<int>(p);
        particleSystems_.pop_back();
        renderer.particleIndex_ = -1;
    }
}

void RendererRegistry::StepParticles() {
    const Time& time = world_.time();
    for (ParticleSystem* ps : particleSystems_) {
        // The clock is chosen per system on every step, so switching useUnscaledTime takes effect
        // at the next one.
        ps->Advance(ps->useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

}  // namespace duel
