// The full-screen message: its one instance, the fly-in and fade-out timing, the
// one- and two-line layouts, a message cutting another off, and the route by which
// the walk's "SHOOT!" and "BOSS\nBATTLE!" reach it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/FullScreenMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"

namespace duel::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kScreenWidth = 1080.0f;
constexpr float kBannerScale = 0.8f;

// A message as the UI template lays it out: root (canvas group, message) ->
// TextParent -> BackgroundShadow (the banner) and Text.
struct MessageTree {
    FullScreenMessage* message = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* parent = nullptr;
    RectTransform* banner = nullptr;
    UiText* text = nullptr;
    RectTransform* textRect = nullptr;

    MessageTree(World& world, Scene& scene, const std::string& name) {
        GameObject* canvas = world.CreateGameObject(name + "Canvas", scene);
        canvas->AddComponent<UiCanvas>();
        GameObject* root = world.CreateGameObject(name, &canvas->transform());
        root->SetActive(false);  // wired before it wakes, as a loaded template is
        group = root->AddComponent<CanvasGroup>();
        GameObject* parentObject = world.CreateGameObject("TextParent", &root->transform());
        parent = parentObject->AddComponent<RectTransform>();
        parent->Stretch();
        GameObject* bannerObject =
            world.CreateGameObject("BackgroundShadow", &parentObject->transform());
        banner = bannerObject->AddComponent<RectTransform>();
        banner->anchorMin = {0.0f, 0.4f};
        banner->anchorMax = {1.0f, 0.6f};
        bannerObject->transform().SetLocalScale({kBannerScale, kBannerScale, 1.0f});
        GameObject* textObject = world.CreateGameObject("Text", &parentObject->transform());
        textRect = textObject->AddComponent<RectTransform>();
        textRect->anchorMin = {0.1f, 0.45f};
        textRect->anchorMax = {0.9f, 0.55f};
        text = textObject->AddComponent<UiText>();
        message = root->AddComponent<FullScreenMessage>();
        message->CanvasGroup = group;
        message->TextParent = parent;
        message->Text = text;
        message->BackgroundShadow = banner;
        message->MinTwoLineTextAnchor = {0.1f, 0.4f};
        message->MaxTwoLineTextAnchor = {0.9f, 0.6f};
        message->BackgroundAnchorRatio = 0.8f;
        message->MultiLineSpacing = -20.0f;
        root->SetActive(true);
    }

    bool Showing() const { return parent->gameObject().activeSelf(); }
    float BannerY() const { return banner->transform().localScale().y; }
    float TextX() const { return textRect->anchoredPosition.x; }
};

class FullScreenMessageTest : public ::testing::Test {
  protected:
    FullScreenMessageTest() {
        world.Get<UiService>().SetScreenSize(static_cast<int>(kScreenWidth), 1920);
        scene = &world.scenes().CreateScene("Main");
    }

    // Steps until `seconds` of game time have passed since `since`.
    void RunUntil(float since, float seconds) {
        while (world.time().time() - since < seconds) world.Step(kFrame);
    }
    float Now() const { return world.time().time(); }

    World world;
    Scene* scene = nullptr;
};

TEST_F(FullScreenMessageTest, TheFirstMessageIsTheInstanceAndHidesItsTextUntilShown) {
    MessageTree first(world, *scene, "First");
    MessageTree second(world, *scene, "Second");
    EXPECT_EQ(FullScreenMessage::Instance(world), first.message);
    EXPECT_FALSE(first.Showing()) << "set up on creation: the text is off";
    EXPECT_TRUE(second.Showing())
        << "a second message is not the instance and does not set itself up";
    EXPECT_FLOAT_EQ(first.message->DefaultBackgroundScale(), kBannerScale);
    EXPECT_EQ(first.message->DefaultMinTextAnchor(), glm::vec2(0.1f, 0.45f));
    EXPECT_EQ(first.message->DefaultMaxTextAnchor(), glm::vec2(0.9f, 0.55f));

    // Unknown (a fresh start), the instance is found in the scene; gone, it reads null.
    FullScreenMessage::ForgetInstance(world);
    EXPECT_EQ(FullScreenMessage::KnownInstance(world), nullptr);
    EXPECT_EQ(FullScreenMessage::Instance(world), first.message);
    world.Destroy(&first.message->gameObject());
    world.Destroy(&second.message->gameObject());
    world.Step(kFrame);
    EXPECT_EQ(FullScreenMessage::Instance(world), nullptr);
}

TEST_F(FullScreenMessageTest, AMessageFliesInFromTheLeftOvershootsSettlesAndFadesOut) {
    MessageTree tree(world, *scene, "Message");
    tree.group->alpha = 0.3f;
    tree.message->ShowText("SHOOT!");
    const float start = Now();
    EXPECT_TRUE(tree.Showing());
    EXPECT_EQ(tree.text->text, "SHOOT!");
    EXPECT_FLOAT_EQ(tree.group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(tree.TextX(), -kScreenWidth * 0.5f);
    EXPECT_EQ(tree.banner->transform().localScale(), glm::vec3(kBannerScale, 0.0f, 1.0f));

    // Before 0.1 s the text waits off-screen while the banner opens and the message fades in.
    RunUntil(start, 0.08f);
    EXPECT_FLOAT_EQ(tree.TextX(), -kScreenWidth * 0.5f);
    EXPECT_GT(tree.BannerY(), 0.0f);
    EXPECT_GT(tree.group->alpha, 0.0f);
    EXPECT_LT(tree.group->alpha, 1.0f);

    // The banner peaks at 1.05 of its scale around 0.2 s; the text peaks a tenth of
    // the screen width right of its place around 0.3 s; neither goes further.
    float bannerPeak = 0.0f, textPeak = -1e9f;
    while (Now() - start < 0.36f) {
        world.Step(kFrame);
        bannerPeak = std::max(bannerPeak, tree.BannerY());
        textPeak = std::max(textPeak, tree.TextX());
    }
    EXPECT_NEAR(bannerPeak, kBannerScale * 1.05f, 0.01f);
    EXPECT_LE(bannerPeak, kBannerScale * 1.05f + 1e-5f);
    EXPECT_NEAR(textPeak, kScreenWidth / 10.0f, 40.0f);
    EXPECT_LE(textPeak, kScreenWidth / 10.0f + 1e-3f);

    // Settled from 0.35 s to 0.9 s: in place, full banner, fully shown.
    RunUntil(start, 0.88f);
    EXPECT_FLOAT_EQ(tree.TextX(), 0.0f);
    EXPECT_FLOAT_EQ(tree.BannerY(), kBannerScale);
    EXPECT_FLOAT_EQ(tree.group->alpha, 1.0f);

    // Fading out over 0.75 s, then the text goes off.
    RunUntil(start, 1.3f);
    EXPECT_GT(tree.group->alpha, 0.0f);
    EXPECT_LT(tree.group->alpha, 1.0f);
    EXPECT_TRUE(tree.Showing());
    RunUntil(start, 1.62f);
    EXPECT_TRUE(tree.Showing());
    RunUntil(start, 1.68f);
    EXPECT_FALSE(tree.Showing());
    EXPECT_FLOAT_EQ(tree.group->alpha, 0.0f);
    EXPECT_FALSE(tree.message->Animation().IsActive());
}

TEST_F(FullScreenMessageTest, ALineBreakLaysTheMessageOutOnTwoLinesWithTheBannerAroundIt) {
    MessageTree tree(world, *scene, "Message");
    struct Case {
        const char* text;
        glm::vec2 min, max;
        float spacing;
    };
    // Two-line first, so that the one-line case shows the editor's anchors come back.
    for (const Case& c : {Case{"BOSS\nBATTLE!", {0.1f, 0.4f}, {0.9f, 0.6f}, -20.0f},
                          Case{"SHOOT!", {0.1f, 0.45f}, {0.9f, 0.55f}, 5000.0f}}) {
        SCOPED_TRACE(c.text);
        tree.message->ShowText(c.text);
        EXPECT_EQ(tree.textRect->anchorMin, c.min);
        EXPECT_EQ(tree.textRect->anchorMax, c.max);
        EXPECT_FLOAT_EQ(tree.text->lineSpacing, c.spacing);
        // The banner's anchors follow the text's vertically, widened by the ratio; x stays.
        EXPECT_FLOAT_EQ(tree.banner->anchorMin.y, c.min.y / 0.8f);
        EXPECT_FLOAT_EQ(tree.banner->anchorMax.y, c.max.y * 0.8f);
        EXPECT_FLOAT_EQ(tree.banner->anchorMin.x, 0.0f);
        EXPECT_FLOAT_EQ(tree.banner->anchorMax.x, 1.0f);
    }
}

TEST_F(FullScreenMessageTest, ASecondMessageCutsTheFirstOffAndStartsFromTheBeginning) {
    MessageTree tree(world, *scene, "Message");
    tree.message->ShowText("SHOOT!");
    RunUntil(Now(), 1.0f);  // the first is fading out
    ASSERT_LT(tree.group->alpha, 1.0f);
    tree.message->ShowText("BOSS\nBATTLE!");
    const float second = Now();
    EXPECT_EQ(tree.text->text, "BOSS\nBATTLE!");
    EXPECT_FLOAT_EQ(tree.group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(tree.TextX(), -kScreenWidth * 0.5f);
    // The first one's end (1.65 s after it began) does not switch the second off.
    RunUntil(second, 0.88f);
    EXPECT_TRUE(tree.Showing());
    EXPECT_FLOAT_EQ(tree.group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(tree.TextX(), 0.0f);
    RunUntil(second, 1.68f);
    EXPECT_FALSE(tree.Showing());
}

TEST_F(FullScreenMessageTest, TheAnimationsTimesAreTheMessagesOwnToTune) {
    MessageTree tree(world, *scene, "Message");
    FullScreenMessageAnimation& a = tree.message->animation;
    a.startOffset = 1.0f;
    a.slideOvershoot = 0.0f;
    a.fadeOutAt = 0.5f;
    a.fadeOutDuration = 0.25f;
    a.singleLineSpacing = 12.0f;
    tree.message->ShowText("SHOOT!");
    const float start = Now();
    EXPECT_FLOAT_EQ(tree.TextX(), -kScreenWidth);
    EXPECT_FLOAT_EQ(tree.text->lineSpacing, 12.0f);
    float textPeak = -1e9f;
    while (Now() - start < 0.45f) {
        world.Step(kFrame);
        textPeak = std::max(textPeak, tree.TextX());
    }
    EXPECT_FLOAT_EQ(textPeak, 0.0f) << "no overshoot";
    RunUntil(start, 0.72f);
    EXPECT_TRUE(tree.Showing());
    RunUntil(start, 0.78f);
    EXPECT_FALSE(tree.Showing());
}

TEST_F(FullScreenMessageTest, AMessageWithoutItsPartsShowsNothingAndDoesNotFail) {
    GameObject* bare = world.CreateGameObject("Bare", *scene);
    auto* message = bare->AddComponent<FullScreenMessage>();
    message->ShowText("SHOOT!");
    RunUntil(Now(), 1.8f);
    EXPECT_EQ(FullScreenMessage::Instance(world), message);
    EXPECT_FALSE(message->Animation().IsActive());
}

// Each World keeps its own message: a second game in the same process neither sees
// nor replaces the first one's.
TEST(FullScreenMessageWorlds, EachWorldHasItsOwnInstance) {
    World a, b;
    Scene& sceneA = a.scenes().CreateScene("Main");
    Scene& sceneB = b.scenes().CreateScene("Main");
    MessageTree inA(a, sceneA, "A");
    EXPECT_EQ(FullScreenMessage::Instance(b), nullptr) << "B has none of its own yet";
    MessageTree inB(b, sceneB, "B");
    EXPECT_FALSE(inB.Showing()) << "B's first message is B's instance and sets itself up";
    EXPECT_EQ(FullScreenMessage::Instance(a), inA.message);
    EXPECT_EQ(FullScreenMessage::Instance(b), inB.message);
}

}  // namespace
}  // namespace duel::testing
