/*
 * Feeds hand-written pointer events to a UiTapRouter over a two-button menu and compares the
 * clicks that reach the buttons' listeners with the expected list. The table test gives every case
 * its own Menu and router and passes the events in one Route call. The second test keeps one pair
 * over several calls, because there a press has to be remembered from one call to the next while
 * the button changes in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/UiTapRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiService.h"

namespace duel {
namespace {

using Kind = PointerEvent::Kind;

// Two buttons on a 1080 x 1920 canvas (one canvas unit per pixel), and a record
// of their clicks.
struct Menu {
    // Declared first because ui is initialised from it; members are destroyed in reverse order, so
    // connections go before clicks and the world.
    World world;
    UiService& ui = world.Get<UiService>();
    std::vector<std::string> clicks;
    std::vector<Connection> connections;
    UiButton* play = nullptr;
    UiButton* shop = nullptr;
    // The canvas centre is (540, 960) and y runs up, so an offset of +300 gives 1260 and -300
    // gives 660. At 400 x 200, Play covers x 340 to 740 and y 1160 to 1360.
    static constexpr glm::vec2 kPlay{540.0f, 1260.0f};
    static constexpr glm::vec2 kShop{540.0f, 660.0f};
    static constexpr glm::vec2 kNowhere{100.0f, 100.0f};

    Menu() {
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<UiCanvas>();
        play = Button(canvas, "Play", {0.0f, 300.0f});
        shop = Button(canvas, "Shop", {0.0f, -300.0f});
    }
    UiButton* Button(GameObject* canvas, const char* name, glm::vec2 position) {
        GameObject* go = world.CreateGameObject(name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = {400.0f, 200.0f};
        go->AddComponent<UiImage>();
        auto* button = go->AddComponent<UiButton>();
        // The listener captures this and the name pointer, so a Menu must stay where it was built
        // and the names must outlive it, as string literals do.
        connections.push_back(
            button->onClick.AddListener([this, name] { clicks.emplace_back(name); }));
        return button;
    }
};

struct TapCase {
    const char* name;
    std::vector<PointerEvent> events;
    std::vector<std::string> clicks;
};

TEST(UiTapRouter, ATapIsAPressAndAReleaseOverTheSameButton) {
    const TapCase cases[] = {
        {"press and release on a button",
         {{Kind::Down, Menu::kPlay}, {Kind::Up, Menu::kPlay}},
         {"Play"}},
        {"moving within the button still taps",
         {{Kind::Down, Menu::kPlay},
          {Kind::Move, Menu::kPlay + glm::vec2(150.0f, 0.0f)},
          {Kind::Up, Menu::kPlay + glm::vec2(150.0f, 50.0f)}},
         {"Play"}},
        {"sliding off cancels", {{Kind::Down, Menu::kPlay}, {Kind::Up, Menu::kNowhere}}, {}},
        {"released on another button", {{Kind::Down, Menu::kPlay}, {Kind::Up, Menu::kShop}}, {}},
        {"pressed beside any button", {{Kind::Down, Menu::kNowhere}, {Kind::Up, Menu::kShop}}, {}},
        {"a release alone", {{Kind::Up, Menu::kShop}}, {}},
        {"two taps in one poll",
         {{Kind::Down, Menu::kShop},
          {Kind::Up, Menu::kShop},
          {Kind::Down, Menu::kPlay},
          {Kind::Up, Menu::kPlay}},
         {"Shop", "Play"}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu;
        UiTapRouter router;
        const int taps = router.Route(menu.ui, c.events);
        EXPECT_EQ(menu.clicks, c.clicks);
        // Every click in the table comes from one tap, so the count equals the list's length; a
        // press and release that do not pair up add to neither.
        EXPECT_EQ(taps, static_cast<int>(c.clicks.size()));
    }
}

TEST(UiTapRouter, PressesSpanningPollsAndButtonsThatChangeMeanwhile) {
    Menu menu;
    UiTapRouter router;
    const std::vector<PointerEvent> down{{Kind::Down, Menu::kPlay}};
    const std::vector<PointerEvent> up{{Kind::Up, Menu::kPlay}};

    router.Route(menu.ui, down);
    EXPECT_TRUE(router.pressOnUi());
    router.Route(menu.ui, up);
    EXPECT_EQ(menu.clicks, std::vector<std::string>{"Play"});
    EXPECT_TRUE(router.lastTap().pressed);

    // Made unpressable between press and release: the tap goes to the model, which refuses it.
    router.Route(menu.ui, down);
    menu.play->interactable = false;
    router.Route(menu.ui, up);
    // Still the one click from the first round; lastTap now describes the refused tap.
    EXPECT_EQ(menu.clicks.size(), 1u);
    EXPECT_FALSE(router.lastTap().pressed);

    // Destroyed between press and release: nothing is tapped.
    menu.play->interactable = true;
    router.Route(menu.ui, down);
    // Ends the button's life, so menu.play must not be used from here on; the release below lands
    // where the button was.
    menu.world.DestroyImmediate(&menu.play->gameObject());
    EXPECT_EQ(router.Route(menu.ui, up), 0);
    EXPECT_EQ(menu.clicks.size(), 1u);

    // A press on nothing is not on the UI.
    router.Route(menu.ui, std::vector<PointerEvent>{{Kind::Down, Menu::kNowhere}});
    EXPECT_FALSE(router.pressOnUi());
}

}  // namespace
}  // namespace duel
