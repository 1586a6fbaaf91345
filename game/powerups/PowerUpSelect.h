#pragma once
// PowerUpSelect: the selection screen of the popup "PowerupSelectPopup": a few
// powerups drawn from the catalogue (PowerUpSelectDraw.h says how), shown lowest
// RelativeValue first, the most valuable last and marked as the rewarded-video choice.
//
// Initialize() draws and shows the choices; the popup's data calls it each time the
// popup opens. SelectPowerUp(i) grants slot i's powerup; SelectHighValuePowerup()
// grants the marked one (its data plays the video first and calls it only when the
// video ran to its end). A grant fills the reward poster (`posterFx`'s image, `text`)
// and raises `onGrantPowerUp` with the powerup's asset id (PowerUpPoster.h); it closes
// nothing by itself. A slot past the choices shown grants nothing (logged).
//
// Each opening with a marked choice reports an "rv_trigger" (rv_type: this object's
// name, the video's placement). Draws use the World's Random. The lists live as long as
// the screen.

#include <vector>

#include "game/powerups/PowerUpOptionUI.h"
#include "game/powerups/PowerUpSelectDraw.h"
#include "game/reactive/StyledUiTextComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedList.h"

namespace duel {

class PosterFx;
struct PowerupAsset;

class PowerUpSelect : public Component {
  public:
    SharedList<const PowerupAsset*>* powerUps = nullptr;  // the catalogue
    std::vector<PowerUpOptionUI> powerUpOptions;          // one per choice slot
    EditorEvent onGrantPowerUp;                           // with the granted powerup's id
    Ref<PosterFx> posterFx;
    StyledUiTextComponent text;  // the poster's caption

    void Initialize();
    void SelectPowerUp(int powerUpOptionIndex);
    void SelectHighValuePowerup();

    const std::vector<const PowerupAsset*>& displayedPowerUps() const { return draw_.displayed; }
    const std::vector<const PowerupAsset*>& seenPowerUps() const { return draw_.seen; }
    const std::vector<const PowerupAsset*>& unvisitedPowerUps() const { return draw_.unvisited; }
    int rvDisplayedPowerUpIndex() const { return draw_.rvDisplayedIndex; }

    void Awake() override;

  private:
    void SetPowerUpOptions();

    PowerUpSelectDraw draw_;
};

}  // namespace duel
