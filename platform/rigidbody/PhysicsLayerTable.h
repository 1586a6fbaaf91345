#pragma once
// The layers' collision matrix as data (the asset assets/data/physics/layers.json, type
// "PhysicsLayerTable"): the pairs of layers that do not collide, by the layers' names
// (every other pair collides, the pair of a layer with itself included). The names are
// the World's, from project.json; they are not given here.
//
//   {"type": "PhysicsLayerTable", "ignore": [{"a": "Ground", "b": "Ground"}]}
//
// PhysicsService::ApplyLayerTable checks and applies it.

#include <string>
#include <vector>

namespace duel {

struct PhysicsLayerPair {
    std::string a;  // layer names
    std::string b;
};

struct PhysicsLayerTable {
    std::vector<PhysicsLayerPair> ignore;
};

}  // namespace duel
