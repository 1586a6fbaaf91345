// The shipped selection screen in the running game: it opens 0.75 s of real time after
// "PickPowerUp" with three different powerups, least valuable first and the last marked
// for a video; a free choice, or the marked one once its video has run to its end, is the
// player's powerup and shows on the poster; a video closed early gives nothing and
// hands the choices back.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/data/PowerupAsset.h"
#include "game/powerups/PowerUpSelect.h"
#include "game/session/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/TesselKitSimulation.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace duel::test {
namespace {

// Each ChoiceCase row opens a whole GameSession on its own save directory, sends one event to
// bring the popup up, checks what it offers and then presses one choice. The test moves time only
// through Frame, so its waits are counted in fixed steps of kFrame. Open has to run first, since
// world(), Popup and Player all reach through the session it creates. The expected grant depends
// on the pressed choice together with the RewardedPolicy the session was opened with.
constexpr float kFrame = 1.0f / 60.0f;

struct ChoiceCase {
    const char* name;
    const char* pressed;  // the choice pressed
    RewardedPolicy policy;
    // Indexes the powerups read from the popup before the press, so in a granting row it equals
    // the number in the pressed path; -1 sends the test down its early return.
    int granted;  // the slot whose powerup the player gets; -1: none
};

class PowerUpSelectScreen : public ::testing::TestWithParam<ChoiceCase> {
  protected:
    // The switches are reset by a static call, not through the session, so this is done after each
    // case to keep one case's switches from reaching the next.
    void TearDown() override {
        session_.reset();
        ABTestManager::ResetSwitches();
    }
    void Open(RewardedPolicy policy) {
        {
            // The inner scope ends this store before the session opens on the same directory, and
            // Flush writes the level out first.
            PrefsStore saved(saves_.path());
            saved.SetInt("CurrentLevel", 3);
            saved.Flush();
        }
        SessionOptions options;
        options.assetsDir = ShippedAssets();
        options.saveDir = saves_.path();
        options.rewardedPolicy = policy;
        LoadReport report;
        session_ = GameSession::Open(options, report);
        ASSERT_TRUE(session_) << report.Summary(options.assetsDir.string());
        // Nothing is ever written to this script, so no touch disturbs the popup; the choices are
        // pressed through UiService instead.
        world().Get<Input>().SetSource(std::make_shared<ScriptedInput>());
        world().scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        // Subscribed before the first frame is stepped, so a GameLoaded sent during the load is
        // counted.
        loaded_ = world().Get<EventBus>().Subscribe([this](const EventMessage& m) {
            if (m.name == "GameLoaded") ++loads_;
        });
        ASSERT_TRUE(RunUntil([&] { return loads_ > 0; }, 600));
    }
    World& world() { return session_->world(); }
    void Frame() {
        world().Get<Input>().BeginFrame();
        world().Step(kFrame);
    }
    // The condition is tested before each frame and once more after the last: with 60 frames it is
    // looked at up to 61 times, and one that already holds steps no frame.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    PopupView* Popup() { return world().Get<UiService>().FindPopup("PowerupSelectPopup"); }
    ShooterController* Player() {
        return world().FindWithTag("Player")->GetComponent<ShooterController>();
    }
    // A missing caption or text component gives an empty string, so the comparison with the
    // powerup's name fails where a null pointer would crash.
    std::string Caption() {
        Transform* caption = Popup()->transform().Find("Poster/Caption");
        UiText* text = caption ? caption->gameObject().GetComponent<UiText>() : nullptr;
        return text ? text->DisplayText() : std::string();
    }

    // Declared before the session and so destroyed after it: the directory outlives the game that
    // saves into it.
    TempDir saves_;
    std::unique_ptr<GameSession> session_;
    Connection loaded_;
    int loads_ = 0;
};

TEST_P(PowerUpSelectScreen, OpensAfterPickPowerUpAndGivesWhatIsChosen) {
    const ChoiceCase& c = GetParam();
    Open(c.policy);
    ASSERT_NE(Popup(), nullptr);
    const double sent = world().time().unscaledTimeAsDouble();
    world().Get<EventBus>().Send("PickPowerUp");
    ASSERT_TRUE(RunUntil([&] { return Popup()->isShown(); }, 120));
    // The small slack absorbs rounding in the summed frame times. 0.75 s is 45 frames, and the
    // upper bound of 2.5 frames more lets the popup appear at frame 47 (0.783 s) but not at frame
    // 48 (0.8 s).
    EXPECT_GE(world().time().unscaledTimeAsDouble() - sent, 0.75 - 1e-6);
    EXPECT_LT(world().time().unscaledTimeAsDouble() - sent, 0.75 + 2.5 * kFrame);

    auto* select = Popup()->gameObject().GetComponent<PowerUpSelect>();
    ASSERT_NE(select, nullptr);
    const auto shown = select->displayedPowerUps();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::set<const PowerupAsset*>(shown.begin(), shown.end()).size(), 3u);
    EXPECT_LE(shown[0]->RelativeValue(), shown[1]->RelativeValue());
    EXPECT_LE(shown[1]->RelativeValue(), shown[2]->RelativeValue());
    for (int i = 0; i < 3; ++i) {
        Transform* marker =
            Popup()->transform().Find("Choices/Choice" + std::to_string(i) + "/VideoMarker");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->gameObject().activeInHierarchy(), i == 2) << "the marker on choice " << i;
    }
    EXPECT_EQ(Player()->CurrentPowerup(), nullptr);
    // The marked choice is a video offer presented, reported as such.
    int offers = 0;
    // The name is compared first, so rv_type is looked up only in rv_trigger records.
    for (const AnalyticsRecord& r : session_->sdk().analytics()) {
        offers += r.name == "rv_trigger" &&
                  r.properties.at("rv_type") == AnalyticsValue(std::string("PowerupSelectPopup"));
    }
    EXPECT_EQ(offers, 1);

    UiService& ui = world().Get<UiService>();
    // Retried once a frame until a press is accepted, and the wait stops at that one, so the
    // choice is taken once. The press in the message runs only on failure, to get the reason.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Press(c.pressed)); }, 60))
        << ui.Press(c.pressed).reason;
    // Past the simulated video's length, whichever way it ends.
    RunUntil([&] { return Player()->CurrentPowerup() != nullptr; }, 60 * 8);
    // For this row the wait above ran its full 480 frames, 8 s, without a powerup, so the checks
    // come after the video has had its time.
    if (c.granted < 0) {
        EXPECT_EQ(Player()->CurrentPowerup(), nullptr);
        EXPECT_TRUE(Popup()->isShown());
        // Pressing a free choice proves the choices work again; its powerup is expected at once,
        // with no frame stepped between.
        EXPECT_TRUE(ui.Press("Choices/Choice0")) << "the choices are not handed back";
        EXPECT_EQ(Player()->CurrentPowerup(), shown[0]);
        return;
    }
    const PowerupAsset* granted = shown[static_cast<std::size_t>(c.granted)];
    EXPECT_EQ(Player()->CurrentPowerup(), granted);
    EXPECT_EQ(Caption(), granted->PowerupName(ui.localization()));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Press("CollectButton")); }, 60));
    EXPECT_TRUE(RunUntil([&] { return !Popup()->isShown(); }, 60));
    // Closing the popup must leave the powerup with the player.
    EXPECT_EQ(Player()->CurrentPowerup(), granted);
}

// TheSecond pairs a free choice with DismissEarly: if that choice wrongly went through a video, it
// would grant nothing and the row would fail.
INSTANTIATE_TEST_SUITE_P(
    Choices, PowerUpSelectScreen,
    ::testing::Values(
        ChoiceCase{"TheFirst", "Choices/Choice0", RewardedPolicy::WatchToEnd, 0},
        ChoiceCase{"TheSecond", "Choices/Choice1", RewardedPolicy::DismissEarly, 1},
        ChoiceCase{"TheVideoWatched", "Choices/Choice2", RewardedPolicy::WatchToEnd, 2},
        ChoiceCase{"TheVideoClosedEarly", "Choices/Choice2", RewardedPolicy::DismissEarly, -1}),
    [](const auto& choice) { return std::string(choice.param.name); });

}  // namespace
}  // namespace duel::test
