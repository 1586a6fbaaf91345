#pragma once
// FullScreenMessageAnimation: how the full-screen message flies in and fades out, as
// the game tunes it. Times are seconds of game time from the start of the animation;
// offsets are fractions of the screen's width; scales multiply the banner's
// vertical scale as set in the editor.

namespace duel {

struct FullScreenMessageAnimation {
    // The banner opens to bannerOvershoot of its scale, then settles back to it.
    float bannerOvershoot = 1.05f;
    float bannerGrowDuration = 0.2f;  // from 0
    float bannerSettleAt = 0.2f;
    float bannerSettleDuration = 0.05f;
    // The whole message fades in from 0, and out from fadeOutAt.
    float fadeInDuration = 0.2f;
    float fadeOutAt = 0.9f;
    float fadeOutDuration = 0.75f;
    // The text starts startOffset widths left of its place, slides to slideOvershoot
    // widths right of it, then settles in place.
    float startOffset = 0.5f;
    float slideAt = 0.1f;
    float slideDuration = 0.2f;
    float slideOvershoot = 0.1f;
    float textSettleAt = 0.3f;
    float textSettleDuration = 0.05f;
    // The line spacing of a one-line message: so large that a wrapped second line
    // would fall far outside the banner, so one-line messages stay on one line.
    float singleLineSpacing = 5000.0f;

    // When the animation is over (the message's text goes off then).
    float End() const { return fadeOutAt + fadeOutDuration; }
};

}  // namespace duel
