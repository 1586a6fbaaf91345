// The reactive types in data (ReactiveTypesData/templates/hud.json): formatters,
// text wrappers and observers on real UI elements, loaded through the asset layer
// with the UI and reactive registrations; and the faults their fields report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/reactive/IImageTarget.h"
#include "game/reactive/LocalizationService.h"
#include "game/reactive/ReactiveTypes.h"
#include "game/reactive/StyledUiTextComponent.h"
#include "game/reactive/TextComponent.h"
#include "game/reactive/UiTextTarget.h"
#include "game/reactive/VariableObserver.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// A game component holding the text wrappers and an image target, as prompts and
// icons of other screens do.
class WrapperProbe : public Component {
  public:
    StyledUiTextComponent prompt;
    TextComponent aside;
    ViewRef<IImageTarget> icon;
};

std::shared_ptr<TypeRegistry> Registry() {
    auto registry = std::make_shared<TypeRegistry>();
    RegisterUiTypes(*registry);
    RegisterReactiveTypes(*registry);
    registry->Component<WrapperProbe>("WrapperProbe")
        .Field("prompt", &WrapperProbe::prompt)
        .Field("aside", &WrapperProbe::aside)
        .Field("icon", &WrapperProbe::icon);
    return registry;
}

class ReactiveTypesHud : public ::testing::Test {
  protected:
    void SetUp() override {
        Localization& l = world.Get<LocalizationService>().localization;
        ASSERT_TRUE(l.AddLanguage({"en", "English", {{"coins_label", "Coins:"}}}).empty());
        const auto root = std::filesystem::path(__FILE__).parent_path() / "ReactiveTypesData";
        const LoadReport report = db.Load({root, Registry()});
        ASSERT_TRUE(report.ok()) << report.Summary(root.string());
        hud = db.Instantiate(db.FindTemplate("hud"));
        ASSERT_NE(hud, nullptr);
    }
    template <class T>
    T& At(std::string_view path) {
        Transform* t = hud->transform().Find(path);
        T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component at " + std::string(path));
        return *c;
    }
    std::string Shown(std::string_view path) { return At<UiText>(path).DisplayText(); }

    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    GameObject* hud = nullptr;
};

TEST_F(ReactiveTypesHud, AFormatterShowsASharedIntOnTheUiTextAndFollowsIt) {
    // The observer pushed the value when it was enabled: prefix, pattern, AddToValue.
    EXPECT_EQ(Shown("Coins"), "Coins: x6");
    SharedVar<std::int32_t>* coins = db.vars().Find<std::int32_t>("Coins");
    ASSERT_NE(coins, nullptr);
    coins->SetValue(41);
    EXPECT_EQ(Shown("Coins"), "Coins: x42");

    // Disabled, the observer stops listening; enabled again, it catches up.
    At<VariableObserver>("Coins").SetEnabled(false);
    coins->SetValue(99);
    EXPECT_EQ(Shown("Coins"), "Coins: x42");
    At<VariableObserver>("Coins").SetEnabled(true);
    EXPECT_EQ(Shown("Coins"), "Coins: x100");

    db.vars().Find<std::string>("Banner")->SetValue("round two");
    EXPECT_EQ(Shown("Banner"), "* ROUND TWO *");
}

TEST_F(ReactiveTypesHud, TheFormattersTextTargetIsTheUiTextsAdapter) {
    // The UiText named by the formatter got one adapter, on its own object.
    GameObject& coins = At<UiText>("Coins").gameObject();
    std::vector<UiTextTarget*> adapters;
    coins.GetComponents(adapters);
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters[0]->Element(), &At<UiText>("Coins"));
    // A second instance gets its own.
    GameObject* other = db.Instantiate(db.FindTemplate("hud"));
    EXPECT_NE(other->transform().Find("Coins")->gameObject().GetComponent<UiTextTarget>(),
              adapters[0]);
}

TEST_F(ReactiveTypesHud, ButtonCallsFillFormattersFromData) {
    EXPECT_EQ(Shown("Clock"), "");
    const PressResult press = world.Get<UiService>().Press("Fill");
    ASSERT_TRUE(press) << press.reason;
    // The day of "1.01:00:05" is dropped on the clock; the amount is large.
    EXPECT_EQ(Shown("Clock"), "01:00:05");
    EXPECT_EQ(Shown("Amount"), "1.23m");
}

TEST_F(ReactiveTypesHud, WrappersAndImageTargetsReachTheirElements) {
    auto& probe = At<WrapperProbe>("Probe");
    probe.prompt.SetText("Tap to aim");
    EXPECT_EQ(Shown("Prompt"), "Tap to aim");
    // An explicit adapter writes to the element it names, not to its own object.
    probe.aside.SetText("aside");
    EXPECT_EQ(Shown("Aside"), "aside");
    ASSERT_TRUE(probe.icon);
    probe.icon->SetImage("sprites/coin");
    EXPECT_EQ(At<UiImage>("Icon").sprite, "sprites/coin");
}

// One template per faulty component; each fault names its value and why.
TEST(ReactiveTypesErrors, BadFieldsAreReportedAtTheirPath) {
    struct Case {
        const char* component;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"type": "TextFormatterInt", "UiTextComponent": "@"})", "/components/0/UiTextComponent",
         "has no text element (a UiText"},
        {R"({"type": "TextFormatterInt", "localizedPrefix": {"text": "x"}})",
         "/components/0/localizedPrefix/text", "unknown field \"text\" of LocalizedString"},
        {R"({"type": "TextFormatterUTmeSpan", "value": "25:00:00"})", "/components/0/value",
         "expected a time span"},
        {R"({"type": "VariableObserver", "source": "var:Gone"})", "/components/0/source",
         "no shared var \"Gone\""},
        {R"({"type": "VariableObserver", "observer": {"target": "@", "component": "VariableObserver",
             "variable": "Int32 Value"}})",
         "/components/0/observer/variable", "VariableObserver has no method SetValue"},
        {R"({"type": "VariableObserver", "observer": {"target": "@", "component": "TextFormatterInt",
             "variable": "Int32 Value"}})",
         "/components/0/observer/target", "has no TextFormatterInt"},
        {R"({"type": "VariableObserver", "observer": {"target": "@", "component": "Banana",
             "variable": "Value"}})",
         "/components/0/observer/component", "expected a component type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        test::TempDir root;
        std::filesystem::create_directories(root / "templates");
        std::ofstream(root / "templates/bad.json") << R"({"components": [)" << c.component << "]}";
        World world;
        const LoadReport report = world.Get<AssetDatabase>().Load({root.path(), Registry()});
        ASSERT_EQ(report.errors().size(), 1u) << report.Summary("root");
        const LoadError& e = report.errors()[0];
        EXPECT_EQ(e.jsonPath, c.path);
        EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    }
}

}  // namespace
}  // namespace duel
