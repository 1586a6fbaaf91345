/*
 * Checks how UiService decides whether a button can be pressed, by name, by path or by a tap on a
 * screen point, and what a press then sets off. Most tests start from a screen that works and
 * change one thing about it, then compare the result, the reason given and the log of calls that
 * ran. A press is held to what a player could do: the button has to be visible, on the screen,
 * uncovered and open to input. The hit test underneath picks the topmost tap target and finds the
 * button it belongs to.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::CallLog;
using test::LogCall;
using test::MakeButton;
using test::MakeCanvas;
using test::MakeElement;
using test::MakePanel;

// A play prompt: a canvas holding a panel that holds the play button.
struct PlayScreen {
    // Members are built in declaration order, each from earlier ones, so this order has to be
    // kept.
    World world;
    UiService& ui = world.Get<UiService>();
    GameObject* canvas = MakeCanvas(world);
    GameObject* panel = MakePanel(canvas, "Panel");
    UiButton* button = MakeButton(panel, "PlayButton");
    CallLog* log = canvas->AddComponent<CallLog>();

    // The log sits on the canvas, so cases that deactivate the panel or the button leave it
    // active.
    PlayScreen() { button->onClick.AddCall(LogCall(log, "clicked")); }
};

TEST(UiPress, RunsTheWiredCallsInOrderThenTheListeners) {
    PlayScreen s;
    s.button->onClick.AddCall(LogCall(s.log, "second"));
    Connection listener =
        s.button->onClick.AddListener([&] { s.log->calls.push_back("listener"); });

    const PressResult r = s.ui.Press("PlayButton");
    EXPECT_TRUE(r.pressed) << r.reason;
    EXPECT_EQ(s.log->calls, (std::vector<std::string>{"clicked", "second", "listener"}));

    // A tap on its centre does the same.
    s.log->calls.clear();
    // Tap() takes screen pixels, hence ScreenRect() and not the rect in canvas units.
    const glm::vec2 centre =
        s.button->gameObject().GetComponent<RectTransform>()->ScreenRect().center();
    EXPECT_TRUE(s.ui.Tap(centre).pressed);
    EXPECT_EQ(s.log->calls, (std::vector<std::string>{"clicked", "second", "listener"}));
}

// Each case breaks the play screen in one way; the press must be refused with a
// reason that says so, and Click() (what a tap on the button itself does) must
// agree on whatever is the button's own business.
struct Refusal {
    const char* what;
    // Gets a freshly built screen, so cases cannot affect each other.
    std::function<void(PlayScreen&)> breakIt;
    // A part of the expected reason, not the whole text.
    const char* reason;
    // What Click() should return. It heeds whether the button is active, enabled and interactable,
    // and its canvas groups' input flags, but not whether it is transparent, without size, off the
    // screen, covered or on a disabled canvas.
    bool clickStillWorks;
};

TEST(UiPress, RefusesAButtonThatCannotBeSeenOrTapped) {
    const std::vector<Refusal> cases = {
        {"object inactive", [](PlayScreen& s) { s.button->gameObject().SetActive(false); },
         "'PlayButton' is hidden", false},
        {"parent inactive", [](PlayScreen& s) { s.panel->SetActive(false); },
         "'PlayButton' is hidden", false},
        {"component disabled", [](PlayScreen& s) { s.button->SetEnabled(false); },
         "'PlayButton' is disabled", false},
        {"not interactable", [](PlayScreen& s) { s.button->interactable = false; },
         "is not interactable", false},
        {"group not interactable",
         [](PlayScreen& s) { s.panel->AddComponent<CanvasGroup>()->interactable = false; },
         "canvas group of 'Panel', which is not interactable", false},
        {"group lets taps through",
         [](PlayScreen& s) { s.canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "canvas group of 'Canvas', which lets taps through", false},
        {"group faded out",
         [](PlayScreen& s) { s.panel->AddComponent<CanvasGroup>()->alpha = 0.0f; },
         "fully transparent", true},
        {"scaled to nothing",
         [](PlayScreen& s) {
             s.panel->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
         },
         "no size on the screen", true},
        {"moved off the screen",
         [](PlayScreen& s) {
             // The button is 300 wide around the canvas's centre at 540, so this moves it to
             // between -1610 and -1310, left of the screen.
             s.button->gameObject().GetComponent<RectTransform>()->anchoredPosition = {-2000.0f,
                                                                                       0.0f};
         },
         "off the screen", true},
        {"covered by an input blocker",
         [](PlayScreen& s) {
             // Made after the panel and so drawn over it. A clear colour still catches taps,
             // unlike a canvas group with alpha 0, which makes its content count as unseen.
             GameObject* blocker = MakePanel(s.canvas, "InputBlocker");
             blocker->AddComponent<UiImage>()->color = Color::Clear();
         },
         "'PlayButton' is covered by 'InputBlocker'", true},
        {"taken off its canvas",
         [](PlayScreen& s) { s.canvas->GetComponent<UiCanvas>()->SetEnabled(false); },
         "not on a live UI canvas", true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        PlayScreen s;
        c.breakIt(s);
        const PressResult r = s.ui.Press("PlayButton");
        EXPECT_FALSE(r.pressed);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        // Asking for the reason without pressing must give the same text, so the two cannot drift
        // apart.
        EXPECT_EQ(s.ui.WhyNotPressable(*s.button), r.reason);
        // Must come before Click() below, which runs the wired call in the cases where it still
        // works.
        EXPECT_TRUE(s.log->calls.empty());
        EXPECT_TRUE(s.ui.PressableButtons().empty());
        EXPECT_EQ(s.button->Click(), c.clickStillWorks);
    }
}

TEST(UiPress, CanvasGroupsNestUnlessOneIgnoresItsParents) {
    PlayScreen s;
    // The outer flag blocks the button although the inner group is interactable itself: a group
    // can take input away but not give it back.
    s.canvas->AddComponent<CanvasGroup>()->interactable = false;
    auto* inner = s.panel->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    EXPECT_FALSE(s.ui.Press("PlayButton").pressed);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveOf(s.button->gameObject()).alpha, 0.5f);

    // A group that ignores its parents escapes their interactable flag and their alpha.
    s.canvas->GetComponent<CanvasGroup>()->alpha = 0.0f;
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveOf(s.button->gameObject()).alpha, 0.5f);
    EXPECT_TRUE(s.ui.Press("PlayButton").pressed);
    // A disabled group counts for nothing.
    inner->ignoreParentGroups = false;
    // The group still has alpha 0 and interactable off, so the press that follows works only if
    // both are disregarded.
    s.canvas->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(s.ui.Press("PlayButton").pressed);
    // One entry for each of the two accepted presses; the refused one at the start ran nothing.
    EXPECT_EQ(s.log->calls.size(), 2u);
}

TEST(UiPress, FindsButtonsByNameOrPathAndPressesTheOneThatCanBe) {
    World world;
    UiService& ui = world.Get<UiService>();
    GameObject* canvas = MakeCanvas(world);
    auto* log = canvas->AddComponent<CallLog>();
    // Both panels fill the canvas and both buttons get the default place and size, so the two
    // buttons lie exactly on top of each other. The panels have no graphic and cover nothing
    // themselves.
    GameObject* win = MakePanel(canvas, "WinScreen");
    GameObject* fail = MakePanel(canvas, "FailScreen");
    MakeButton(win, "Continue")->onClick.AddCall(LogCall(log, "win"));
    MakeButton(fail, "Continue")->onClick.AddCall(LogCall(log, "fail"));

    // Both shown: the topmost (the fail screen, drawn later) takes the press.
    EXPECT_TRUE(ui.Press("Continue").pressed);
    const PressResult covered = ui.Press("WinScreen/Continue");
    EXPECT_NE(covered.reason.find("covered"), std::string::npos)
        << "the path picks the win screen's, under the other";
    EXPECT_EQ(log->calls, (std::vector<std::string>{"fail"}));
    log->calls.clear();

    fail->SetActive(false);
    // The same name now reaches the win screen's button, as the other match is hidden.
    EXPECT_TRUE(ui.Press("Continue").pressed);
    // A path may begin at any ancestor: this one starts at the canvas, the earlier one at the
    // panel.
    EXPECT_TRUE(ui.Press("Canvas/WinScreen/Continue").pressed);
    // Only the hidden button matches this path, so the press is refused rather than passed on to
    // the other "Continue".
    const PressResult hidden = ui.Press("FailScreen/Continue");
    EXPECT_NE(hidden.reason.find("hidden"), std::string::npos) << hidden.reason;
    EXPECT_FALSE(ui.Press("reenScreen/Continue").pressed) << "a path matches whole names only";
    EXPECT_EQ(ui.Press("Quit").reason, "no button named 'Quit'");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"win", "win"}));
}

TEST(UiHitTest, ReachesTheTopmostTapTargetAndItsButtonOnAScaledScreen) {
    World world;
    UiService& ui = world.Get<UiService>();
    ui.SetScreenSize(540, 960);  // half the reference size: half a pixel per canvas unit
    GameObject* canvas = MakeCanvas(world);
    UiButton* button = MakeButton(canvas, "Shop", {0.0f, 0.0f}, {400.0f, 200.0f});
    // Covers screen pixels (220, 455) to (320, 505). The first point tested, (360, 520), is
    // therefore on the button but beside the label, while (270, 480) is on both.
    GameObject* label = MakeElement(&button->gameObject(), "Label", {0.0f, 0.0f}, {200.0f, 100.0f});
    label->AddComponent<UiText>()->raycastTarget = true;
    GameObject* art = MakeElement(canvas, "Art", {0.0f, -300.0f}, {400.0f, 200.0f});
    // Centred 300 units below the middle, at canvas y 660, which is pixel 330. The point (270,
    // 330) tested below is its exact centre.
    art->AddComponent<UiImage>()->raycastTarget = false;

    // The button covers screen pixels (170, 430) to (370, 530).
    UiHit hit = ui.HitTest({360.0f, 520.0f});
    EXPECT_EQ(hit.object, &button->gameObject());
    EXPECT_EQ(hit.button, button);
    hit = ui.HitTest({270.0f, 480.0f});
    EXPECT_EQ(hit.object, label)
        << "the text inside is drawn on top and hands the tap to its button";
    EXPECT_EQ(hit.button, button);
    EXPECT_FALSE(ui.HitTest({375.0f, 480.0f})) << "outside the button";
    EXPECT_FALSE(ui.HitTest({270.0f, 330.0f})) << "an image that is no raycast target";

    // A canvas sorted above with a clear full-screen image takes every tap.
    GameObject* overlay = MakeCanvas(world, "Overlay", 5);
    MakePanel(overlay, "Blocker")->AddComponent<UiImage>()->color = Color::Clear();
    hit = ui.HitTest({270.0f, 480.0f});
    EXPECT_EQ(hit.object->name(), "Blocker");
    // The blocker belongs to no button, so the tap ends there and does not fall through to the
    // shop button underneath.
    EXPECT_EQ(hit.button, nullptr);
    EXPECT_FALSE(ui.Tap({270.0f, 480.0f}).pressed);
    // The new order counts from the next hit test on: sorted below the first canvas, the blocker
    // no longer gets in the way.
    overlay->GetComponent<UiCanvas>()->sortingOrder = -1;
    EXPECT_EQ(ui.HitTest({270.0f, 480.0f}).button, button);
}

}  // namespace
}  // namespace duel
