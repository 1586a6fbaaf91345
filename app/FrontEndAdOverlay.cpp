/*
 * Draws the simulated ad from ordinary UI objects and passes a press of its close button to the
 * SDK. Update compares the SDK's playing ad with the overlay's root object, building, showing or
 * hiding it as needed, and refreshes the text through label(). No ad state is kept here: the SDK
 * is asked each time, so the overlay cannot disagree with it for longer than one Update.
 */
#include "app/FrontEndAdOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/World.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace duel::app {

namespace {

// Anchors on the parent's opposite corners with no size difference make the rectangle follow the
// parent's size.
RectTransform& Stretch(GameObject& go) {
    auto* rt = go.AddComponent<RectTransform>();
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    return *rt;
}

}  // namespace

FrontEndAdOverlay::FrontEndAdOverlay(World& world, TesselKitSimulation& sdk)
    : world_(world), sdk_(sdk) {}

void FrontEndAdOverlay::Build() {
    SceneManager& scenes = world_.scenes();
    Scene* scene = scenes.GetSceneByName(kSceneName);
    // The scene is reused while it is loaded, so rebuilding the root does not add a second scene
    // of the same name.
    if (!scene || !scene->isLoaded()) scene = &scenes.CreateScene(kSceneName);

    GameObject* root = world_.CreateGameObject("AdOverlay", *scene);
    root->AddComponent<UiCanvas>()->sortingOrder = kSortingOrder;
    root_ = root;

    GameObject* cover = world_.CreateGameObject("Cover", &root->transform());
    Stretch(*cover);
    cover->AddComponent<UiImage>()->color = {0.08f, 0.08f, 0.12f, 0.96f};

    GameObject* text = world_.CreateGameObject("Label", &root->transform());
    auto& textRect = Stretch(*text);
    // On stretched anchors sizeDelta is added to the parent's size, so the text area is 120 units
    // narrower and 600 shorter than the cover.
    textRect.sizeDelta = {-120.0f, -600.0f};  // a margin round the text
    auto* label = text->AddComponent<UiText>();
    label->fontSize = 64.0f;
    label_ = label;

    GameObject* close = world_.CreateGameObject("Close", &root->transform());
    auto* closeRect = close->AddComponent<RectTransform>();
    // Anchor and pivot both sit in the top right corner, so the offset of -40 on each axis is the
    // gap to the screen's edges.
    closeRect->anchorMin = closeRect->anchorMax = {1.0f, 1.0f};
    closeRect->pivot = {1.0f, 1.0f};
    closeRect->anchoredPosition = {-40.0f, -40.0f};
    closeRect->sizeDelta = {220.0f, 140.0f};
    close->AddComponent<UiImage>()->color = {0.85f, 0.85f, 0.9f, 1.0f};
    auto* button = close->AddComponent<UiButton>();
    close_ = button;
    GameObject* closeText = world_.CreateGameObject("Text", &close->transform());
    Stretch(*closeText);
    auto* closeLabel = closeText->AddComponent<UiText>();
    closeLabel->text = "Close";
    closeLabel->fontSize = 56.0f;
    closeLabel->color = Color::Black();
    // The SDK finishes the ad (and runs the game's completion) from its own tick.
    clicked_ = button->onClick.AddListener([this] {
        // The button may be pressed when the ad has already ended, so the SDK is asked again.
        if (sdk_.playingAd()) sdk_.CloseAd();
    });
}

void FrontEndAdOverlay::Update() {
    const auto& ad = sdk_.playingAd();
    if (!ad) {
        if (root_ && root_->activeSelf()) root_->SetActive(false);
        return;
    }
    // The reference tests false before the first ad and after the root was destroyed, so one check
    // covers both.
    if (!root_) Build();
    if (!root_->activeSelf()) root_->SetActive(true);
    if (label_) label_->SetText(label());
}

bool FrontEndAdOverlay::shown() const {
    return root_ && root_->activeInHierarchy();
}

std::string FrontEndAdOverlay::label() const {
    const auto& ad = sdk_.playingAd();
    if (!ad) return {};
    // Unscaled time keeps the countdown running when the game's time scale is changed. With a
    // start at 10, a duration of 5 and the clock at 10.8, 4.2 seconds are left and the text says 5
    // s; past the end it stays at 0.
    const double left =
        std::max(0.0, ad->startedAt + ad->duration - world_.time().unscaledTimeAsDouble());
    const char* kind = ad->kind == AdKind::Interstitial ? "Advertisement" : "Rewarded video";
    const std::string placement =
        ad->placement.empty() ? std::string() : fmt::format("\n({})", ad->placement);
    return fmt::format("{}{}\n\n{:.0f} s", kind, placement, std::ceil(left));
}

}  // namespace duel::app
