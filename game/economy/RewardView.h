#pragma once
// RewardView: shows a reward on screen, its currency's icon and its amount.
//
// Refresh(): the icon holder (when set) shows the reward currency's icon, or no
// picture when the reward has no currency; the amount label (when set) shows the
// amount rounded to the nearest integer, halves to even (12.5 shows 12).
//
// The view refreshes once each time it is enabled and does not follow later
// changes of the reward: whatever changes the reward while the view is up (a
// multiplier) calls Refresh through its wired event.

#include "game/data/RewardData.h"
#include "game/reactive/IImageTarget.h"
#include "game/reactive/TextFormatterInt.h"
#include "game/reactive/ViewRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class RewardView : public Component {
  public:
    ViewRef<IImageTarget> rewardIconHolder;   // optional
    Ref<TextFormatterInt> rewardAmountLabel;  // optional
    SharedRef<duel::RewardData> rewardData;

    const duel::RewardData& RewardData() const { return rewardData.Value(); }

    void Refresh();

    void OnEnable() override { Refresh(); }
};

}  // namespace duel
