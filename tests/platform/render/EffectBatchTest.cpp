#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/EffectBatch.h"

namespace duel {
namespace {

CameraView Camera() {
    return CameraView::LookAt({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 60.0f, 1.0f);
}

TEST(EffectBatch, BillboardsFaceTheCameraAndSortBackToFront) {
    DrawList list;
    BillboardDraw near;
    near.position = {0.0f, 0.0f, -5.0f};
    near.size = 2.0f;
    BillboardDraw far = near;
    far.position = {1.0f, 0.0f, 5.0f};
    BillboardDraw glow = near;
    glow.additive = true;
    list.AddBillboard(near);
    list.AddBillboard(far);
    list.AddBillboard(glow);

    EffectBatch batch;
    batch.Build(list, Camera());
    ASSERT_EQ(batch.blended().size(), 12u);
    ASSERT_EQ(batch.additive().size(), 6u);
    EXPECT_EQ(batch.quadCount(), 3);
    // The far one first, so the near one covers it.
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(batch.blended()[static_cast<std::size_t>(i)].position.z, 5.0f);
    for (int i = 6; i < 12; ++i)
        EXPECT_FLOAT_EQ(batch.blended()[static_cast<std::size_t>(i)].position.z, -5.0f);
    // Square across the view, size metres wide.
    float minX = 1e9f;
    float maxX = -1e9f;
    for (int i = 6; i < 12; ++i) {
        minX = std::min(minX, batch.blended()[static_cast<std::size_t>(i)].position.x);
        maxX = std::max(maxX, batch.blended()[static_cast<std::size_t>(i)].position.x);
    }
    EXPECT_FLOAT_EQ(maxX - minX, 2.0f);
}

TEST(EffectBatch, LinesAreStripsTurnedTowardsTheEye) {
    DrawList list;
    LineDraw line;
    line.from = {0.0f, -2.0f, 0.0f};
    line.to = {0.0f, 2.0f, 0.0f};
    line.fromWidth = 0.4f;
    line.toWidth = 0.0f;
    list.AddLine(line);
    EffectBatch batch;
    const CameraView camera = Camera();
    batch.Build(list, camera);
    ASSERT_EQ(batch.blended().size(), 6u);
    for (const EffectVertex& v : batch.blended()) {
        // Flat across the view direction (the camera looks along z): no depth offset.
        EXPECT_FLOAT_EQ(v.position.z, 0.0f);
        const float halfWidth = v.position.y < 0.0f ? 0.2f : 0.0f;
        EXPECT_NEAR(std::abs(v.position.x), halfWidth, 1e-6f);
    }
    // A segment pointing at the eye still gets a width (across the screen).
    list.lines[0].from = {0.0f, 0.0f, -2.0f};
    list.lines[0].to = {0.0f, 0.0f, 2.0f};
    list.lines[0].toWidth = 0.4f;
    batch.Build(list, camera);
    float spread = 0.0f;
    for (const EffectVertex& v : batch.blended()) spread = std::max(spread, std::abs(v.position.x));
    EXPECT_NEAR(spread, 0.2f, 1e-6f);
}

}  // namespace
}  // namespace duel
