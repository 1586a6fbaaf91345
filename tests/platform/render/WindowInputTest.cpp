/*
 * Tests pointer input in two halves, without opening a window: turning a window point into a
 * drawable pixel, and holding polled events until a frame takes them. The conversion is checked
 * against a table of cases. The source is filled by pushes and emptied by a poll, except for its
 * axes, which keep their last state.
 */
#include <gtest/gtest.h>

#include "platform/render/PointerMapping.h"
#include "platform/render/WindowInputSource.h"

namespace duel {
namespace {

TEST(PointerMapping, WindowPointsBecomeBottomUpDrawablePixels) {
    struct Case {
        const char* name;
        glm::ivec2 point;
        glm::ivec2 window;
        glm::ivec2 drawable;
        glm::vec2 pixels;
    };
    // Expected values are pixel centres: half a point is added before scaling, and y is flipped.
    // For point (539, 959) at two pixels a point, x is 539.5 * 2 = 1079 and y is 1920 - 959.5 * 2
    // = 1.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {540, 960}, {540, 960}, {0.5f, 959.5f}},
        {"bottom-right corner", {539, 959}, {540, 960}, {540, 960}, {539.5f, 0.5f}},
        {"middle", {270, 480}, {540, 960}, {540, 960}, {270.5f, 479.5f}},
        {"HiDPI: two pixels a point", {0, 0}, {540, 960}, {1080, 1920}, {1.0f, 1919.0f}},
        {"HiDPI bottom-right", {539, 959}, {540, 960}, {1080, 1920}, {1079.0f, 1.0f}},
        {"minimised window", {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 p = WindowPointToPixels(c.point, c.window, c.drawable);
        EXPECT_FLOAT_EQ(p.x, c.pixels.x);
        EXPECT_FLOAT_EQ(p.y, c.pixels.y);
    }
}

TEST(WindowInputSource, HandsEveryPolledEventToTheNextFrameInOrder) {
    using Kind = PointerEvent::Kind;
    WindowInputSource source;
    WindowEvents first;
    first.pointer = {{Kind::Down, {10, 10}}, {Kind::Move, {20, 10}}};
    first.horizontal = 1.0f;
    WindowEvents second;
    second.pointer = {{Kind::Up, {30, 10}}};
    second.vertical = -1.0f;
    source.Push(first);
    source.Push(second);

    InputFrame frame;
    source.Poll(frame);
    ASSERT_EQ(frame.pointer.size(), 3u);
    EXPECT_EQ(frame.pointer[0].kind, Kind::Down);
    EXPECT_EQ(frame.pointer[2].kind, Kind::Up);
    EXPECT_EQ(frame.pointer[2].position, glm::vec2(30, 10));
    // The axes are the keys' state at the latest poll.
    EXPECT_EQ(frame.horizontal, 0.0f);
    EXPECT_EQ(frame.vertical, -1.0f);

    InputFrame next;
    source.Poll(next);
    EXPECT_TRUE(next.pointer.empty());
    EXPECT_EQ(next.vertical, -1.0f);
}

}  // namespace
}  // namespace duel
