/*
 * Answers what can be seen and pressed by taking one laid-out list of elements from Walk and
 * testing against it. Check judges a button through ordered stages, ending with a hit test at its
 * centre; Press, PressableButtons and WhyNotPressable rest on that verdict, so they agree. Tap
 * starts from a point instead and skips those stages, asking just the hit test and the button
 * reached. Popups are looked up by name in the world rather than in the list, so hidden ones can
 * be found and shown.
 */
#include "platform/ui/UiService.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"

namespace duel {

namespace {
// "Root/Panel/Button": the names from the top of the object's tree.
std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool NameMatches(const GameObject& go, std::string_view name) {
    // A plain name is compared with the object's own name; the path is built only when the name
    // has a slash.
    if (name.find('/') == std::string_view::npos) return go.name() == name;
    const std::string path = PathOf(go);
    if (path == name) return true;
    // The character before the match must be a slash: WinScreen/Continue fits
    // Root/WinScreen/Continue but not Root/BigWinScreen/Continue. The size test keeps that index
    // from wrapping below zero.
    return path.size() > name.size() &&
           path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

// Stages of Check, in the order a button has to pass them.
enum Stage : int {
    // Press compares these values as numbers to find the closest candidate, so a new stage belongs
    // at the place where Check tests it.
    kHidden,
    kDisabled,
    kNoCanvas,
    kTransparent,
    kNoArea,
    kOffScreen,
    kNotClickable,
    kCovered,
    kPressable,
};
}  // namespace

UiService::UiService(World& world) : world_(world) {}

void UiService::SetScreenSize(int width, int height) {
    // A side of zero would make UiCanvas::ScaleFactor take the logarithm of zero.
    screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

std::vector<UiElement> UiService::VisibleElements() {
    std::vector<UiElement> all = Walk();
    std::erase_if(all, [](const UiElement& e) { return !e.visible(); });
    return all;
}

std::vector<UiButton*> UiService::PressableButtons() {
    const std::vector<UiElement> all = Walk();
    std::vector<UiButton*> out;
    for (const UiElement& e : all) {
        // Checking against the one list spares a fresh layout and walk for each button, which
        // WhyNotPressable would cost.
        if (e.button && Check(*e.button, all).first == kPressable) out.push_back(e.button);
    }
    return out;
}

std::vector<PopupView*> UiService::ShownPopups() {
    std::vector<PopupView*> out;
    for (const UiElement& e : Walk()) {
        if (e.popup && e.popup->isShown()) out.push_back(e.popup);
    }
    return out;
}

PopupView* UiService::FindPopup(std::string_view name) const {
    // A popup queued for destruction is passed over, so another of the same name can still be
    // found.
    for (PopupView* p : world_.FindObjectsOfType<PopupView>(true)) {
        if (!p->gameObject().destroyQueued() && p->PopupName() == name) return p;
    }
    return nullptr;
}

bool UiService::ShowPopup(std::string_view name) {
    PopupView* p = FindPopup(name);
    if (!p) {
        log::Warning("No popup named '{}' to show", name);
        return false;
    }
    p->Show();
    return true;
}

bool UiService::HidePopup(std::string_view name) {
    PopupView* p = FindPopup(name);
    if (!p) {
        log::Warning("No popup named '{}' to hide", name);
        return false;
    }
    p->Hide();
    return true;
}

std::pair<int, std::string> UiService::Check(const UiButton& button,
                                             const std::vector<UiElement>& elements) const {
    const GameObject& go = button.gameObject();
    const std::string& name = go.name();
    if (!go.activeInHierarchy() || go.destroyQueued()) {
        return {kHidden, fmt::format("'{}' is hidden (its object or a parent is inactive)", name)};
    }
    if (!button.enabled()) return {kDisabled, fmt::format("'{}' is disabled", name)};
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [&](const UiElement& e) { return e.button == &button; });
    if (it == elements.end())
        return {kNoCanvas, fmt::format("'{}' is not on a live UI canvas", name)};
    const UiElement& e = *it;
    if (e.alpha <= 0.0f) return {kTransparent, fmt::format("'{}' is fully transparent", name)};
    if (!e.screenRect.HasArea())
        return {kNoArea, fmt::format("'{}' has no size on the screen", name)};
    const glm::vec2 centre = e.screenRect.center();
    if (!UiRect{{0.0f, 0.0f}, screen_}.Contains(centre)) {
        return {kOffScreen, fmt::format("'{}' is off the screen", name)};
    }
    if (std::string why = button.WhyNotClickable(); !why.empty())
        return {kNotClickable, std::move(why)};
    // The element hit may be a child of the button, such as its label, so the handling button is
    // compared and not the object.
    const UiHit hit = HitTest(elements, centre);
    if (hit.button != &button) {
        return {kCovered, fmt::format("'{}' is covered by '{}'", name,
                                      hit.object ? hit.object->name() : "nothing")};
    }
    return {kPressable, {}};
}

std::string UiService::WhyNotPressable(const UiButton& button) {
    return Check(button, Walk()).second;
}

PressResult UiService::Press(std::string_view name) {
    const std::vector<UiElement> elements = Walk();
    UiButton* best = nullptr;
    std::size_t bestOrder = 0;
    // -1 lies below every stage, so the first failing candidate replaces it; if it is still there
    // at the end with no best, no button matched the name.
    std::pair<int, std::string> closest{-1, {}};
    for (UiButton* b : world_.FindObjectsOfType<UiButton>(true)) {
        if (!NameMatches(b->gameObject(), name)) continue;
        auto verdict = Check(*b, elements);
        if (verdict.first == kPressable) {
            // The topmost of several: the latest in draw order.
            const auto at = static_cast<std::size_t>(
                std::find_if(elements.begin(), elements.end(),
                             [&](const UiElement& e) { return e.button == b; }) -
                elements.begin());
            // Index 0 is a valid draw position, so best, not bestOrder, tells whether a button was
            // found yet.
            if (!best || at > bestOrder) {
                best = b;
                bestOrder = at;
            }
        } else if (verdict.first > closest.first) {
            // With one match inactive and another covered, the covered one's reason is kept; on a
            // tie the first found stays.
            closest = std::move(verdict);
        }
    }
    if (best) {
        best->Click();
        return {true, {}};
    }
    if (closest.first < 0) return {false, fmt::format("no button named '{}'", name)};
    return {false, std::move(closest.second)};
}

PressResult UiService::Tap(glm::vec2 screenPoint) {
    const UiHit hit = HitTest(screenPoint);
    if (!hit) return {false, "the tap reaches no UI"};
    if (!hit.button)
        return {false, fmt::format("'{}' takes the tap but is no button", hit.object->name())};
    // Asked before clicking so that a refusal carries its reason; a button lying beneath this one
    // is not tried instead.
    if (std::string why = hit.button->WhyNotClickable(); !why.empty())
        return {false, std::move(why)};
    hit.button->Click();
    return {true, {}};
}

}  // namespace duel
