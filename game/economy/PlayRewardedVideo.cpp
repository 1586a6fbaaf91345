/*
 * Turns the video's answer into onSuccess or onFail, capturing a Ref instead of a raw pointer
 * because the component may be destroyed while waiting.
 */
#include "game/economy/PlayRewardedVideo.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/TesselKit.h"

namespace duel {

void PlayRewardedVideo::DoPlayRewardedVideo() {
    TesselKit::ShowRewardedVideo(
        [self = Ref<PlayRewardedVideo>(this)](bool watched) {
            if (!self) return;
            if (watched)
                self->onSuccess.Invoke();
            else
                self->onFail.Invoke();
        },
        gameObject().name());
}

}  // namespace duel
