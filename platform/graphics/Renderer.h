#pragma once
// Renderer: the base of every component that draws something (mesh, skinned mesh,
// line, particle system, sprite). It holds the material slots and joins the
// World's RendererRegistry while it is live (enabled on an active object).
//
// Materials, with the copy-on-write the game's code relies on:
//   - `sharedMaterials` are the slots as loaded: usually data assets, shared by
//     every renderer that names them. Changing one changes them all, so game code
//     that wants a look of its own asks for material().
//   - material(slot) gives this renderer's own copy of the slot's material, made on
//     the first call (named "<name> (Instance)") and put in the slot, so that
//     sharedMaterial() then returns it too. Further calls return the same copy
//     until the slot is given another material.
//   - SetSharedMaterial / SetMaterial put a material in a slot as is (they are the
//     same operation). When it is another renderer's instance, this renderer
//     shares ownership of it, so it stays valid after that renderer is gone; its
//     own material() then makes a fresh copy (an instance belongs to the renderer
//     that made it).
//   The loader writes `sharedMaterials` directly with data assets; game code
//   handing instances around goes through the setters, which keep them alive.
//
// Derived renderers override OnRendererEnable/OnRendererDisable instead of
// OnEnable/OnDisable (which keep the registry up to date).

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RendererKind.h"

namespace duel {

class RendererRegistry;

class Renderer : public Component {
  public:
    ~Renderer() override;

    virtual RendererKind kind() const = 0;
    // The world box around what it draws (at its object's position, zero-sized, when
    // it draws nothing).
    virtual Bounds bounds() const = 0;

    std::vector<const Material*> sharedMaterials;

    int materialCount() const { return static_cast<int>(sharedMaterials.size()); }
    // Slot 0, or null when there is none.
    const Material* sharedMaterial() const;
    // The material a shape of `slot` is drawn with: slots past the end use the last
    // one; null when there are none.
    const Material* sharedMaterialAt(int slot) const;
    void SetSharedMaterial(const Material* material, int slot = 0);
    void SetSharedMaterials(const std::vector<const Material*>& materials);
    void SetMaterial(const Material* material, int slot = 0) { SetSharedMaterial(material, slot); }
    // This renderer's own copy of the slot's material (see above). An empty slot gets
    // a copy of a default Material; slots up to `slot` are made as needed.
    Material& material(int slot = 0);
    // The slot holds a copy this renderer made.
    bool HasInstance(int slot = 0) const;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

  private:
    friend class RendererRegistry;

    // Matches the keep-alive lists to `sharedMaterials` (the field may have been written directly).
    void SyncSlot(std::size_t slot);

    std::vector<std::shared_ptr<Material>> owned_;       // copies this renderer made, by slot
    std::vector<std::shared_ptr<const Material>> held_;  // shared instances it was handed, by slot
    RendererRegistry* registry_ = nullptr;
    int registryIndex_ = -1;
    int particleIndex_ = -1;  // position in the registry's particle systems
};

}  // namespace duel
