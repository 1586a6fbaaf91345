/*
 * Drives ViewBinding components with events sent on the EventBus and checks whether the bound
 * object is active or the popup shown. Without a delay a Send takes effect before it returns, so
 * those checks step no frame, while delayed shows need Frames to move the clock. The tests build
 * their own HelpScreen and may change the binding's names, delay or conditions in place; later
 * events follow the new values.
 */
#include <gtest/gtest.h>

#include "platform/events/EventBus.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "platform/ui/ViewBinding.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::MakeCanvas;
using test::MakePanel;

constexpr float kFrame = 1.0f / 60.0f;

// The help prompt shows on "ShowHelp" and hides on "PlayGame"; the binding sits
// on the canvas, which stays active.
struct HelpScreen {
    // The members are initialized in this order, and each later one is built from those above it.
    World world;
    EventBus& bus = world.Get<EventBus>();
    GameObject* canvas = MakeCanvas(world);
    GameObject* help = MakePanel(canvas, "HelpPrompt");
    ViewBinding* binding = canvas->AddComponent<ViewBinding>();

    HelpScreen() {
        // The prompt starts hidden, so the first show is a visible change.
        help->SetActive(false);
        binding->target = help;
        binding->showOn = {"ShowHelp", "GameLoaded"};
        binding->hideOn = {"PlayGame"};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

TEST(UiViewBinding, ShowsAndHidesItsTargetOnTheNamedEvents) {
    HelpScreen s;
    s.bus.Send("ShowHelp");
    EXPECT_TRUE(s.help->activeSelf());
    s.bus.Send("LevelCompleted");
    s.bus.Send("showhelp");
    EXPECT_TRUE(s.help->activeSelf()) << "other names, in any case, do nothing";
    s.bus.Send("PlayGame");
    EXPECT_FALSE(s.help->activeSelf());
    s.bus.Send("GameLoaded");
    EXPECT_TRUE(s.help->activeSelf());

    // Disabled, it stops listening.
    const std::size_t listening = s.bus.listenerCount();
    s.binding->SetEnabled(false);
    // The binding has three event names but holds a single subscription, so the count drops by
    // one.
    EXPECT_EQ(s.bus.listenerCount(), listening - 1);
    s.bus.Send("PlayGame");
    EXPECT_TRUE(s.help->activeSelf());
    s.binding->SetEnabled(true);
    s.bus.Send("PlayGame");
    EXPECT_FALSE(s.help->activeSelf());
}

// At half speed, 0.5 s of game time takes 1 s of frames, which is 60; in real time the same delay
// takes 30.
TEST(UiViewBinding, DelaysRunInGameOrRealTimeAndTheLatestEventWins) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        HelpScreen s;
        s.world.time().SetTimeScale(0.5f);
        s.binding->showDelay = 0.5f;
        s.binding->realTime = realTime;
        const int frames = realTime ? 30 : 60;

        s.bus.Send("ShowHelp");
        // Stops two frames short of the delay; the three frames that follow end one past it, which
        // leaves room for rounding in the summed frame times.
        s.Frames(frames - 2);
        EXPECT_FALSE(s.help->activeSelf());
        s.Frames(3);
        EXPECT_TRUE(s.help->activeSelf());

        // A hide that comes while a show waits cancels it.
        s.bus.Send("PlayGame");
        EXPECT_FALSE(s.help->activeSelf());
        s.bus.Send("ShowHelp");
        s.Frames(frames / 2);
        s.bus.Send("PlayGame");
        // The show was half waited out, so a full delay more would have brought it up had the hide
        // not cancelled it.
        s.Frames(frames);
        EXPECT_FALSE(s.help->activeSelf());

        // So does disabling the binding.
        s.bus.Send("ShowHelp");
        s.binding->SetEnabled(false);
        s.Frames(frames + 5);
        EXPECT_FALSE(s.help->activeSelf());
    }
}

TEST(UiViewBinding, ShowsPopupsThroughThemByReferenceOrByName) {
    HelpScreen s;
    GameObject* winObject = MakePanel(s.canvas, "WinScreen");
    auto* win = winObject->AddComponent<PopupView>();
    win->fadeIn = true;
    win->fadeInDuration = 0.25f;
    winObject->SetActive(false);
    s.binding->target = winObject;
    s.binding->showOn = {"TransitionVictoryScreen"};
    s.bus.Send("TransitionVictoryScreen");
    EXPECT_EQ(win->visibility(), PopupView::Visibility::FadingIn) << "shown with its fade";
    // The hide names from HelpScreen still apply, now to the new target.
    s.bus.Send("PlayGame");
    EXPECT_FALSE(win->isShown());

    // This binding has no target and finds its popup by name, even though the popup is hidden. The
    // first binding does not list FinalVictoryScreen, so the show can only come from this one.
    auto* byName = s.canvas->AddComponent<ViewBinding>();
    byName->popupName = "WinScreen";
    byName->showOn = {"FinalVictoryScreen"};
    s.bus.Send("FinalVictoryScreen");
    EXPECT_TRUE(win->isShown());
}

// The level-end screen follows a plain win, but a win screen that is up keeps it
// back; the check is made when the show is due, not when the event came.
TEST(UiViewBinding, AShowIsSkippedWhileAPrecedingPopupIsUpOrItsCompanionIsNot) {
    HelpScreen s;
    GameObject* winObject = MakePanel(s.canvas, "WinScreen");
    auto* win = winObject->AddComponent<PopupView>();
    winObject->SetActive(false);
    s.binding->showOn = {"LevelCompleted"};
    s.binding->hideOn = {"LoadGame"};
    // A name that matches no popup does not hold the show back.
    s.binding->unlessShown = {"NoSuchPopup", "WinScreen"};

    s.bus.Send("LevelCompleted");
    EXPECT_TRUE(s.help->activeSelf()) << "no win screen up: shown";
    s.bus.Send("LoadGame");
    win->Show();
    s.bus.Send("LevelCompleted");
    EXPECT_FALSE(s.help->activeSelf()) << "the win screen is up";

    s.binding->showDelay = 0.5f;
    s.bus.Send("LevelCompleted");
    win->Hide();
    // 40 frames are about 0.67 s, past the 0.5 s delay.
    s.Frames(40);
    EXPECT_TRUE(s.help->activeSelf()) << "the win screen went before the show was due";

    // The other way round: a show that needs its companion popup up.
    s.bus.Send("LoadGame");
    s.binding->showDelay = 0.0f;
    // WinScreen must leave this list before it goes into the other, or the show would need it both
    // down and up.
    s.binding->unlessShown.clear();
    s.binding->onlyWhileShown = {"WinScreen"};
    s.bus.Send("LevelCompleted");
    EXPECT_FALSE(s.help->activeSelf()) << "its companion is not up";
    win->Show();
    s.bus.Send("LevelCompleted");
    EXPECT_TRUE(s.help->activeSelf());
}

}  // namespace
}  // namespace duel
