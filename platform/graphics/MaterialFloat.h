#pragma once
// MaterialFloat: a float property of a material stored under a name of its own
// (the built-in properties live in Material's fields).

#include <string>

namespace duel {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};

}  // namespace duel
