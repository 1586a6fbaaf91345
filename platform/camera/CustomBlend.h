#pragma once
// CustomBlend: a blend used between two particular virtual cameras instead of the
// brain's default, matched by the cameras' object names. "*" matches any camera
// (and also "no camera", for the blend out of a frozen pose).

#include <string>

#include "platform/camera/CameraBlend.h"

namespace duel {

struct CustomBlend {
    std::string from = "*";
    std::string to = "*";
    CameraBlend blend;
};

}  // namespace duel
