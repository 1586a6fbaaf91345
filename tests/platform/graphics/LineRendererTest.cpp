// The two-point line the trajectory line drives: points, widths and the tint that fades it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/math/Rotation.h"

namespace duel {
namespace {

// Members are initialised in declaration order, so world has to stay first: the object and its
// renderer are created from it. The renderer is given a plain pointer to the material, which asset
// owns.
struct Line {
    World world;
    GameObject* muzzle = world.CreateGameObject("Muzzle");
    LineRenderer* line = muzzle->AddComponent<LineRenderer>();
    std::shared_ptr<Material> asset = std::make_shared<Material>();
    Line() {
        asset->name = "TrajectoryLine";
        asset->shader = ShaderKind::TransparentUnlit;
        asset->tintColor = Color{1, 1, 1, 0.5f};
        line->sharedMaterials = {asset.get()};
    }
};

TEST(LineRenderer, WorldSpacePointsStayPutAndLocalOnesFollowTheObject) {
    Line s;
    // The object is both moved and turned, so a world-space point that wrongly went through its
    // transform would come out somewhere else.
    s.muzzle->transform().SetPositionAndRotation({1, 2, 3}, Euler(0, 90, 0));
    s.line->SetPosition(0, {1, 2, 3});
    s.line->SetPosition(1, {1, 2, 13});
    EXPECT_EQ(s.line->WorldPosition(1), glm::vec3(1, 2, 13));

    s.line->useWorldSpace = false;
    s.line->SetPosition(0, {0, 0, 0});
    s.line->SetPosition(1, {0, 0, 2});
    // A turn of 90 degrees about y takes +z to +x, so the local (0, 0, 2) becomes (2, 0, 0) and
    // lands at (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
    const glm::vec3 end = s.line->WorldPosition(1);
    EXPECT_NEAR(end.x, 3.0f, 1e-5f);
    EXPECT_NEAR(end.y, 2.0f, 1e-5f);
    EXPECT_NEAR(end.z, 3.0f, 1e-5f);
}

TEST(LineRenderer, OutOfRangePointsAreRefusedWithAnError) {
    Line s;
    LogCapture log;
    // A new line has two points, so index 2 is one past the end. The write does not grow the line;
    // the same call succeeds below once the count has been raised to 3.
    s.line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(s.line->positionCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "LineRenderer on 'Muzzle': position 2 is out of range (it has 2)"));
    s.line->SetPositionCount(3);
    s.line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(s.line->GetPosition(2), glm::vec3(9, 9, 9));
}

TEST(LineRenderer, WidthAndColourRunFromStartToEnd) {
    Line s;
    s.line->startWidth = 0.067f;
    s.line->endWidth = 0.267f;
    s.line->startColor = Color::Red();
    s.line->endColor = Color{0, 0, 1, 0};
    // Halfway gives 0.067 + 0.5 * 0.2 = 0.167. A position past the end, such as 2, is held at the
    // end width instead of running on.
    EXPECT_FLOAT_EQ(s.line->WidthAt(0.5f), 0.167f);
    EXPECT_FLOAT_EQ(s.line->WidthAt(2.0f), 0.267f);
    // A quarter of the way from opaque red to clear blue leaves 0.75 red, 0.25 blue and an alpha
    // of 0.75.
    EXPECT_EQ(s.line->ColorAt(0.25f), (Color{0.75f, 0, 0.25f, 0.75f}));

    s.line->SetPosition(1, {0, 0, 4});
    const Bounds b = s.line->bounds();
    // The box reaches half the wider end, 0.1335, beyond the points: up to 4.1335 in z and down to
    // -0.1335 in x.
    EXPECT_FLOAT_EQ(b.max().z, 4.0f + 0.267f / 2);
    EXPECT_FLOAT_EQ(b.min().x, -0.267f / 2);
}

TEST(LineRenderer, TheTintOfItsOwnMaterialFadesItWithoutTouchingOtherLines) {
    Line s;
    LineRenderer* other = s.world.CreateGameObject("OtherMuzzle")->AddComponent<LineRenderer>();
    other->sharedMaterials = {s.asset.get()};
    s.line->startColor = Color{1, 1, 1, 1};

    // What the trajectory line does each frame: its colour with the current opacity into
    // "_TintColor".
    Color tint = s.line->material().GetColor("_TintColor");
    // The line's own material starts out with the values of the shared asset, so the first read
    // returns the asset's tint.
    EXPECT_EQ(tint, (Color{1, 1, 1, 0.5f}));
    tint = Color{1, 0, 0, 0.005f};
    s.line->material().SetColor("_TintColor", tint);

    EXPECT_EQ(s.line->DrawColorAt(0.0f), (Color{1, 0, 0, 0.005f}));
    EXPECT_EQ(other->DrawColorAt(0.0f), (Color{1, 1, 1, 0.5f}))
        << "the shared line material is untouched";

    // The faint red tint is still set, so a green result shows that the shader kind picks which
    // colour is drawn.
    s.line->material().shader = ShaderKind::Unlit;
    s.line->material().color = Color{0, 1, 0, 1};
    EXPECT_EQ(s.line->DrawColorAt(0.0f), (Color{0, 1, 0, 1}))
        << "opaque kinds draw with the main colour";
}

}  // namespace
}  // namespace duel
