#pragma once
// The base of the World's engine services, apart from World.h so that a service's
// header (included far more widely than the World itself) names only this.

namespace duel {

class World;

// A service of the World made on first use by World::Get<T>(); T needs a
// constructor taking World&. Services die after the scenes, in reverse order of
// creation.
class WorldService {
  public:
    virtual ~WorldService() = default;
};

}  // namespace duel
