#pragma once
// PowerUpOffer: the small animated element that invites a spin of the wheel (its
// control sends "BuyPowerUp", on which the level controller opens the wheel).
//
// Show() plays the animator's "Show", except in a dummy level or a bonus stage, and
// only while `isEnabled` (the level controller's showPowerUpOffer) is true and one of
// the switches PowerupsWithSpinner and PowerupsWithSpinnerPerEncounter is on. Hide()
// plays "Hide", SetHidden() "Hidden". The level controller is the one on the object
// tagged "GameManager", found on creation; without one Show() does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class PowerUpOfferLevel;
class UiAnimator;

class PowerUpOffer : public Component {
  public:
    Ref<UiAnimator> animator;
    SharedRef<bool> isEnabled{false};

    void Show();
    void Hide();
    void SetHidden();

    void Awake() override;

  private:
    void Play(const char* state);

    Ref<Component> gameManager_;
    PowerUpOfferLevel* level_ = nullptr;  // the same object as gameManager_
};

}  // namespace duel
