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

// A one-line text gets a spacing so large that a wrapped second line would fall
// far out of the banner: the game's one-line messages stay on one line.
constexpr float kSingleLineSpacing = 5000.0f;

// The fly-in and fade-out, seconds from the start of the animation.
constexpr float kBannerGrowAt = 0.0f, kBannerGrowFor = 0.2f, kBannerOvershoot = 1.05f;
constexpr float kFadeInAt = 0.0f, kFadeInFor = 0.2f;
constexpr float kSlideAt = 0.1f, kSlideFor = 0.2f, kSlideOvershootOfWidth = 0.1f;
constexpr float kBannerSettleAt = 0.2f, kBannerSettleFor = 0.05f;
constexpr float kTextSettleAt = 0.3f, kTextSettleFor = 0.05f;
constexpr float kFadeOutAt = 0.9f, kFadeOutFor = 0.75f;
// Where the text starts, in screen widths left of its place.
constexpr float kStartOffscreenOfWidth = 0.5f;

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
    if (!_instance) _instance = world.FindObjectOfType<FullScreenMessage>();
    return _instance.Get();
}

void FullScreenMessage::Awake() {
    if (_instance) return;
    _instance = this;
    SetUp();
}

void FullScreenMessage::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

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
    if (Text) Text->lineSpacing = twoLines ? MultiLineSpacing : kSingleLineSpacing;

    if (RectTransform* banner = BackgroundShadow.Get()) {
        const float ratio = BackgroundAnchorRatio > 0.0f ? BackgroundAnchorRatio : 1.0f;
        banner->transform().SetLocalScale({_defaultBGScale, 0.0f, 1.0f});
        banner->anchorMin.y = minAnchor.y / ratio;
        banner->anchorMax.y = maxAnchor.y * ratio;
    }

    const float screenWidth = world().Get<UiService>().screenSize().x;
    if (textTr) textTr->anchoredPosition = {-screenWidth * kStartOffscreenOfWidth, 0.0f};

    TweenManager& tweens = world().Get<TweenManager>();
    Sequence anim = tweens.CreateSequence();
    if (RectTransform* banner = BackgroundShadow.Get()) {
        anim.Insert(kBannerGrowAt, TweenScaleY(tweens, *banner, _defaultBGScale * kBannerOvershoot, kBannerGrowFor));
        anim.Insert(kBannerSettleAt, TweenScaleY(tweens, *banner, _defaultBGScale, kBannerSettleFor));
    }
    if (duel::CanvasGroup* group = CanvasGroup.Get()) {
        anim.Insert(kFadeInAt, TweenFade(*group, 1.0f, kFadeInFor));
        anim.Insert(kFadeOutAt, TweenFade(*group, 0.0f, kFadeOutFor));
    }
    if (textTr) {
        anim.Insert(kSlideAt, TweenAnchorPosX(*textTr, screenWidth * kSlideOvershootOfWidth, kSlideFor));
        anim.Insert(kTextSettleAt, TweenAnchorPosX(*textTr, 0.0f, kTextSettleFor));
    }
    // The animation ends with the fade-out, whichever parts there are.
    anim.InsertCallback(kFadeOutAt + kFadeOutFor, [] {});
    Ref<RectTransform> parent = TextParent;
    anim.SetTarget(*this).OnComplete([parent] {
        if (parent) parent->gameObject().SetActive(false);
    });
    _anim = anim;
}

}  // namespace duel
