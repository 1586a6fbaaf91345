#pragma once
// HeadwearAsset: the model put on a shooter's head.

#include "platform/assets/TemplateRef.h"

namespace duel {

struct HeadwearAsset {
    TemplateRef representationTemplate;  // a model with a HeadwearRepresentation
    TemplateRef RepresentationTemplate() const { return representationTemplate; }
};

}  // namespace duel
