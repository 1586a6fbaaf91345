/*
 * Runs tweens on UI elements through World::Step, in frames of 1/60 s, and checks the values they
 * leave behind. One test inserts overlapping tweens into a sequence, each at a time counted from
 * the sequence's start, and samples alpha and position along the way. The other starts tweens on
 * their own and follows them until the component they write to is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::MakeCanvas;
using test::MakeElement;

constexpr float kFrame = 1.0f / 60.0f;

TEST(UiTweens, AMessageFliesInAndFadesOut) {
    World world;
    GameObject* message =
        MakeElement(MakeCanvas(world), "FullScreenMessage", {0.0f, 0.0f}, {1080.0f, 300.0f});
    auto* group = message->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    GameObject* textObject = MakeElement(message, "Text", {-540.0f, 0.0f}, {900.0f, 200.0f});
    auto* rect = textObject->GetComponent<RectTransform>();
    auto* text = textObject->AddComponent<UiText>();
    text->SetText("SHOOT!");

    auto& tweens = world.Get<TweenManager>();
    Sequence fly = tweens.CreateSequence();
    fly.Insert(0.0f, TweenFade(*group, 1.0f, 0.2f).SetEase(Ease::Linear));
    fly.Insert(0.1f, TweenAnchorPosX(*rect, 108.0f, 0.2f).SetEase(Ease::Linear));
    // Starts at 0.3 s, just as the first slide reaches 108, and brings the text back to 0 by 0.35
    // s.
    fly.Insert(0.3f, TweenAnchorPosX(*rect, 0.0f, 0.05f));
    fly.Insert(0.9f, TweenFade(*group, 0.0f, 0.75f));

    for (int i = 0; i < 12; ++i) world.Step(kFrame);  // 0.2 s
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    // The slide began at 0.1 s, so half of its 0.2 s has run: -540 + 324 = -216.
    EXPECT_NEAR(rect->anchoredPosition.x, -540.0f + 648.0f * 0.5f, 1.0f)
        << "halfway along its slide";
    EXPECT_EQ(rect->anchoredPosition.y, 0.0f);
    for (int i = 0; i < 24; ++i) world.Step(kFrame);  // 0.6 s
    EXPECT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_EQ(group->alpha, 1.0f);
    // 102 frames in all make 1.7 s, past the end of the fade-out at 0.9 + 0.75 = 1.65 s.
    for (int i = 0; i < 66; ++i) world.Step(kFrame);  // 1.7 s
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(fly.IsActive());
}

TEST(UiTweens, WriteThroughTheElementAndDieWithIt) {
    World world;
    GameObject* bar =
        MakeElement(MakeCanvas(world), "ProgressImage", {0.0f, 0.0f}, {600.0f, 40.0f});
    auto* image = bar->AddComponent<UiImage>();
    image->fillAmount = 0.0f;
    auto& tweens = world.Get<TweenManager>();

    TweenFillAmount(*image, 1.5f, 0.5f);
    TweenColor(*image, Color::Yellow(), 0.5f);
    for (int i = 0; i < 40; ++i) world.Step(kFrame);
    EXPECT_EQ(image->fillAmount, 1.0f) << "the fill is clamped as it is written";
    EXPECT_EQ(image->color.ToHex(), Color::Yellow().ToHex());

    Tween fade = TweenFade(*image, 0.0f, 1.0f);
    world.Step(kFrame);
    EXPECT_TRUE(fade.IsActive());
    // Only one of the fade's 60 frames has run, so it ends through the loss of its image and not
    // by finishing.
    world.Destroy(image);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace duel
