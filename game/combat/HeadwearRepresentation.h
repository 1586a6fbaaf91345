#pragma once
// HeadwearRepresentation: the component on a headwear model (the template a
// HeadwearAsset names). `meshRenderer` is the model's mesh renderer: the first active
// one found among the component's object and its children when the component wakes,
// unless data already named one. Null when the model has none.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/graphics/MeshRenderer.h"

namespace duel {

class HeadwearRepresentation : public Component {
  public:
    Ref<MeshRenderer> meshRenderer;

    void Awake() override;
};

}  // namespace duel
