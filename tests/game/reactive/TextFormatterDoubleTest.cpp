/*
 * Runs a number label in a stepped World and reads its texts back from a RecordingText on the same
 * object. SetValue shows a number at once or, with Animate set, starts a count that later frames
 * carry to the target, ending in animationComplete.
 */
#include <gtest/gtest.h>

#include "RecordingText.h"
#include "game/reactive/TextFormatterDouble.h"
#include "platform/core/World.h"

namespace duel {
namespace {

using test::RecordingText;

class CountingLabel : public ::testing::Test {
  protected:
    CountingLabel() {
        GameObject* go = world_.CreateGameObject("Coins");
        text_ = go->AddComponent<RecordingText>();
        f_ = go->AddComponent<TextFormatterDouble>();
        f_->UiTextComponent = text_;
        completed_ = f_->animationComplete.AddListener([this] { ++completions_; });
    }
    // Steps frames of 0.05 s until `seconds` of game time have passed.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under 6 still gives six
        // steps.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) world_.Step(0.05f);
    }
    // Declared first and so destroyed last, after the connection in completed_.
    World world_;
    RecordingText* text_ = nullptr;
    TextFormatterDouble* f_ = nullptr;
    Connection completed_;
    int completions_ = 0;
};

TEST_F(CountingLabel, WithoutAnimationEveryValueGoesThroughTheLargeNumberFormat) {
    f_->largeNumberThreshold = 1e9;  // ignored without animation
    f_->useLargeNumberFormatter = false;
    f_->SetValue(0.5);
    EXPECT_EQ(text_->last(), "0");
    f_->SetValue(1234567);
    EXPECT_EQ(text_->last(), "1.23m");
    // Without animation SetValue leaves the visible value untouched.
    EXPECT_EQ(f_->VisibleValue(), 0.0);
}

// The threshold is inclusive: 1000 keeps the decimal form and 1000.5 gets a unit. Size counts
// without the sign, so -2000 goes to the large format, which shows negatives as 0.
TEST_F(CountingLabel, VisibleValueUsesDecimalsUpToTheThreshold) {
    f_->largeNumberThreshold = 1000;
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, ""},        {0.5, ".5"},       {999.999, "1000"},
                 {1000.0, "1000"}, {1000.5, "1.00k"}, {-2000.0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        f_->SetVisibleValue(c.value);
        EXPECT_EQ(text_->last(), c.text);
    }
    f_->useLargeNumberFormatter = false;
    f_->SetVisibleValue(1234567.891);
    EXPECT_EQ(text_->last(), "1234567.89");
}

TEST_F(CountingLabel, CountsUpEasingOutAndArrivesExactlyOnce) {
    f_->Animate = true;
    f_->useLargeNumberFormatter = false;
    f_->animationDuration = 0.2f;
    f_->SetValue(100);
    world_.Step(0.05f);
    world_.Step(0.05f);
    std::vector<double> shown;
    // std::stod throws on an empty text, which is how zero is shown, so the count must not display
    // its starting 0.
    for (const std::string& t : text_->texts) shown.push_back(std::stod(t));
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_GT(shown.back(), 50.0) << "eases out: more than half way at half the time";
    EXPECT_LT(shown.back(), 100.0);
    EXPECT_EQ(completions_, 0);

    // This runs well past the 0.2 s duration, so a repeated completion would show in the counter.
    Run(0.3);
    EXPECT_EQ(f_->VisibleValue(), 100.0);
    EXPECT_EQ(text_->last(), "100");
    EXPECT_EQ(completions_, 1);
}

TEST_F(CountingLabel, ANewValueCountsOnFromWhatIsShown) {
    f_->Animate = true;
    f_->SetValue(100);
    Run(0.1);
    const double midway = f_->VisibleValue();
    ASSERT_GT(midway, 0.0);
    // Replacing a running count raises no completion. The next check needs midway to be above 50,
    // or the label would count up instead.
    f_->SetValue(50);
    Run(0.1);
    EXPECT_LT(f_->VisibleValue(), midway) << "counts down towards the new value";
    Run(0.4);
    EXPECT_EQ(f_->VisibleValue(), 50.0);
    EXPECT_EQ(completions_, 1) << "the first count was replaced, not finished";
}

TEST_F(CountingLabel, HidingTheLabelMidCountShowsTheFinalNumber) {
    f_->Animate = true;
    f_->SetValue(100);
    Run(0.1);
    // Deactivating finishes the count within this call: the value jumps to the target and
    // completion fires without another frame.
    f_->gameObject().SetActive(false);
    EXPECT_EQ(f_->VisibleValue(), 100.0);
    EXPECT_EQ(completions_, 1);

    f_->SetValue(300);  // inactive: nothing can count
    EXPECT_EQ(f_->VisibleValue(), 300.0);
    EXPECT_EQ(completions_, 2);
}

}  // namespace
}  // namespace duel
