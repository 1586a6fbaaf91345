#pragma once
// ObjectType: one kind of decoration a Universe scatters over its grid cells.

#include <string>

#include "platform/assets/TemplateRef.h"

namespace duel {

struct ObjectType {
    std::string name;
    // What a cell of this kind holds: instantiated at the cell's position with no
    // rotation. Empty is a set-up fault the field reports on its first frame.
    TemplateRef transform;
    // The share of cells of this kind, 0..1; the chances of all kinds add up to at
    // most 1 (the rest of the cells stay empty).
    float chance = 0.0f;
};

}  // namespace duel
