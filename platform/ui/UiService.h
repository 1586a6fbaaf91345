#pragma once
// UiService: the World's view of its UI trees, for the front end that draws them,
// the bot that presses their controls by name, and the mouse.
//
// A UI tree is an ordinary object tree under a root with a UiCanvas (see
// UiCanvas for draw order and scaling, RectTransform for placement). Every query
// below first lays the trees out (applying the live layout groups, parents before
// children), so what it reports matches the current fields.
//
// Screen positions are pixels of the area the canvases cover (the window, or the
// part of it the front end gives the game), origin at the bottom-left, y up, as
// the input's pointer positions are. Until the front end says otherwise the
// screen is a 1080 x 1920 portrait phone screen.
//
// Pressing: a tap at a point goes to the topmost element there that takes taps
// (a button's whole rect, an image or text marked as a raycast target) inside
// groups that block raycasts, even a fully transparent one; the button that
// handles it is the nearest enabled UiButton at or above that element, and the
// tap clicks it when Click() allows. Press(name) does what a person tapping the
// named button's centre would, and refuses when that button is not there to be
// seen and tapped: hidden, disabled, not on a canvas, transparent, without
// area, off the screen, not interactable (itself or by a canvas group), letting
// taps through, or covered by something else that takes the tap.
//
// Returned pointers are valid until the trees change (see UiElement).
// Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/WorldService.h"
#include "platform/ui/PressResult.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiHit.h"

namespace duel {

class Localization;
class PopupView;
class UiButton;
class UiCanvas;

class UiService : public WorldService {
  public:
    explicit UiService(World& world);

    glm::vec2 screenSize() const { return screen_; }
    // Sizes below one pixel are raised to one.
    void SetScreenSize(int width, int height);

    // The terms UiText translates; null (the default) shows terms untranslated.
    // The localization must outlive its use here.
    void SetLocalization(const Localization* localization) { localization_ = localization; }
    const Localization* localization() const { return localization_; }

    // The live root canvases (not nested in another canvas's tree), in draw order.
    std::vector<UiCanvas*> Canvases() const;
    // Lays every tree out now.
    void UpdateLayout();
    // Every visible element (UiElement::visible), in draw order (bottom first).
    std::vector<UiElement> VisibleElements();
    // The buttons Press would press now, in draw order.
    std::vector<UiButton*> PressableButtons();
    // The popups shown (or fading in) and live, in draw order.
    std::vector<PopupView*> ShownPopups();

    // A popup by name (PopupView::PopupName), shown or hidden, in any loaded
    // scene; the first in scene and hierarchy order; null when there is none.
    PopupView* FindPopup(std::string_view name) const;
    // Show or hide a popup by name; false (with a warning) when there is none.
    bool ShowPopup(std::string_view name);
    bool HidePopup(std::string_view name);

    // Presses the button named `name`: an object name, or the end of an object
    // path ("WinScreen/Continue") to tell apart buttons of the same name. Of
    // several that could be pressed, the topmost is. Not pressed: false, with the
    // reason of the candidate that came closest.
    PressResult Press(std::string_view name);
    // Empty when Press would press this button now; else why not.
    std::string WhyNotPressable(const UiButton& button);

    // What a tap at `screenPoint` reaches.
    UiHit HitTest(glm::vec2 screenPoint);
    // Taps at `screenPoint`: clicks the button reached when it takes the click.
    PressResult Tap(glm::vec2 screenPoint);

  private:
    // Every live node of every tree, in draw order, after laying out.
    std::vector<UiElement> Walk();
    UiHit HitTest(const std::vector<UiElement>& elements, glm::vec2 screenPoint) const;
    // How close `button` comes to being pressable (higher is closer) and why not.
    std::pair<int, std::string> Check(const UiButton& button,
                                      const std::vector<UiElement>& elements) const;

    World& world_;
    glm::vec2 screen_{1080.0f, 1920.0f};
    const Localization* localization_ = nullptr;
};

}  // namespace duel
