/*
 * Checks the progress bar and the text element, whose displayed state is derived from other data:
 * a range and a fill image for the bar, a localization term for the text. The bar is driven both
 * by direct calls and by stepping the World in frames of a sixtieth of a second. The text reads
 * its language through the World's UiService, which has to be given a Localization first.
 */
#include <gtest/gtest.h>

#include "platform/localization/Localization.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::MakeCanvas;
using test::MakeElement;

TEST(UiProgressBar, KeepsItsValueInRangeAndItsFillImageInStep) {
    World world;
    GameObject* bar =
        MakeElement(MakeCanvas(world), "StageProgress", {0.0f, 0.0f}, {600.0f, 40.0f});
    auto* fill = bar->AddComponent<UiImage>();
    fill->type = UiImage::Type::Filled;
    auto* progress = bar->AddComponent<UiProgressBar>();
    progress->fillImage = fill;

    // The range starts at 0, so five stages are the values 0 to 4, and a value of 1 is a quarter
    // of the way: 1 / 4 = 0.25.
    progress->SetMaxValue(4.0f);  // five stages
    progress->SetValue(1.0f);
    EXPECT_FLOAT_EQ(progress->normalized(), 0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    // 9 is cut to the maximum of 4, and the fill image follows the clamped value, not the one
    // passed in.
    progress->SetValue(9.0f);
    EXPECT_FLOAT_EQ(progress->value, 4.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    progress->SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(progress->value, 2.0f) << "a smaller range clamps the value";
    // With a maximum of 0 the division would be 0 / 0; the result has to be 0 rather than NaN.
    progress->SetMaxValue(0.0f);
    EXPECT_FLOAT_EQ(progress->normalized(), 0.0f) << "an empty range shows nothing";
}

TEST(UiProgressBar, AnimatesToAValueOverItsDuration) {
    World world;
    auto* progress = MakeElement(MakeCanvas(world), "Bar", {0.0f, 0.0f}, {600.0f, 40.0f})
                         ->AddComponent<UiProgressBar>();
    progress->animationDuration = 0.5f;
    progress->AnimateTo(2.0f);  // clamped to the range's top
    EXPECT_TRUE(progress->animating());
    // 15 frames are 0.25 s, half the duration. The wide bounds below only ask that the bar is
    // under way, not for a particular curve.
    for (int i = 0; i < 15; ++i) world.Step(1.0f / 60.0f);
    EXPECT_GT(progress->value, 0.1f);
    EXPECT_LT(progress->value, 0.95f);
    // 35 frames in total are about 0.58 s, past the 0.5 s duration, so the animation must have
    // ended exactly on its target.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(progress->animating());
    EXPECT_FLOAT_EQ(progress->value, 1.0f);

    // Setting the value stops an animation on its way.
    progress->AnimateTo(0.0f);
    world.Step(1.0f / 60.0f);
    progress->SetValue(0.5f);
    // 40 frames are longer than the whole animation, so one still running would have taken the
    // value to 0 by now.
    for (int i = 0; i < 40; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(progress->value, 0.5f);
}

TEST(UiText, ShowsItsTermInTheCurrentLanguageUntilCodeSetsTheText) {
    World world;
    Localization localization;
    ASSERT_TRUE(localization.AddLanguage({"en", "English", {{"NoThanks", "No, thanks"}}}).empty());
    ASSERT_TRUE(localization.AddLanguage({"fr", "Français", {{"NoThanks", "Non merci"}}}).empty());
    auto* text = MakeElement(MakeCanvas(world), "Label", {0.0f, 0.0f}, {400.0f, 80.0f})
                     ->AddComponent<UiText>();
    // A term takes precedence over this text, which is why "placeholder" is not expected below,
    // even while there is no localization to look the term up in.
    text->text = "placeholder";
    text->term = "NoThanks";

    EXPECT_EQ(text->DisplayText(), "NoThanks") << "no localization given yet";
    world.Get<UiService>().SetLocalization(&localization);
    localization.SetLanguage("en");
    EXPECT_EQ(text->DisplayText(), "No, thanks");
    localization.SetLanguage("fr");
    EXPECT_EQ(text->DisplayText(), "Non merci");

    // Text set through SetText() wins over the term, although the term and the French localization
    // are still in place.
    text->SetText("TAP TO\nAIM & SHOOT");
    EXPECT_EQ(text->DisplayText(), "TAP TO\nAIM & SHOOT");
    // The localization is a local declared after the world, so it is destroyed first. Clearing the
    // pointer keeps the service from holding a dangling one while the world is torn down.
    world.Get<UiService>().SetLocalization(nullptr);
}

}  // namespace
}  // namespace duel
