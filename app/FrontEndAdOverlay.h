#pragma once
// FrontEndAdOverlay: the simulated ad as the player sees it on the desktop. While
// the publisher SDK plays an ad, a canvas over everything else covers the screen
// (taking every tap, so nothing beneath is pressed), says what plays and how long
// is left, and offers a close button that closes the ad early
// (TesselKitSimulation::CloseAd: a rewarded video closed early is not watched).
//
// The overlay is made of the UI model's own parts (canvas, images, texts, a
// button) in a scene of its own, so it is drawn by GameView and pressed through
// the UiTapRouter like any screen of the game. It is made on the first ad and
// made again if a scene change took it away.

#include "platform/base/Signal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace duel {
class TesselKitSimulation;
class World;
}  // namespace duel

namespace duel::app {

class FrontEndAdOverlay {
  public:
    static constexpr int kSortingOrder = 30000;  // above every canvas of the game
    static constexpr const char* kSceneName = "FrontEndOverlay";

    FrontEndAdOverlay(World& world, TesselKitSimulation& sdk);

    // Shows or hides the overlay to match the SDK, and updates its text. Call each
    // frame before routing taps and before drawing.
    void Update();
    bool shown() const;
    // The close button while the overlay exists (null otherwise).
    UiButton* closeButton() const { return close_.Get(); }
    // What the overlay says now.
    std::string label() const;

  private:
    void Build();

    World& world_;
    TesselKitSimulation& sdk_;
    Ref<GameObject> root_;
    Ref<UiText> label_;
    Ref<UiButton> close_;
    Connection clicked_;
};

}  // namespace duel::app
