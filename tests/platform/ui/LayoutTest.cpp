/*
 * Checks where elements end up on their canvas, first from anchors, pivot and scale alone, then
 * under the vertical, horizontal and grid layout groups. Expected rects are worked out by hand on
 * a canvas of 1080 x 1920 units, with y growing upwards, so a rect's min is its lower left corner.
 * The group tests mostly share a fixture with fixed padding and children. They set the group's
 * options, run UiService::UpdateLayout() and then read the rects, since changed options show in
 * the rects only after that call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiService.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestTree.h"

namespace duel {
namespace {

using test::MakeCanvas;
using test::MakeElement;

// Compares edge by edge with a small tolerance, because the rects come from float arithmetic. A
// failure is reported at these lines, so callers that loop or repeat cases add a SCOPED_TRACE to
// tell them apart.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// The object must carry a RectTransform, as the result is dereferenced unchecked.
UiRect CanvasRectOf(GameObject* go) {
    return go->GetComponent<RectTransform>()->CanvasRect();
}

TEST(UiRectTransform, AnchorsPivotAndScalePlaceAnElementOnItsCanvas) {
    World world;
    GameObject* canvas = MakeCanvas(world);
    // Once the anchors span the parent, this size is added to the parent's: 1080 - 100 = 980 wide
    // and 1920 - 200 = 1720 high, centred, which leaves margins of 50 and 100.
    GameObject* panel = MakeElement(canvas, "Panel", {0.0f, 0.0f}, {-100.0f, -200.0f});
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0.0f, 0.0f};
    prt->anchorMax = {1.0f, 1.0f};
    GameObject* badge =
        MakeElement(panel, "Badge", {-10.0f, -10.0f}, {100.0f, 50.0f}, {1.0f, 1.0f});
    // With anchor and pivot both at the upper right, the badge's own corner sits 10 units in from
    // the panel's corner (1030, 1820), at (1020, 1810).
    badge->GetComponent<RectTransform>()->pivot = {1.0f, 1.0f};

    ExpectRect(CanvasRectOf(panel), {50.0f, 100.0f}, {1030.0f, 1820.0f});
    ExpectRect(CanvasRectOf(badge), {920.0f, 1760.0f}, {1020.0f, 1810.0f});
    EXPECT_EQ(badge->GetComponent<RectTransform>()->size(), glm::vec2(100.0f, 50.0f));

    // Scaling the panel about its pivot (its centre) takes the badge along.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // Distances from the centre (540, 960) are halved: the left edge goes from 50 to 540 - 490 / 2
    // = 295, and the badge's right edge from 1020 to 540 + 480 / 2 = 780.
    ExpectRect(CanvasRectOf(panel), {295.0f, 530.0f}, {785.0f, 1390.0f});
    ExpectRect(CanvasRectOf(badge), {730.0f, 1360.0f}, {780.0f, 1385.0f});
    EXPECT_EQ(prt->size(), glm::vec2(980.0f, 1720.0f)) << "the rect itself is unscaled";

    // An object without a RectTransform passes its parent's rect on.
    GameObject* plain = world.CreateGameObject("Plain", &panel->transform());
    // The badge keeps its anchors and offset, so with the panel's rect passed through it must land
    // exactly where it was.
    badge->transform().SetParent(&plain->transform(), false);
    ExpectRect(CanvasRectOf(badge), {730.0f, 1360.0f}, {780.0f, 1385.0f});
}

TEST(UiCanvas, ScalesToTheScreenByWidthHeightOrABlend) {
    struct Case {
        int width, height;
        float match;
        float factor;
    };
    // The width factor is width / 1080 and the height factor height / 1920; match 0 takes the
    // first, match 1 the second. In between the blend is geometric, not linear: 2160 x 960 gives
    // factors 2 and 0.5, which meet at 1 rather than 1.25, and 2160 x 1920 gives sqrt(2 * 1).
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},  {2160, 1920, 0.0f, 2.0f},
        {2160, 1920, 1.0f, 1.0f}, {2160, 960, 0.5f, 1.0f}, {2160, 1920, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        World world;
        world.Get<UiService>().SetScreenSize(c.width, c.height);
        auto* canvas = MakeCanvas(world)->GetComponent<UiCanvas>();
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-5f);
        // The canvas covers the screen.
        EXPECT_NEAR(canvas->size().x * c.factor, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(canvas->size().y * c.factor, static_cast<float>(c.height), 1e-2f);
    }
}

// A 400 x 1000 group at the canvas's bottom-left, padded 10 left, 20 right, 30
// top, 40 bottom, with children of 100 x 50 and 200 x 60, and two children it
// must leave alone.
template <class Group>
struct GroupFixture {
    // Members are initialized in declaration order and each builds on earlier ones, so the world
    // has to stay first and parents have to come before their children.
    World world;
    UiService& ui = world.Get<UiService>();
    GameObject* canvas = MakeCanvas(world);
    GameObject* groupObject =
        MakeElement(canvas, "Group", {0.0f, 0.0f}, {400.0f, 1000.0f}, {0.0f, 0.0f});
    Group* group = groupObject->AddComponent<Group>();
    GameObject* first = MakeElement(groupObject, "First", {0.0f, 0.0f}, {100.0f, 50.0f});
    // Placed between the two laid-out children, so that a group which wrongly kept a slot or a
    // spacing for it would shift Second.
    GameObject* inactive = MakeElement(groupObject, "Inactive", {0.0f, 0.0f}, {70.0f, 70.0f});
    GameObject* second = MakeElement(groupObject, "Second", {0.0f, 0.0f}, {200.0f, 60.0f});
    GameObject* ignored = MakeElement(groupObject, "Ignored", {5.0f, 5.0f}, {70.0f, 70.0f});

    // The pivot at the lower left makes the group cover (0, 0) to (400, 1000). Less the padding,
    // children get x from 10 to 380 and y from 40 to 970, that is 370 x 930 units.
    GroupFixture() {
        groupObject->GetComponent<RectTransform>()->pivot = {0.0f, 0.0f};
        group->paddingLeft = 10.0f;
        group->paddingRight = 20.0f;
        group->paddingTop = 30.0f;
        group->paddingBottom = 40.0f;
        inactive->SetActive(false);
        ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
    }
    // Runs one layout pass. The ignored child must still be centred at (205, 505), 5 units off the
    // group's centre, with its 70 x 70 size.
    void Layout() {
        ui.UpdateLayout();
        // Neither the inactive nor the ignored child was moved.
        ExpectRect(CanvasRectOf(ignored), {170.0f, 470.0f}, {240.0f, 540.0f});
        EXPECT_EQ(inactive->GetComponent<RectTransform>()->anchorMin, glm::vec2(0.5f, 0.5f));
    }
};

TEST(UiLayout, VerticalGroupStacksChildrenTopDown) {
    {
        SCOPED_TRACE("sizes controlled: widths fill, heights preferred");
        GroupFixture<VerticalLayoutGroup> f;
        f.group->spacing = 5.0f;
        f.group->childControlWidth = f.group->childControlHeight = true;
        f.group->childForceExpandHeight = false;
        f.Layout();
        // The first child starts at the top edge of 970 and is 50 high; the second starts 5 below
        // it, at 915. No LayoutElement is present, so the preferred heights are the children's own
        // 50 and 60.
        ExpectRect(CanvasRectOf(f.first), {10.0f, 920.0f}, {380.0f, 970.0f});
        ExpectRect(CanvasRectOf(f.second), {10.0f, 855.0f}, {380.0f, 915.0f});
        f.Layout();  // laying out again changes nothing
        ExpectRect(CanvasRectOf(f.second), {10.0f, 855.0f}, {380.0f, 915.0f});
    }
    {
        SCOPED_TRACE("sizes kept, block aligned lower right");
        GroupFixture<VerticalLayoutGroup> f;
        f.group->spacing = 5.0f;
        f.group->childForceExpandWidth = f.group->childForceExpandHeight = false;
        f.group->childAlignment = UiAlignment::LowerRight;
        f.Layout();
        // The block is 50 + 5 + 60 = 115 high and rests on the bottom padding, so it spans 40 to
        // 155. Each child keeps its width and ends at the right edge, 380.
        ExpectRect(CanvasRectOf(f.first), {280.0f, 105.0f}, {380.0f, 155.0f});
        ExpectRect(CanvasRectOf(f.second), {180.0f, 40.0f}, {380.0f, 100.0f});
    }
    {
        SCOPED_TRACE("a flexible child takes the free space; reversed order");
        GroupFixture<VerticalLayoutGroup> f;
        f.group->spacing = 5.0f;
        f.group->childControlHeight = true;
        f.group->childForceExpandHeight = false;
        f.group->reverseArrangement = true;
        f.first->AddComponent<LayoutElement>()->flexibleHeight = 1.0f;
        f.Layout();
        // Reversed, the second child is on top with its 60 units. The flexible one gets what is
        // left: 930 - 60 - 5 = 865, from 905 down to 40.
        ExpectRect(CanvasRectOf(f.second), {10.0f, 910.0f}, {210.0f, 970.0f});
        ExpectRect(CanvasRectOf(f.first), {10.0f, 40.0f}, {110.0f, 905.0f});
    }
}

TEST(UiLayout, HorizontalGroupSpreadsSlotsAndAlignsChildrenInThem) {
    GroupFixture<HorizontalLayoutGroup> f;
    f.group->spacing = 5.0f;
    f.group->childAlignment = UiAlignment::MiddleCenter;
    // Sizes kept, slots forced to expand: 65 free units, 32.5 more per slot.
    f.Layout();
    // The first slot is 100 + 32.5 wide, from 10 to 142.5, and its child is centred in it with
    // 16.25 on either side. The second slot starts at 147.5. Vertically both are centred on 505.
    ExpectRect(CanvasRectOf(f.first), {26.25f, 480.0f}, {126.25f, 530.0f});
    ExpectRect(CanvasRectOf(f.second), {163.75f, 475.0f}, {363.75f, 535.0f});

    // Controlled widths and a preferred size from a LayoutElement.
    f.group->childControlWidth = true;
    f.group->childForceExpandWidth = false;
    // The LayoutElement's 150 beats the child's own width of 200, while the first child, which has
    // none, still prefers its own 100.
    f.second->AddComponent<LayoutElement>()->preferredWidth = 150.0f;
    f.group->childAlignment = UiAlignment::UpperLeft;
    f.Layout();
    ExpectRect(CanvasRectOf(f.first), {10.0f, 920.0f}, {110.0f, 970.0f});
    ExpectRect(CanvasRectOf(f.second), {115.0f, 910.0f}, {265.0f, 970.0f});
}

TEST(UiLayout, GridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        // Cell (column, row) of each child, counted from the upper left.
        std::vector<glm::ivec2> cells;
    };
    using G = GridLayoutGroup;
    // Cells count from the upper left whatever the start corner. From the lower right, five
    // children in two columns need three rows, so the first child lands in (1, 2) and the cell
    // left empty is (0, 0). In the flexible case three columns take 3 * 100 + 2 * 10 = 320 of the
    // 370 units, while a fourth would need 430.
    const Case cases[] = {
        {"two columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {"two rows, filled down first",
         G::Constraint::FixedRowCount,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"as many columns as fit the width (3)",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFixture<GridLayoutGroup> f;
        f.group->cellSize = {100.0f, 50.0f};
        f.group->spacing = {10.0f, 5.0f};
        f.group->constraint = c.constraint;
        // Set for the flexible case too, where the three expected columns show that the count has
        // no say.
        f.group->constraintCount = 2;
        f.group->startCorner = c.corner;
        f.group->startAxis = c.axis;
        std::vector<GameObject*> children{f.first, f.second};
        for (int i = 0; i < 3; ++i) {
            // These go in after the inactive and ignored children, which must not use up a cell.
            // Their 1 x 1 size is replaced by the cell size.
            children.push_back(MakeElement(f.groupObject, "Extra" + std::to_string(i), {0.0f, 0.0f},
                                           {1.0f, 1.0f}));
        }
        f.Layout();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // 10 is the left padding and 970 the height less the top padding. The steps of 110 and
            // 55 are the cell size plus the spacing.
            const float left = 10.0f + static_cast<float>(c.cells[i].x) * 110.0f;
            const float top = 970.0f - static_cast<float>(c.cells[i].y) * 55.0f;
            ExpectRect(CanvasRectOf(children[i]), {left, top - 50.0f}, {left + 100.0f, top});
        }
    }
}

TEST(UiLayout, ParentsAreLaidOutBeforeTheGroupsInside) {
    World world;
    UiService& ui = world.Get<UiService>();
    GameObject* canvas = MakeCanvas(world);
    GameObject* row = MakeElement(canvas, "Row", {0.0f, 0.0f}, {600.0f, 300.0f});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = true;
    GameObject* column = MakeElement(row, "Column", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    GameObject* item = MakeElement(column, "Item", {0.0f, 0.0f}, {10.0f, 40.0f});

    // One pass: the column gets the row's full size first, then fills its item's width with it.
    ui.UpdateLayout();
    // The row is 600 x 300 around (540, 960), and the column grows from 100 x 100 to fill it. Had
    // the inner group gone first, the item would have become 100 wide instead of 600. Its height
    // of 40 is not controlled and stays.
    ExpectRect(CanvasRectOf(column), {240.0f, 810.0f}, {840.0f, 1110.0f});
    ExpectRect(CanvasRectOf(item), {240.0f, 1070.0f}, {840.0f, 1110.0f});
}

}  // namespace
}  // namespace duel
