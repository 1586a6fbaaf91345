#pragma once
// FullScreenMessage: the banner that flies in with a word such as "SHOOT!" or
// "BOSS\nBATTLE!" and fades out. One per World, reached through Instance(world).
//
// ShowText(text) switches TextParent on and plays, in seconds from the call (game
// time; the defaults of `animation`, FullScreenMessageAnimation.h): at 0 the banner
// (BackgroundShadow) grows to 1.05 of its vertical scale over 0.2 while the whole message
// (CanvasGroup) fades in over 0.2; at 0.1 the text, which starts half a screen width off to the
// left, slides to a tenth of the screen width right of its place over 0.2; at 0.2 the banner
// settles back over 0.05; at 0.3 the text settles in place over 0.05; at 0.9 the message fades out
// over 0.75, and at the end (1.65) TextParent goes off. A new message cuts a running one off and
// starts from the beginning.
//
// A text with a line break is laid out on two lines: the text takes the two-line
// anchors and MultiLineSpacing; any other text takes the anchors it had in the
// editor and a line spacing of 5000. The banner's anchors follow the text's
// vertically: min y / BackgroundAnchorRatio, max y * BackgroundAnchorRatio.
//
// Screen widths are the UI's screen size in pixels; positions are the text's
// anchored position. Every part is optional: a missing one is skipped.

#include <string>

#include <glm/vec2.hpp>

#include "game/flow/FullScreenMessageAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace duel {

class CanvasGroup;
class RectTransform;
class UiText;
class World;

class FullScreenMessage : public Component {
  public:
    // ---- Fields ("editor": set by data) ------------------------------------------------
    Ref<duel::CanvasGroup> CanvasGroup;   // fades the whole message
    Ref<RectTransform> TextParent;        // switched on while a message shows
    Ref<UiText> Text;                     // the message text (its object has a RectTransform)
    Ref<RectTransform> BackgroundShadow;  // the banner behind the text
    glm::vec2 MinTwoLineTextAnchor{0.0f, 0.4f};
    glm::vec2 MaxTwoLineTextAnchor{1.0f, 0.6f};
    float BackgroundAnchorRatio = 1.0f;  // not positive reads as 1
    float MultiLineSpacing = 0.0f;       // canvas units between the two lines
    FullScreenMessageAnimation animation;

    // The World's single instance: its first message created, else the first found
    // among the active objects of its loaded scenes (it then becomes the instance);
    // null when there is none. Valid until that component is destroyed. Each World
    // keeps its own (a World service), so two games in one process never share one.
    static FullScreenMessage* Instance(World& world);
    // The known instance, without a search (null when none is known or it is gone).
    static FullScreenMessage* KnownInstance(World& world);
    // Forgets the World's instance; the next Instance(world) searches again.
    static void ForgetInstance(World& world);

    void ShowText(const std::string& text);

    // The running fly-in-and-out, stale when none runs.
    const Sequence& Animation() const { return _anim; }
    // The text's anchors and the banner's vertical scale as set in the editor
    // (remembered when the message sets itself up).
    glm::vec2 DefaultMinTextAnchor() const { return _defaultMinTextAnchor; }
    glm::vec2 DefaultMaxTextAnchor() const { return _defaultMaxTextAnchor; }
    float DefaultBackgroundScale() const { return _defaultBGScale; }

    void Awake() override;
    void OnDestroy() override;

  private:
    // Remembers the editor's layout and switches TextParent off; once.
    void SetUp();

    glm::vec2 _defaultMinTextAnchor{0.5f, 0.5f};
    glm::vec2 _defaultMaxTextAnchor{0.5f, 0.5f};
    Ref<RectTransform> _textTr;
    float _defaultBGScale = 1.0f;
    Sequence _anim;
    bool setUp_ = false;
};

}  // namespace duel
