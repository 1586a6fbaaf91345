#pragma once
// The physics layers as data (the asset assets/data/physics/layers.json, type
// "PhysicsLayerTable"): layer names by number, and the pairs of layers that do not
// collide (every other pair collides, the pair of a layer with itself included).
//
//   {"type": "PhysicsLayerTable",
//    "layers": [{"layer": 0, "name": "Default"}, {"layer": 8, "name": "Ground"}],
//    "ignore": [{"a": "Ground", "b": "Ground"}]}
//
// PhysicsService::ApplyLayerTable checks and applies it.

#include <string>
#include <vector>

namespace duel {

struct PhysicsLayerName {
    int layer = 0;  // 0..31
    std::string name;
};

struct PhysicsLayerPair {
    std::string a;  // layer names
    std::string b;
};

struct PhysicsLayerTable {
    std::vector<PhysicsLayerName> layers;
    std::vector<PhysicsLayerPair> ignore;
};

}  // namespace duel
