/*
 * Turns named bus messages into showing or hiding one view. OnMessage picks the action, Schedule
 * runs it at once or leaves it with the TweenManager, and Apply carries it out; ShowTarget and
 * HideTarget go straight to Apply. The popup conditions are tested in Apply, so they reflect the
 * moment the action is due, not when the message came.
 */
#include "platform/ui/ViewBinding.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"

namespace duel {

namespace {
bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

void ViewBinding::OnEnable() {
    listener_ = world().Get<EventBus>().Subscribe([this](const EventMessage& m) { OnMessage(m); });
}

void ViewBinding::OnDisable() {
    listener_.Disconnect();
    pending_.Kill();
}

void ViewBinding::OnMessage(const EventMessage& message) {
    if (Lists(showOn, message.name)) {
        Schedule(true, showDelay);
    } else if (Lists(hideOn, message.name)) {
        Schedule(false, hideDelay);
    }
}

void ViewBinding::Schedule(bool show, float delay) {
    // Comes before the delay test so that an immediate action also cancels a waiting one: with a
    // show due in 2 seconds, an undelayed hide after 1 second means the show never runs.
    pending_.Kill();
    if (delay <= 0.0f) {
        Apply(show);
        return;
    }
    // Bound to this component: the call dies with it.
    pending_ = world()
                   .Get<TweenManager>()
                   .DelayedCall(
                       delay, [this, show] { Apply(show); }, realTime)
                   .SetTarget(this);
}

void ViewBinding::ShowTarget() {
    Apply(true);
}
void ViewBinding::HideTarget() {
    Apply(false);
}

void ViewBinding::Apply(bool show) {
    // Only shows are filtered; a hide goes ahead regardless. A popup that is not found counts as
    // not shown, so it passes unlessShown but fails onlyWhileShown.
    if (show) {
        UiService& ui = world().Get<UiService>();
        for (const std::string& name : unlessShown) {
            const PopupView* other = ui.FindPopup(name);
            if (other && other->isShown()) return;
        }
        for (const std::string& name : onlyWhileShown) {
            const PopupView* other = ui.FindPopup(name);
            if (!other || !other->isShown()) return;
        }
    }
    if (!popupName.empty()) {
        if (PopupView* popup = world().Get<UiService>().FindPopup(popupName)) {
            popup->SetShown(show);
        } else {
            log::Warning("ViewBinding on '{}': no popup named '{}'", gameObject().name(),
                         popupName);
        }
        // A set popupName rules out `target` even when no popup was found.
        return;
    }
    GameObject* go = target.Get();
    if (!go) return;
    if (PopupView* popup = go->GetComponent<PopupView>()) {
        popup->SetShown(show);
    } else {
        go->SetActive(show);
    }
}

}  // namespace duel
