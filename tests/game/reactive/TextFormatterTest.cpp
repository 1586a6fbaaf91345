/*
 * Feeds values to text formatters and reads what reaches a recording text element, then checks the
 * pattern, upper-casing and wrapper helpers without the fixture. A value goes from SetValue
 * through the pattern, the prefix and the capitals to the element, which keeps each text in order.
 * Make points text_ at the newest element, so a test with two formatters must save the earlier
 * pointer first.
 */
#include <gtest/gtest.h>

#include "RecordingText.h"
#include "game/reactive/CompositeFormat.h"
#include "game/reactive/LocalizationService.h"
#include "game/reactive/StyledUiTextComponent.h"
#include "game/reactive/TextCase.h"
#include "game/reactive/TextFormatterDouble.h"
#include "game/reactive/TextFormatterInt.h"
#include "game/reactive/TextFormatterIntSecondsToMinutes.h"
#include "game/reactive/TextFormatterIntTimeSpan.h"
#include "game/reactive/TextFormatterString.h"
#include "game/reactive/TextFormatterUTmeSpan.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace duel {
namespace {

using test::RecordingText;
using namespace std::chrono_literals;

// A label object: a formatter of kind F writing to a recording text element.
class Formatters : public ::testing::Test {
  protected:
    template <class F>
    F& Make() {
        GameObject* go = world_.CreateGameObject("Label");
        text_ = go->AddComponent<RecordingText>();
        F* formatter = go->AddComponent<F>();
        formatter->UiTextComponent = text_;
        return *formatter;
    }
    // ASSERT_TRUE returns from this helper only, so the calling test runs on after a failure here.
    void AddFrench() {
        LanguageFile fr{"fr", "Français", {{"Price", "Prix"}}};
        Localization& l = world_.Get<LocalizationService>().localization;
        ASSERT_TRUE(l.AddLanguage(fr).empty());
        ASSERT_TRUE(l.SetLanguage("fr"));
    }
    World world_;
    RecordingText* text_ = nullptr;
};

TEST_F(Formatters, IntGoesThroughPatternPrefixAndCapitals) {
    AddFrench();
    auto& f = Make<TextFormatterInt>();
    f.Format = "x{0}";
    f.SetValue(3);
    EXPECT_EQ(text_->last(), "x3");

    f.useLocalizedPrefix = true;
    f.localizedPrefix.term = "Price";
    // Refresh formats the stored 3 again with the fields as they now stand.
    f.Refresh();
    EXPECT_EQ(text_->last(), "Prix x3");

    f.allCaps = true;
    // The sum 3 + 1 goes into the pattern as "x4"; capitals come last, so they change the prefix
    // and the pattern's own x too.
    f.AddToValue = 1;
    f.Refresh();
    EXPECT_EQ(text_->last(), "PRIX X4");
}

TEST_F(Formatters, PrefixWithoutALocalizationShowsTheTerm) {
    auto& f = Make<TextFormatterInt>();
    f.useLocalizedPrefix = true;
    f.localizedPrefix.term = "Price";
    f.SetValue(7);
    EXPECT_EQ(text_->last(), "Price 7");
}

TEST_F(Formatters, EveryWriteShowsAndInvokesEvenWhenUnchanged) {
    auto& f = Make<TextFormatterInt>();
    int invoked = 0;
    Connection c = f.valueUpdated.AddListener([&] { ++invoked; });
    f.SetValue(5);
    f.SetValue(5);
    // The whole list is compared because last() could not tell one write of "5" from two.
    EXPECT_EQ(text_->texts, (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(invoked, 2);
}

TEST_F(Formatters, BothTargetsGetTheTextAndAGoneTargetIsSkipped) {
    auto& f = Make<TextFormatterString>();
    RecordingText* uiText = text_;
    RecordingText* styled = world_.CreateGameObject("Styled")->AddComponent<RecordingText>();
    f.TextMeshComponent = styled;
    f.SetValue("Hello");
    EXPECT_EQ(uiText->last(), "Hello");
    EXPECT_EQ(styled->last(), "Hello");

    // The formatter still refers to the destroyed element and has to notice that it is gone. The
    // styled pointer dangles from here on, so only uiText is read.
    world_.DestroyImmediate(&styled->gameObject());
    f.SetValue("Again");
    EXPECT_EQ(uiText->last(), "Again");
}

TEST_F(Formatters, IntegerKinds) {
    auto& minutes = Make<TextFormatterIntSecondsToMinutes>();
    // Saved now, since the next Make moves text_ to the time span's element.
    RecordingText* minutesText = text_;
    auto& span = Make<TextFormatterIntTimeSpan>();
    // Minutes are cut toward zero, not rounded down: -59 gives 0 and -61 gives -1. They do not
    // wrap at an hour or a day: 86401 s is 1440 minutes, while the span splits it into one day and
    // one second.
    const struct {
        std::int32_t seconds;
        const char* minutes;
        const char* span;
    } cases[] = {
        {119, "1", "00:01:59"}, {-59, "0", "-00:00:59"},       {-61, "-1", "-00:01:01"},
        {65, "1", "00:01:05"},  {86401, "1440", "1.00:00:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        minutes.SetValue(c.seconds);
        span.SetValue(c.seconds);
        EXPECT_EQ(minutesText->last(), c.minutes);
        EXPECT_EQ(text_->last(), c.span);
    }
}

TEST_F(Formatters, TextAndClockKinds) {
    auto& upper = Make<TextFormatterString>();
    upper.toUpper = true;
    upper.Format = "{0} ({0})";
    upper.SetValue("épée");
    EXPECT_EQ(text_->last(), "ÉPÉE (ÉPÉE)");

    auto& clock = Make<TextFormatterUTmeSpan>();
    // 25 hours is one day and one hour; the clock leaves out the day.
    clock.SetValue(UTimeSpan(25h));
    EXPECT_EQ(text_->last(), "01:00:00");
}

TEST_F(Formatters, ABrokenPatternShowsTheValueAndWarnsOnce) {
    // Must exist before the first SetValue, or the single warning would be missed.
    LogCapture capture;
    auto& f = Make<TextFormatterInt>();
    // A formatter supplies one value, item 0, so item 1 is refused and the bare value is shown.
    f.Format = "{1} coins";
    f.SetValue(3);
    f.SetValue(4);
    EXPECT_EQ(text_->texts, (std::vector<std::string>{"3", "4"}));
    int warnings = 0;
    for (const LogRecord& r : capture.records()) {
        // Matching both the object's name and the pattern keeps unrelated warnings out of the
        // count.
        if (r.level == LogLevel::Warning && r.message.find("'Label'") != std::string::npos &&
            r.message.find("{1} coins") != std::string::npos)
            ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(CompositeFormat, Patterns) {
    // Doubled braces stand for one, so "{{{0}}}" is a brace, the item and a brace. A positive
    // width pads on the left, a negative one on the right, and a width below the text's length
    // cuts nothing.
    const struct {
        const char* pattern;
        const char* result;  // null: refused
    } cases[] = {
        {"{0}", "ab"},          {"x{0}", "xab"},
        {"{0}-{0}", "ab-ab"},   {"{{{0}}}", "{ab}"},
        {"{0,4}", "  ab"},      {"{0,-4}|", "ab  |"},
        {"{0 , 1}", "ab"},      {"{0:N2}", "ab"},
        {"no item", "no item"}, {"", ""},
        {"{1}", nullptr},       {"{0", nullptr},
        {"}", nullptr},         {"{a}", nullptr},
        {"{0,}", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string error;
        const auto out = FormatComposite(c.pattern, "ab", &error);
        if (c.result) {
            EXPECT_EQ(out, c.result);
        } else {
            EXPECT_FALSE(out.has_value());
            EXPECT_NE(error.find(c.pattern), std::string::npos) << error;
        }
    }
    // "été" is three characters but five bytes in UTF-8, so counting bytes would add no padding.
    EXPECT_EQ(FormatComposite("{0,5}", "été"), "  été") << "pads by characters, not bytes";
}

TEST(TextCase, UpperCasesTheGamesLetters) {
    EXPECT_EQ(UpperCase("abc xyz 09!"), "ABC XYZ 09!");
    EXPECT_EQ(UpperCase("àéîõüÿçœ"), "ÀÉÎÕÜŸÇŒ");
    EXPECT_EQ(UpperCase("łódź"), "ŁÓDŹ");
    EXPECT_EQ(UpperCase("straße"), "STRAßE");
    EXPECT_EQ(UpperCase("привет ωσς"), "ПРИВЕТ ΩΣΣ");
    EXPECT_EQ(UpperCase("日本 ok"), "日本 OK");
    // 0xC3 opens a two-byte sequence that 'b' cannot finish, so the byte stays and the b is still
    // capitalised. The literal is split because "\xC3b" would read the b as another hex digit.
    EXPECT_EQ(UpperCase(std::string("a\xC3") + "b"), std::string("A\xC3") + "B")
        << "a broken sequence passes";
}

TEST(TextComponents, WrapperShowsOnItsElementAndSkipsWhenEmpty) {
    World world;
    auto* element = world.CreateGameObject("Prompt")->AddComponent<RecordingText>();
    StyledUiTextComponent wrapper;
    // No element is set yet: the text is dropped, not kept for the element assigned next, which
    // records one text only.
    wrapper.SetText("nobody sees this");
    wrapper.styledTextComponent = element;
    ITextComponent& asInterface = wrapper;
    asInterface.SetText("Tap to play");
    EXPECT_EQ(element->texts, (std::vector<std::string>{"Tap to play"}));
}

}  // namespace
}  // namespace duel
