#pragma once
// One named game event: the name, an optional source scene object and an optional
// custom object. Names are compared exactly (case-sensitive).

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace duel {

struct EventMessage {
    std::string name;
    Ref<GameObject> source;
    Ref<Object> custom;
};

}  // namespace duel
