#pragma once
// ViewBinding: shows and hides a view when named game events arrive, as
// configured in data.
//
// While enabled it listens to the EventBus (subscribed in OnEnable, dropped in
// OnDisable). An event named in `showOn` shows the target; otherwise one named in
// `hideOn` hides it. Each acts after `showDelay` or `hideDelay` seconds of game
// time (real time with `realTime`), at once for 0. The latest event wins: a new
// event cancels an action still waiting, and disabling the binding cancels it too.
//
// The target is the object `target`, or, when `popupName` is set, the popup of
// that name found through the UiService when the action runs (so a binding can
// reach a popup in another tree or scene). A target with a PopupView is shown and
// hidden through it (with its fades); any other object is activated and
// deactivated. A target object that is unset or gone is skipped silently; a
// popup name that finds no popup is skipped with a warning.
//
// `unlessShown` names popups that take precedence: a show is skipped while any of
// them is shown when it is due (the level-end screen that follows a plain win, but
// not a win that has its own victory screen up). `onlyWhileShown` names popups the
// target belongs with: a show is skipped unless all of them are shown (the help
// that goes with the play prompt, not with a fight that has begun). Put the binding on an object
// that stays active: a binding on its own target would stop listening once it hid it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace duel {

struct EventMessage;

class ViewBinding : public Component {
  public:
    Ref<GameObject> target;
    std::string popupName;
    std::vector<std::string> showOn;
    std::vector<std::string> hideOn;
    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    bool realTime = false;
    std::vector<std::string> unlessShown;
    std::vector<std::string> onlyWhileShown;

    // Show or hide the target now (also for wiring in data).
    void ShowTarget();
    void HideTarget();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnMessage(const EventMessage& message);
    void Schedule(bool show, float delay);
    void Apply(bool show);

    Connection listener_;
    Tween pending_;
};

}  // namespace duel
