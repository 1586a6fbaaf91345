// The UI types as data names them: a menu template (UiTypesData/templates/menu.json)
// loads without a fault, its fields land, its buttons run their wired calls when
// pressed through the UiService, and bad UI data gets errors naming the value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiService.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/ViewBinding.h"
#include "tests/support/TempDir.h"

namespace duel {
namespace {

// Derived from the compiled source path, so the fixture is looked up next to this file in the
// source tree rather than in the test binary's folder.
std::filesystem::path FixtureRoot() {
    return std::filesystem::path(__FILE__).parent_path() / "UiTypesData";
}

// The UI types, and the eases a popup may name (the tween module registers them in the game).
std::shared_ptr<TypeRegistry> UiRegistry() {
    // Each call builds a separate registry, so loads in different tests share no registered types.
    // An ease name outside the two added here is not registered by this function, so a fixture
    // that needs another one must have it added below.
    auto registry = std::make_shared<TypeRegistry>();
    RegisterUiTypes(*registry);
    registry->Enum<Ease>("Ease", {{"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad}});
    return registry;
}

// Each test gets its own instance of this fixture, hence a new world and a newly instantiated
// menu, so presses and value changes in one test cannot reach another.
class UiTypesMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion here ends SetUp and gtest then skips the test body, so the tests can
        // use `menu` without a null check.
        const LoadReport report = db.Load({FixtureRoot(), UiRegistry()});
        ASSERT_TRUE(report.ok()) << report.Summary(FixtureRoot().string());
        menu = db.Instantiate(db.FindTemplate("menu"));
        ASSERT_NE(menu, nullptr);
    }
    // Finds a component by the slash-separated path of its object below the menu root; an empty
    // path means the root itself. A missing object and a missing component both throw, which gtest
    // reports as a failure of the running test, so the returned reference is valid.
    template <class T>
    T& At(std::string_view path) {
        Transform* t = path.empty() ? &menu->transform() : menu->transform().Find(path);
        T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component at " + std::string(path));
        return *c;
    }

    // Must stay the first member: `db` and `ui` are bound from it in their initializers, and
    // members are initialized in declaration order.
    World world;
    AssetDatabase& db = world.Get<AssetDatabase>();
    UiService& ui = world.Get<UiService>();
    GameObject* menu = nullptr;
};

TEST_F(UiTypesMenu, FieldsLandOnTheElements) {
    const auto& canvas = At<UiCanvas>("");
    EXPECT_EQ(canvas.sortingOrder, 3);
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, 0.f);

    const auto& title = At<RectTransform>("Popup/Title");
    EXPECT_EQ(title.anchorMin, glm::vec2(0.5f, 1.f));
    EXPECT_EQ(title.pivot, glm::vec2(0.5f, 1.f));
    EXPECT_EQ(title.anchoredPosition, glm::vec2(0.f, -100.f));
    const auto& text = At<UiText>("Popup/Title");
    EXPECT_EQ(text.text, "Shop");
    EXPECT_FLOAT_EQ(text.fontSize, 64.f);
    EXPECT_EQ(text.color, (Color{1.f, 0.8f, 0.f, 1.f}));
    EXPECT_EQ(text.alignment, UiAlignment::UpperCenter);
    EXPECT_FALSE(text.wordWrap);

    const auto& fill = At<UiImage>("Popup/Bar/Fill");
    EXPECT_EQ(fill.type, UiImage::Type::Filled);
    EXPECT_EQ(fill.fillMethod, UiImage::FillMethod::Radial360);
    EXPECT_EQ(fill.fillOrigin, 2);
    EXPECT_FALSE(fill.fillClockwise);
    EXPECT_FALSE(fill.raycastTarget);
    auto& bar = At<UiProgressBar>("Popup/Bar");
    // Compares addresses: the reference written in the data must resolve to the very component
    // found on Fill, not to an equal one.
    EXPECT_EQ(bar.fillImage.Get(), &fill);
    EXPECT_TRUE(bar.realTime);
    // Enabling the bar showed its value through the fill image.
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.2f);

    const auto& popup = At<PopupView>("Popup");
    EXPECT_EQ(popup.PopupName(), "ShopPopup");
    EXPECT_EQ(popup.fadeEase, Ease::OutQuad);
    // The popup must point at the CanvasGroup on its own object.
    EXPECT_EQ(popup.canvasGroup.Get(), &At<CanvasGroup>("Popup"));
    EXPECT_TRUE(At<CanvasGroup>("Popup").ignoreParentGroups);

    const auto& grid = At<GridLayoutGroup>("Popup/Grid");
    EXPECT_EQ(grid.startCorner, GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid.startAxis, GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid.constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount, 3);

    const auto& binding = At<ViewBinding>("Binder");
    EXPECT_EQ(binding.showOn, std::vector<std::string>{"OpenShop"});
    EXPECT_FLOAT_EQ(binding.hideDelay, 0.5f);
}

TEST_F(UiTypesMenu, LayoutGroupsPlaceTheChildrenAsTheFileSays) {
    // The layout pass has to run before the rects are read, since the widths below are results of
    // the groups and not values taken from the file.
    ui.UpdateLayout();
    // 450 units inside the padding; A takes its 150, the spacing 100, and B its 50
    // plus the 150 left over (it alone is flexible).
    EXPECT_FLOAT_EQ(At<RectTransform>("Popup/Row/A").CanvasRect().width(), 150.f);
    EXPECT_FLOAT_EQ(At<RectTransform>("Popup/Row/B").CanvasRect().width(), 200.f);
    // Measured from A's right edge to B's left edge, so the check does not depend on where the row
    // starts. With the two widths it accounts for the whole inner space: 150 + 100 + 200 = 450.
    EXPECT_FLOAT_EQ(At<RectTransform>("Popup/Row/B").CanvasRect().min.x -
                        At<RectTransform>("Popup/Row/A").CanvasRect().max.x,
                    100.f);
}

// The steps build on each other: Close changes the title and the bar and hides the popup, and Open
// then works on that changed state. Reordering the presses would change the expected values.
TEST_F(UiTypesMenu, PressedButtonsRunTheirWiredCalls) {
    // The second Press in the message is evaluated only when the first one fails, so a passing run
    // presses the button once.
    ASSERT_TRUE(ui.Press("Close")) << ui.Press("Close").reason;
    EXPECT_EQ(At<UiText>("Popup/Title").DisplayText(), "Thanks");
    EXPECT_FLOAT_EQ(At<UiProgressBar>("Popup/Bar").value, 7.5f);
    // The fill follows the value set by the press: 7.5 out of a maximum of 10 gives 0.75.
    EXPECT_FLOAT_EQ(At<UiImage>("Popup/Bar/Fill").fillAmount, 0.75f);
    EXPECT_FALSE(At<PopupView>("Popup").isShown());
    // Hiding keeps the popup registered under its name, so it can still be found while it is not
    // shown.
    EXPECT_EQ(ui.FindPopup("ShopPopup"), &At<PopupView>("Popup"));
    EXPECT_FALSE(ui.Press("Close")) << "a hidden popup's button cannot be pressed";

    ASSERT_TRUE(ui.Press("Open"));
    EXPECT_TRUE(At<PopupView>("Popup").isShown());
    EXPECT_FLOAT_EQ(At<CanvasGroup>("Popup").alpha, 0.5f);
    // The popup's onShown set a term, which the title now shows (untranslated here).
    EXPECT_EQ(At<UiText>("Popup/Title").DisplayText(), "shop_title");
    EXPECT_FLOAT_EQ(At<UiProgressBar>("Popup/Bar").maxValue, 15.f);
    // The value is still 7.5, so raising the maximum to 15 lowers the fill to 7.5 / 15 = 0.5.
    EXPECT_FLOAT_EQ(At<UiImage>("Popup/Bar/Fill").fillAmount, 0.5f);
}

// Bad UI data: one template per case, each fault reported at its value.
TEST(UiTypesErrors, BadValuesAreReportedAtTheirPath) {
    struct Case {
        // The JSON text of one whole component, placed as the only entry of the template's list;
        // that is why the expected paths start with /components/0.
        const char* component;
        const char* path;
        // Only a part of the message, matched as a substring, so a long list of allowed names can
        // be cut short.
        const char* reason;
    };
    // In the two cases with an "@" reference the object holds a single component, so the type the
    // reference needs is absent, and the error belongs to the reference's own value.
    const Case cases[] = {
        {R"({"type": "UiText", "alignment": "Middle"})", "/components/0/alignment",
         "expected a UiAlignment (UpperLeft, UpperCenter"},
        {R"({"type": "UiImage", "imageType": "Sliced"})", "/components/0/imageType",
         "expected a UiImageType (Simple, Filled)"},
        {R"({"type": "UiButton", "onClick": [{"target": "@", "component": "UiProgressBar",
             "method": "SetValue", "arg": 1}]})",
         "/components/0/onClick/0/target", "no UiProgressBar"},
        {R"({"type": "UiProgressBar", "fillImage": "@"})", "/components/0/fillImage", "UiImage"},
        {R"({"type": "UiImage", "fillAmount": "full"})", "/components/0/fillAmount",
         "expected a number"},
    };
    // A new directory, world and registry per case keep one case's template and errors out of the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        test::TempDir root;
        std::filesystem::create_directories(root / "templates");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before Load reads it.
        std::ofstream(root / "templates/bad.json") << R"({"components": [)" << c.component << "]}";
        World world;
        const LoadReport report = world.Get<AssetDatabase>().Load({root.path(), UiRegistry()});
        // Exactly one error is wanted, so a fault that sets off follow-up errors fails too. The
        // assertion also protects the index below; when it fails it leaves the test, and later
        // cases do not run.
        ASSERT_EQ(report.errors().size(), 1u) << report.Summary("root");
        const LoadError& e = report.errors()[0];
        EXPECT_EQ(e.file, "templates/bad.json");
        EXPECT_EQ(e.jsonPath, c.path);
        EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    }
}

}  // namespace
}  // namespace duel
