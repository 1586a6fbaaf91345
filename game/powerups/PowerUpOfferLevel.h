#pragma once
// PowerUpOfferLevel: the level controller as the offer element asks it (whether the
// level is a dummy level, whether the stage is a bonus stage). The level controller,
// above this module, derives from it; tests stand in for it.

namespace duel {

class PowerUpOfferLevel {
  public:
    virtual ~PowerUpOfferLevel() = default;
    // A negative `level` means the current level.
    virtual bool IsDummyLevel(int level = -1) const = 0;
    virtual bool IsBonusStage() const = 0;
};

}  // namespace duel
