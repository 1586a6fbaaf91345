/*
 * Checks a popup's life through PopupView and UiService: lookup by name, showing and hiding with
 * or without fades, and which button presses get through in each state. Each test builds a
 * PopupScreen, whose popup starts hidden and whose onShown and onHidden events append to one log.
 * Tests with fades step frames and compare alpha, visibility and the log. The log shows that a
 * notification comes once, at the end of a fade, and not at all for a fade that was turned around.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::CallLog;
using test::LogCall;
using test::MakeButton;
using test::MakeCanvas;
using test::MakePanel;

constexpr float kFrame = 1.0f / 60.0f;

// A canvas with one popup (inactive, so hidden) holding a button.
struct PopupScreen {
    World world;
    // Members initialise in declaration order and each of these uses earlier ones, so world has to
    // stay first, canvas before log and object, and object before popup and button.
    UiService& ui = world.Get<UiService>();
    GameObject* canvas = MakeCanvas(world);
    CallLog* log = canvas->AddComponent<CallLog>();
    GameObject* object = MakePanel(canvas, "EncounterStartPopup");
    PopupView* popup = object->AddComponent<PopupView>();
    UiButton* button = MakeButton(object, "Fight");

    PopupScreen() {
        // Deactivated only after its components and button are in place. The log sits on the
        // canvas, which stays active while the popup goes on and off.
        object->SetActive(false);
        popup->onShown.AddCall(LogCall(log, "shown"));
        popup->onHidden.AddCall(LogCall(log, "hidden"));
    }
    // Needs a CanvasGroup on the popup's object; PopupScreen does not add one by itself.
    float alpha() const { return object->GetComponent<CanvasGroup>()->alpha; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

TEST(UiPopup, IsFoundByNameShownOrHidden) {
    PopupScreen s;
    GameObject* other = MakePanel(s.canvas, "SomeObject");
    auto* wheel = other->AddComponent<PopupView>();
    // A popupName of its own replaces the object's name: the lookup for "SomeObject" below finds
    // nothing.
    wheel->popupName = "PowerupSpinWheelPopup";
    other->SetActive(false);

    EXPECT_EQ(s.ui.FindPopup("EncounterStartPopup"), s.popup)
        << "named after its object, though hidden";
    EXPECT_EQ(s.ui.FindPopup("PowerupSpinWheelPopup"), wheel);
    EXPECT_EQ(s.ui.FindPopup("SomeObject"), nullptr);
    // Has to exist before the failing ShowPopup() so that the warning is caught.
    LogCapture capture;
    EXPECT_FALSE(s.ui.ShowPopup("PowerupSelectPopup"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No popup named 'PowerupSelectPopup'"));
    EXPECT_TRUE(s.ui.ShowPopup("PowerupSpinWheelPopup"));
    EXPECT_TRUE(other->activeSelf());
}

TEST(UiPopup, ShowsAndHidesOnceWithNotificationsWithoutFades) {
    PopupScreen s;
    EXPECT_FALSE(s.popup->isShown());
    EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::Hidden);
    EXPECT_FALSE(s.ui.Press("Fight").pressed);

    s.popup->Show();
    // A second Show() or Hide() in the same state changes nothing and notifies nobody; the log at
    // the end holds one entry of each.
    s.popup->Show();
    EXPECT_TRUE(s.popup->isShown());
    EXPECT_TRUE(s.object->activeSelf());
    EXPECT_EQ(s.ui.ShownPopups(), std::vector<PopupView*>{s.popup});
    EXPECT_TRUE(s.ui.Press("Fight").pressed);

    s.popup->Hide();
    s.popup->Hide();
    EXPECT_FALSE(s.object->activeSelf());
    EXPECT_TRUE(s.ui.ShownPopups().empty());
    EXPECT_EQ(s.log->calls, (std::vector<std::string>{"shown", "hidden"}));
}

TEST(UiPopup, FadesRunInGameTimeOrRealTime) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        PopupScreen s;
        s.world.time().SetTimeScale(0.5f);
        s.popup->fadeIn = s.popup->fadeOut = true;
        s.popup->fadeInDuration = s.popup->fadeOutDuration = 0.5f;
        s.popup->realTime = realTime;
        // At half speed, game time takes 60 frames to the half second, real time 30.
        const int frames = realTime ? 30 : 60;

        s.popup->Show();
        EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::FadingIn);
        EXPECT_EQ(s.alpha(), 0.0f);
        EXPECT_FALSE(s.ui.Press("Fight").pressed) << "nothing to see yet";
        s.Frames(frames / 2);
        EXPECT_NEAR(s.alpha(), 0.5f, 0.02f);
        EXPECT_TRUE(s.ui.Press("Fight").pressed) << "a popup fading in can be tapped";
        // Half the frames plus half less two stops two frames short of the full fade. The three
        // after that go one past it, so rounding in the summed steps cannot decide the result.
        s.Frames(frames / 2 - 2);
        EXPECT_TRUE(s.log->calls.empty()) << "not fully shown yet";
        EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::FadingIn);
        s.Frames(3);
        EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::Shown);
        EXPECT_EQ(s.alpha(), 1.0f);
        EXPECT_EQ(s.log->calls, std::vector<std::string>{"shown"});

        s.popup->Hide();
        // While fading out, the object must stay active or there would be nothing to draw. Its
        // button already refuses presses, though the same alpha of 0.5 let them through on the way
        // in.
        s.Frames(frames / 2);
        EXPECT_TRUE(s.object->activeSelf());
        EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::FadingOut);
        EXPECT_NEAR(s.alpha(), 0.5f, 0.02f);
        const PressResult closing = s.ui.Press("Fight");
        EXPECT_NE(closing.reason.find("not interactable"), std::string::npos) << closing.reason;
        // One frame more than the fade needs, again to leave room for rounding.
        s.Frames(frames / 2 + 1);
        EXPECT_FALSE(s.object->activeSelf());
        EXPECT_EQ(s.log->calls, (std::vector<std::string>{"shown", "hidden"}));
    }
}

TEST(UiPopup, TurningAFadeAroundStartsFromWhereItGotAndDropsItsNotification) {
    PopupScreen s;
    s.popup->fadeIn = s.popup->fadeOut = true;
    s.popup->fadeInDuration = 0.5f;
    s.popup->fadeOutDuration = 1.0f;

    s.popup->Show();
    s.Frames(15);  // a quarter of a second: halfway in
    const float halfway = s.alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    s.popup->Hide();
    // isShown() turns false as soon as Hide() is called, long before the fade out is over.
    EXPECT_FALSE(s.popup->isShown());
    s.Frames(1);
    EXPECT_LT(s.alpha(), halfway);
    // A 1 s fade out loses about 0.017 of alpha per frame, within the 0.05 allowed. One that began
    // again from 1 would land near 0.98 and fail the check above.
    EXPECT_GT(s.alpha(), halfway - 0.05f) << "the fade out starts from the alpha reached";
    const float turned = s.alpha();
    s.popup->Show();
    s.Frames(1);
    EXPECT_GT(s.alpha(), turned) << "the fade in goes on from there too";
    // 40 frames outlast even a whole 0.5 s fade in, which takes 30, so the popup is fully shown
    // wherever it resumed.
    s.Frames(40);
    EXPECT_EQ(s.popup->visibility(), PopupView::Visibility::Shown);
    // Another second, the full length of the fade out: if the dropped fade were still running,
    // "hidden" would be in the log by now. The single "shown" also means the first, interrupted
    // fade in did not notify.
    s.Frames(60);
    EXPECT_EQ(s.log->calls, std::vector<std::string>{"shown"})
        << "the abandoned fade never notifies";
}

}  // namespace
}  // namespace duel
