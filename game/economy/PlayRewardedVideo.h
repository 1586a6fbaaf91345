#pragma once
// PlayRewardedVideo: a rewarded video on demand, for buttons (the reward
// multiplier's).
//
// DoPlayRewardedVideo() asks the publisher SDK for a rewarded video with this
// object's name as the placement. Watched to the end: `onSuccess`; not available,
// closed early or failed: `onFail`, never `onSuccess`. The answer comes frames
// later; when this component is gone by then, nothing is invoked.

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class PlayRewardedVideo : public Component {
  public:
    EditorEvent onFail;
    EditorEvent onSuccess;

    void DoPlayRewardedVideo();
};

}  // namespace duel
