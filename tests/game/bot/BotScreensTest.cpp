// How the bot deals with screens: it waits a moment, buys upgrades first, takes or
// declines offers as its settings say, presses on, and looks longer at controls it
// does not know; no touch reaches the fight while a control is up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bot/Bot.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"

namespace duel::bot {
namespace {

// Sets up a canvas with live buttons and nothing else, so that whatever the bot does shows as a
// click. A test adds screens, adjusts settings_, builds its Bot and drives it through Run(), which
// lets the bot act and then steps the world. Each button's listener writes its path and the
// current frame_ into clicks_, and the tests read order and timing from there. The frame_ counter
// runs on across Run() calls, so a test measures a delay from the value it noted when the screen
// appeared.
class BotScreens : public ::testing::Test {
  protected:
    BotScreens() {
        canvas_ = world_.CreateGameObject("UI");
        canvas_->AddComponent<UiCanvas>();
        canvas_->AddComponent<RectTransform>();
        // Equal ends leave no spread in the reaction time, so the tests can count frames exactly.
        settings_.reactionFramesMin = 10;
        settings_.reactionFramesMax = 10;
        settings_.unknownControlFrames = 60;
    }
    // A screen object under the canvas holding a button, both filling their parent's middle.
    GameObject* AddScreen(const std::string& name) {
        GameObject* screen = world_.CreateGameObject(name, &canvas_->transform());
        auto* rect = screen->AddComponent<RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        return screen;
    }
    // Buttons sit one below the other so that none covers another.
    UiButton* AddButton(GameObject* screen, const std::string& name) {
        GameObject* object = world_.CreateGameObject(name, &screen->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = {400.0f, 120.0f};
        // The first button sits at 600, the next at 400, then 200. At 120 high, that leaves a gap
        // of 80 between neighbours.
        rect->anchoredPosition = {0.0f, 600.0f - 200.0f * static_cast<float>(buttons_++)};
        auto* button = object->AddComponent<UiButton>();
        const std::string path = screen->name() + "/" + name;
        // The path is captured by value because the listener outlives this call. The frame it
        // records is the running one, since Run() raises frame_ only after the world has stepped.
        listeners_.push_back(button->onClick.AddListener([this, path] {
            clicks_.push_back({path, frame_});
        }));
        return button;
    }
    void Run(Bot& bot, int frames) {
        for (int i = 0; i < frames; ++i, ++frame_) {
            bot.Act();
            EXPECT_TRUE(input_.finished()) << "a touch while a control was up, frame " << frame_;
            world_.Step(1.0f / 60.0f);
        }
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& c : clicks_) out.push_back(c.path);
        return out;
    }

    struct Click {
        std::string path;
        int frame;
    };
    World world_;
    GameObject* canvas_ = nullptr;
    ScriptedInput input_;
    BotSettings settings_;
    std::vector<Click> clicks_;
    // Declared after world_ and clicks_, so the connections are destroyed first, while what their
    // listeners refer to still exists.
    std::vector<Connection> listeners_;
    // Buttons placed so far, which sets the height of the next one; a test that replaces its
    // screen puts it back to 0.
    int buttons_ = 0;
    int frame_ = 0;
};

TEST_F(BotScreens, ARefusedReviveIsDeclinedAndATakenOneIsPressedAfterTheReaction) {
    // The two ends of the range take chance out of the choice: 0 must decline and 1 must accept.
    for (float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        clicks_.clear();
        GameObject* offer = AddScreen("ReviveOffer");
        AddButton(offer, "ReviveButton");
        AddButton(offer, "NoThanksButton");
        settings_.reviveChance = chance;
        Bot bot(world_, input_, settings_);
        const int shownAt = frame_;
        Run(bot, 9);
        EXPECT_TRUE(clicks_.empty()) << "pressed before the reaction time";
        // The first nine frames had offsets 0 to 8 from shownAt, so the press has to fall at
        // offset 9 or 10.
        Run(bot, 2);
        ASSERT_EQ(clicks_.size(), 1u);
        EXPECT_EQ(clicks_[0].path,
                  chance > 0.5f ? "ReviveOffer/ReviveButton" : "ReviveOffer/NoThanksButton");
        EXPECT_GE(clicks_[0].frame - shownAt, 9);
        EXPECT_EQ(bot.revivesTaken(), chance > 0.5f ? 1 : 0);
        // Removed at once, so that the next pass's bot meets only its own offer, with the buttons
        // back at their first heights.
        world_.DestroyImmediate(offer);
        buttons_ = 0;
    }
}

TEST_F(BotScreens, UpgradesComeFirstThenTheClaimAndADeclinedVideoOfferIsLeftAlone) {
    GameObject* screen = AddScreen("LevelEndScreen");
    AddButton(screen, "HealthUpgradeButton");
    AddButton(screen, "PowerUpgradeButton");
    AddButton(screen, "MultiplyButton");
    UiButton* claim = AddButton(screen, "ClaimButton");
    // Hiding the screen ends the scene; with the button left up, the bot could press it again in
    // the remaining frames.
    listeners_.push_back(claim->onClick.AddListener([screen] { screen->SetActive(false); }));
    settings_.upgradePressesPerScreen = 6;
    settings_.videoOfferChance = 0.0f;
    Bot bot(world_, input_, settings_);
    Run(bot, 200);
    const std::vector<std::string> paths = Paths();
    // Six upgrade presses and one claim. MultiplyButton stays on the screen throughout, so a press
    // on it would make an eighth entry or displace one of these.
    ASSERT_EQ(paths.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(paths[i] == "LevelEndScreen/HealthUpgradeButton" ||
                    paths[i] == "LevelEndScreen/PowerUpgradeButton")
            << paths[i];
    }
    EXPECT_EQ(paths[6], "LevelEndScreen/ClaimButton");
    EXPECT_EQ(bot.upgradePresses(), 6);
    EXPECT_EQ(bot.offersTaken(), 0);
}

TEST_F(BotScreens, ATakenVideoOfferIsPressedOnceBeforeTheClaim) {
    GameObject* screen = AddScreen("LevelEndScreen");
    AddButton(screen, "MultiplyButton");
    UiButton* claim = AddButton(screen, "ClaimButton");
    listeners_.push_back(claim->onClick.AddListener([screen] { screen->SetActive(false); }));
    // The offer is sure to be taken. Its button does not go away when pressed, so the expected
    // list also shows that the bot does not press it twice.
    settings_.videoOfferChance = 1.0f;
    Bot bot(world_, input_, settings_);
    Run(bot, 120);
    const std::vector<std::string> expected{"LevelEndScreen/MultiplyButton",
                                            "LevelEndScreen/ClaimButton"};
    EXPECT_EQ(Paths(), expected);
    EXPECT_EQ(bot.offersTaken(), 1);
}

TEST_F(BotScreens, AControlItDoesNotKnowIsPressedOnlyAfterALongLook) {
    GameObject* popup = AddScreen("PowerupSelectPopup");
    UiButton* pick = AddButton(popup, "FireShot");
    listeners_.push_back(pick->onClick.AddListener([popup] { popup->SetActive(false); }));
    Bot bot(world_, input_, settings_);
    // One frame short of the 60 set for unknown controls, and far past the 10 of the ordinary
    // reaction; the five frames after it carry the count to 64.
    Run(bot, 59);
    EXPECT_TRUE(clicks_.empty());
    Run(bot, 5);
    const std::vector<std::string> expected{"PowerupSelectPopup/FireShot"};
    EXPECT_EQ(Paths(), expected);
}

}  // namespace
}  // namespace duel::bot
