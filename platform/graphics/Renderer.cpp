/*
 * Manages material slots and registry membership. The raw pointers in sharedMaterials say what is
 * drawn, while owned_ and held_ run parallel to them and keep shared materials alive. The setters
 * and material() bring those lists into line through SyncSlot, because the public vector can be
 * written directly.
 */
#include "platform/graphics/Renderer.h"

#include "platform/core/World.h"
#include "platform/graphics/RendererRegistry.h"

namespace duel {

Renderer::~Renderer() {
    // A renderer normally leaves in OnDisable; this covers one removed without it.
    if (registry_) registry_->Remove(*this);
}

const Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

// Clamps at both ends: with two slots, -1 gives slot 0 and 5 gives slot 1.
const Material* Renderer::sharedMaterialAt(int slot) const {
    if (sharedMaterials.empty()) return nullptr;
    const std::size_t last = sharedMaterials.size() - 1;
    const std::size_t i = slot < 0 ? 0 : static_cast<std::size_t>(slot);
    return sharedMaterials[i < last ? i : last];
}

// Callers first make sure that `slot` exists in sharedMaterials; the lists are only grown to that
// size before being indexed.
void Renderer::SyncSlot(std::size_t slot) {
    if (owned_.size() < sharedMaterials.size()) owned_.resize(sharedMaterials.size());
    if (held_.size() < sharedMaterials.size()) held_.resize(sharedMaterials.size());
    const Material* m = slot < sharedMaterials.size() ? sharedMaterials[slot] : nullptr;
    if (owned_[slot].get() != m) owned_[slot].reset();
    if (held_[slot].get() != m) {
        // Data assets and instances are owned by shared_ptr; anything else is the caller's to keep.
        held_[slot] = m ? m->weak_from_this().lock() : nullptr;
    }
}

void Renderer::SetSharedMaterial(const Material* material, int slot) {
    if (slot < 0) return;
    const auto i = static_cast<std::size_t>(slot);
    if (sharedMaterials.size() <= i) sharedMaterials.resize(i + 1, nullptr);
    sharedMaterials[i] = material;
    SyncSlot(i);
}

void Renderer::SetSharedMaterials(const std::vector<const Material*>& materials) {
    sharedMaterials = materials;
    // Shortening here releases the materials of removed slots, which SyncSlot never does.
    owned_.resize(materials.size());
    held_.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) SyncSlot(i);
}

Material& Renderer::material(int slot) {
    const auto i = static_cast<std::size_t>(slot < 0 ? 0 : slot);
    if (sharedMaterials.size() <= i) sharedMaterials.resize(i + 1, nullptr);
    // Must precede the owned_ test, or a copy left from before a direct write would be returned.
    SyncSlot(i);
    if (owned_[i]) return *owned_[i];
    static const Material kDefault = [] {
        Material m;
        m.name = "Default-Material";
        return m;
    }();
    const Material& source = sharedMaterials[i] ? *sharedMaterials[i] : kDefault;
    auto copy = std::make_shared<Material>(source);
    // The source's name is read before held_ is replaced below, since that may release the
    // source's last owner.
    copy->name = source.name + " (Instance)";
    sharedMaterials[i] = copy.get();
    held_[i] = copy;
    owned_[i] = std::move(copy);
    return *owned_[i];
}

bool Renderer::HasInstance(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= owned_.size()) return false;
    const auto i = static_cast<std::size_t>(slot);
    // Compares pointers because a direct write to the slot can leave an old copy in owned_.
    return owned_[i] && i < sharedMaterials.size() && owned_[i].get() == sharedMaterials[i];
}

void Renderer::OnEnable() {
    world().Get<RendererRegistry>().Add(*this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    // The derived hook runs while the renderer is still registered, mirroring OnEnable.
    OnRendererDisable();
    if (registry_) registry_->Remove(*this);
}

}  // namespace duel
