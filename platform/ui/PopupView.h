#pragma once
// PopupView: a named screen or popup that shows and hides as a whole, optionally
// fading through a canvas group.
//
// A popup is shown while its object is active (so a popup authored inactive
// starts hidden, and one authored active starts shown). Show() activates the
// object; with `fadeIn` it first sets the canvas group's alpha to 0 and fades it
// to 1 over `fadeInDuration`, else sets it to 1 at once. Hide() fades the alpha to
// 0 over `fadeOutDuration` with `fadeOut`, during which the popup cannot be
// interacted with, and then deactivates the object; without `fadeOut` it
// deactivates at once. Fades run in game time (slowed with the time scale) or,
// with `realTime`, in real time. The canvas group is `canvasGroup`, else the one on
// the popup's object, added there when a fade needs one; the popup owns its
// alpha and interactable flag.
//
// `onShown` is invoked when the popup is fully shown (at once without a fade),
// `onHidden` when it is fully hidden. Showing a shown popup or hiding a hidden one
// does nothing and notifies nothing; Show during a fade-out (or Hide during a
// fade-in) turns the fade around from the current alpha, and the notification of
// the abandoned fade never comes. Deactivating the popup's object directly skips
// the notifications.
//
// The UiService finds popups by name (`popupName`, or the object's name when that
// is empty), shown or hidden.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/EditorEvent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace duel {

class PopupView : public Component {
  public:
    enum class Visibility { Hidden, FadingIn, Shown, FadingOut };

    std::string popupName;
    bool fadeIn = false;
    float fadeInDuration = 0.25f;
    bool fadeOut = false;
    float fadeOutDuration = 0.25f;
    bool realTime = false;
    Ease fadeEase = Ease::Linear;
    Ref<CanvasGroup> canvasGroup;
    EditorEvent onShown;
    EditorEvent onHidden;

    const std::string& PopupName() const;

    void Show();
    void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }

    // Shown or fading in.
    bool isShown() const;
    Visibility visibility() const;

  private:
    // The group to fade; made when `create` and there is none.
    CanvasGroup* Group(bool create);
    void StartFade(CanvasGroup& group, float to, float duration);

    Tween fade_;
    bool fadingIn_ = false;
};

}  // namespace duel
