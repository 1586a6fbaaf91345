#pragma once
// PowerUpSpinWheel: the spin wheel of the popup "PowerupSpinWheelPopup": every powerup
// of the catalogue is a slice of equal chance, painted in `wheelColors` in turn, with
// the powerup's icon and translated name. The slices are built once, on its first
// frame; later changes to the catalogue do not show.
//
// GrantPowerUp(i) is its handler for the wheel's end of spin: it raises
// `onGrantPowerUp` with slice i's powerup id (PowerUpPoster.h), then fills the reward
// poster. A slice past the catalogue grants nothing (logged).

#include <vector>

#include "game/reactive/StyledUiTextComponent.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/math/Color.h"
#include "platform/shared/SharedList.h"

namespace duel {

class PosterFx;
class PrizeWheel;
struct PowerupAsset;

class PowerUpSpinWheel : public Component {
  public:
    std::vector<Color> wheelColors;
    SharedList<const PowerupAsset*>* powerUps = nullptr;
    Ref<PrizeWheel> prizeWheel;
    EditorEvent onGrantPowerUp;  // with the granted powerup's id
    Ref<PosterFx> posterFx;
    StyledUiTextComponent text;  // the poster's caption

    void GrantPowerUp(int powerUpIndex);

    void Start() override;
    void OnDestroy() override { spinEnd_.Disconnect(); }

  private:
    Connection spinEnd_;
};

}  // namespace duel
