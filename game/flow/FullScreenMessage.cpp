/*
 * Lays out a message and plays it as one tween sequence, built anew for each call. The World's
 * known instance sits in a service that the static functions, Awake and OnDestroy share. SetUp
 * runs from Awake or, failing that, from the first ShowText, and has to record the editor's layout
 * before ShowText overwrites it. ShowText then stops the running sequence, puts the parts in their
 * start state and builds the new timeline.
 */
#include "game/flow/FullScreenMessage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace duel {

namespace {

// The World's one message.
struct TheMessage : WorldService {
    explicit TheMessage(World&) {}
    Ref<FullScreenMessage> instance;
};

// The lambdas hold a Ref, so a tween that outlasts the rect reads 0 and writes nothing. Each step
// reads the scale afresh and replaces only y.
Tween TweenScaleY(TweenManager& tweens, RectTransform& rect, float to, float duration) {
    Ref<RectTransform> target(&rect);
    return tweens
        .To<float>([target] { return target ? target->transform().localScale().y : 0.0f; },
                   [target](float y) {
                       if (!target) return;
                       glm::vec3 scale = target->transform().localScale();
                       scale.y = y;
                       target->transform().SetLocalScale(scale);
                   },
                   to, duration)
        .SetTarget(rect);
}

}  // namespace

FullScreenMessage* FullScreenMessage::Instance(World& world) {
    Ref<FullScreenMessage>& known = world.Get<TheMessage>().instance;
    if (!known) known = world.FindObjectOfType<FullScreenMessage>();
    return known.Get();
}

FullScreenMessage* FullScreenMessage::KnownInstance(World& world) {
    return world.Get<TheMessage>().instance.Get();
}

void FullScreenMessage::ForgetInstance(World& world) {
    world.Get<TheMessage>().instance.Reset();
}

// A second message in the World returns here and leaves the first in place; its own set-up then
// waits for its first ShowText.
void FullScreenMessage::Awake() {
    Ref<FullScreenMessage>& known = world().Get<TheMessage>().instance;
    if (known) return;
    known = this;
    SetUp();
}

// Only the known instance clears the entry, so destroying a duplicate does not lose it.
void FullScreenMessage::OnDestroy() {
    Ref<FullScreenMessage>& known = world().Get<TheMessage>().instance;
    if (known.Get() == this) known.Reset();
}

// A second run would take the two-line anchors or a half-open banner's scale for the editor's
// values, hence the flag.
void FullScreenMessage::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    _textTr = Text ? Text->gameObject().GetComponent<RectTransform>() : nullptr;
    if (TextParent) TextParent->gameObject().SetActive(false);
    if (RectTransform* textTr = _textTr.Get()) {
        _defaultMinTextAnchor = textTr->anchorMin;
        _defaultMaxTextAnchor = textTr->anchorMax;
    }
    if (BackgroundShadow) _defaultBGScale = BackgroundShadow->transform().localScale().y;
}

void FullScreenMessage::ShowText(const std::string& text) {
    SetUp();
    // Stopped before the layout changes, so the old sequence can't move the parts or switch
    // TextParent off under the new message.
    _anim.Kill();

    if (TextParent) TextParent->gameObject().SetActive(true);
    if (CanvasGroup) CanvasGroup->alpha = 0.0f;
    if (Text) Text->SetText(text);

    const bool twoLines = text.find('\n') != std::string::npos;
    RectTransform* textTr = _textTr.Get();
    glm::vec2 minAnchor = twoLines ? MinTwoLineTextAnchor : _defaultMinTextAnchor;
    glm::vec2 maxAnchor = twoLines ? MaxTwoLineTextAnchor : _defaultMaxTextAnchor;
    if (textTr) {
        textTr->anchorMin = minAnchor;
        textTr->anchorMax = maxAnchor;
    }
    if (Text) Text->lineSpacing = twoLines ? MultiLineSpacing : animation.singleLineSpacing;

    if (RectTransform* banner = BackgroundShadow.Get()) {
        // Keeps the division below away from zero. With anchors 0.4 and 0.6, a ratio of 2 gives
        // the banner 0.2 and 1.2.
        const float ratio = BackgroundAnchorRatio > 0.0f ? BackgroundAnchorRatio : 1.0f;
        banner->transform().SetLocalScale({_defaultBGScale, 0.0f, 1.0f});
        banner->anchorMin.y = minAnchor.y / ratio;
        banner->anchorMax.y = maxAnchor.y * ratio;
    }

    const float screenWidth = world().Get<UiService>().screenSize().x;
    // On a screen 1000 wide the defaults start the text at -500, slide it to 100 and settle it at
    // 0.
    if (textTr) textTr->anchoredPosition = {-screenWidth * animation.startOffset, 0.0f};

    TweenManager& tweens = world().Get<TweenManager>();
    const FullScreenMessageAnimation& a = animation;
    Sequence anim = tweens.CreateSequence();
    if (RectTransform* banner = BackgroundShadow.Get()) {
        // Growth ends at 0.2, just when the settling starts; a longer bannerGrowDuration needs a
        // later bannerSettleAt, or both tweens drive the same scale.
        anim.Insert(0.0f, TweenScaleY(tweens, *banner, _defaultBGScale * a.bannerOvershoot,
                                      a.bannerGrowDuration));
        anim.Insert(a.bannerSettleAt,
                    TweenScaleY(tweens, *banner, _defaultBGScale, a.bannerSettleDuration));
    }
    // The member CanvasGroup hides the class name in here, so the type needs its namespace.
    if (duel::CanvasGroup* group = CanvasGroup.Get()) {
        anim.Insert(0.0f, TweenFade(*group, 1.0f, a.fadeInDuration));
        anim.Insert(a.fadeOutAt, TweenFade(*group, 0.0f, a.fadeOutDuration));
    }
    if (textTr) {
        anim.Insert(a.slideAt,
                    TweenAnchorPosX(*textTr, screenWidth * a.slideOvershoot, a.slideDuration));
        anim.Insert(a.textSettleAt, TweenAnchorPosX(*textTr, 0.0f, a.textSettleDuration));
    }
    // The animation ends with the fade-out, whichever parts there are.
    anim.InsertCallback(a.End(), [] {});
    // The callback keeps its own Ref, so it needs no access to this component and copes with a
    // destroyed parent.
    Ref<RectTransform> parent = TextParent;
    anim.SetTarget(*this).OnComplete([parent] {
        if (parent) parent->gameObject().SetActive(false);
    });
    _anim = anim;
}

}  // namespace duel
