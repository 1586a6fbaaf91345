/*
 * Sends haptic requests through a World's Haptics and checks the two places they end up: the
 * record read by requests() and CountOf(), and the queue that TakePending() empties. Stepping the
 * world moves the frame number stamped on later requests. Switching haptics off empties the queue
 * and keeps new requests out of it, but the record still grows until ClearRequests().
 */
#include <gtest/gtest.h>

#include "platform/audio/Haptics.h"
#include "platform/core/World.h"

namespace duel {
namespace {

TEST(HapticsRecord, KeepsEveryPatternInOrderWithItsFrame) {
    World world;
    Haptics& haptics = world.Get<Haptics>();
    haptics.LightImpact();
    world.Step(0.1f);
    haptics.MediumImpact();
    haptics.HeavyImpact();
    world.Step(0.1f);
    haptics.SoftImpact();
    haptics.Play(HapticPattern::MediumImpact);

    const auto& r = haptics.requests();
    ASSERT_EQ(r.size(), 5u);
    const HapticPattern expected[] = {HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                      HapticPattern::HeavyImpact, HapticPattern::SoftImpact,
                                      HapticPattern::MediumImpact};
    // The number counts the steps finished before the request: none for the first, one for the
    // next two, two for the last pair.
    const std::int64_t frames[] = {0, 1, 1, 2, 2};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].pattern, expected[i]) << i;
        EXPECT_EQ(r[i].frame, frames[i]) << i;
        EXPECT_FALSE(r[i].disabled);
    }
    EXPECT_EQ(haptics.CountOf(HapticPattern::MediumImpact), 2u);
    EXPECT_EQ(haptics.CountOf(HapticPattern::HeavyImpact), 1u);
}

TEST(HapticsSwitch, DisabledRequestsAreRecordedButNotFelt) {
    World world;
    Haptics& haptics = world.Get<Haptics>();
    EXPECT_TRUE(haptics.hapticsEnabled());
    haptics.MediumImpact();
    haptics.SetHapticsEnabled(false);  // a request not yet felt is dropped too
    haptics.HeavyImpact();
    EXPECT_TRUE(haptics.TakePending().empty());

    haptics.SetHapticsEnabled(true);
    haptics.SoftImpact();
    // Just the request made after switching back on is left; turning haptics on does not revive
    // the dropped ones.
    const auto pending = haptics.TakePending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].pattern, HapticPattern::SoftImpact);
    EXPECT_TRUE(haptics.TakePending().empty());

    const auto& r = haptics.requests();
    ASSERT_EQ(r.size(), 3u);
    // The flag holds the switch's state at the time of asking. This request was dropped from the
    // queue later, yet it stays marked as enabled.
    EXPECT_FALSE(r[0].disabled);
    EXPECT_TRUE(r[1].disabled);
    EXPECT_FALSE(r[2].disabled);
    haptics.ClearRequests();
    EXPECT_TRUE(haptics.requests().empty());
}

}  // namespace
}  // namespace duel
