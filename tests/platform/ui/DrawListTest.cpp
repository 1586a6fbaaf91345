/*
 * Checks the two lists UiService gives of what is on the screen: the elements that can be seen and
 * the popups that are shown. Each test builds a fresh World whose canvases are created out of
 * their sorting order, then compares a whole list, so a missing, extra or misplaced entry fails
 * the test. Objects that must be left out stand among those that must be listed. A canvas's
 * sortingOrder decides first, and creation order within the hierarchy comes after it.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;
using test::MakePanel;

// Reduces a list to its objects' names, in the same order, so that a failed comparison prints
// something readable.
std::vector<std::string> Names(const std::vector<UiElement>& elements) {
    std::vector<std::string> out;
    for (const UiElement& e : elements) out.push_back(e.object->name());
    return out;
}

TEST(UiDrawList, ListsWhatCanBeSeenInDrawOrder) {
    World world;
    UiService& ui = world.Get<UiService>();
    // Made first but sorted above the game's canvas.
    GameObject* overlay = MakeCanvas(world, "Overlay", 10);
    MakeElement(overlay, "Toast", {0.0f, 0.0f}, {300.0f, 80.0f})->AddComponent<UiText>()->text =
        "SHOOT!";
    GameObject* hud = MakeCanvas(world, "Hud");
    GameObject* panel = MakePanel(hud, "Panel");  // no graphic: not listed, its children are
    panel->AddComponent<UiImage>()->SetEnabled(false);
    MakeButton(panel, "PlayButton");
    MakeElement(MakeElement(panel, "Dock", {0.0f, 0.0f}, {10.0f, 10.0f}), "Icon", {0.0f, 0.0f},
                {50.0f, 50.0f})
        ->AddComponent<UiImage>();
    GameObject* faded = MakeElement(hud, "Faded", {0.0f, 0.0f}, {50.0f, 50.0f});
    faded->AddComponent<UiImage>();
    faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
    GameObject* flat = MakeElement(hud, "Flat", {0.0f, 0.0f}, {50.0f, 50.0f});
    flat->AddComponent<UiImage>();
    // One zero axis is enough: the width is still 50, but without height there is nothing to draw.
    flat->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    GameObject* hidden = MakeElement(hud, "Hidden", {0.0f, 0.0f}, {50.0f, 50.0f});
    hidden->AddComponent<UiImage>();
    hidden->SetActive(false);
    GameObject* lower = MakeCanvas(world, "Backdrop", -1);
    MakePanel(lower, "Sky")->AddComponent<UiImage>()->color = Color{0.2f, 0.4f, 0.9f, 1.0f};

    const std::vector<UiElement> drawn = ui.VisibleElements();
    EXPECT_EQ(Names(drawn), (std::vector<std::string>{"Sky", "PlayButton", "Icon", "Toast"}));
    EXPECT_EQ(drawn[1].button->gameObject().name(), "PlayButton");
    EXPECT_EQ(drawn[1].canvas, hud->GetComponent<UiCanvas>());
    // Depth counts steps below the canvas, through objects that are not listed themselves: Panel
    // is 1, Dock 2, Icon 3.
    EXPECT_EQ(drawn[2].depth, 3);
    EXPECT_EQ(drawn[3].text->DisplayText(), "SHOOT!");
    // Canvases come by sortingOrder, here -1, 0, 10, although they were created in the order 10,
    // 0, -1.
    EXPECT_EQ(ui.Canvases(), (std::vector<UiCanvas*>{lower->GetComponent<UiCanvas>(),
                                                     hud->GetComponent<UiCanvas>(),
                                                     overlay->GetComponent<UiCanvas>()}));
}

TEST(UiDrawList, ShownPopupsComeInDrawOrder) {
    World world;
    UiService& ui = world.Get<UiService>();
    GameObject* top = MakeCanvas(world, "Top", 1);
    GameObject* bottom = MakeCanvas(world, "Bottom");
    auto* select = MakePanel(top, "PowerupSelectPopup")->AddComponent<PopupView>();
    auto* start = MakePanel(bottom, "EncounterStartPopup")->AddComponent<PopupView>();
    auto* wheel = MakePanel(bottom, "PowerupSpinWheelPopup")->AddComponent<PopupView>();
    // Without a fade the popup is gone at once, so no frame has to be stepped before the list is
    // read.
    wheel->Hide();
    EXPECT_EQ(ui.ShownPopups(), (std::vector<PopupView*>{start, select}));
    // Deactivating the canvas does not change the popup's own state, so isShown() and
    // ShownPopups() may disagree.
    bottom->SetActive(false);
    EXPECT_EQ(ui.ShownPopups(), std::vector<PopupView*>{select})
        << "a popup under a hidden canvas is not shown";
    EXPECT_TRUE(start->isShown()) << "though it is still shown itself";
}

}  // namespace
}  // namespace duel
