#pragma once
// A fixed-time World for the tween tests: frames of 1/60 s unless a test picks
// a step that is exact in binary (0.125, 0.25) to compare values exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace duel::test {

inline constexpr float kFrame = 1.f / 60.f;

class TweenTest : public ::testing::Test {
  protected:
    World world;
    TweenManager& tweens = world.Get<TweenManager>();

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Steps until `done` holds (at most `limit` frames); returns the frames taken.
    template <class F>
    int FramesUntil(F done, int limit = 10000, float dt = kFrame) {
        for (int i = 1; i <= limit; ++i) {
            world.Step(dt);
            if (done()) return i;
        }
        return -1;
    }
};

// Records named events in order.
struct Journal {
    std::vector<std::string> entries;
    auto Note(std::string name) {
        return [this, name = std::move(name)] { entries.push_back(name); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : entries) n += e == name ? 1 : 0;
        return n;
    }
};

}  // namespace duel::test
