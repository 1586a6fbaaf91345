#pragma once
// ShooterSkinLookup: how a shooter learns which whole skin the player wears (a World
// service). The skin shop installs the query (its TryGetWholeSkin); until then, or when
// it answers null, the player wears none and fires the shooter's own bullet.

#include <functional>

#include "platform/core/World.h"

namespace duel {

struct ShooterWholeSkin;

class ShooterSkinLookup : public WorldService {
  public:
    explicit ShooterSkinLookup(World& /*world*/) {}

    using Query = std::function<const ShooterWholeSkin*()>;
    void SetQuery(Query query) { query_ = std::move(query); }
    // The player's whole skin, or null.
    const ShooterWholeSkin* TryGetWholeSkin() const { return query_ ? query_() : nullptr; }

  private:
    Query query_;
};

}  // namespace duel
