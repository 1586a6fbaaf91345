// The run recorder's count of upgrades bought holds at any upgrade level: two levels
// near the int's end are added in 64 bits and the count stops at the int's end.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/bot/RunRecorder.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel::bot {
namespace {

TEST(RunRecorder, CountsUpgradesBoughtUpToTheIntsEnd) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    World world;
    AssetDatabase& assets = world.Get<AssetDatabase>();
    auto& level = assets.vars().Add<std::int32_t>("CurrentLevel", 1);
    auto& power = assets.vars().Add<std::int32_t>("CurrentPowerLevel", 1);
    auto& health = assets.vars().Add<std::int32_t>("CurrentHealthLevel", 1);
    RunRecorder recorder(world, assets);
    std::vector<LevelRecord> ended;
    recorder.onLevel = [&](const LevelRecord& l) { ended.push_back(l); };

    EventBus& events = world.Get<EventBus>();
    events.Send("LoadGame");
    power.SetValue(2);
    recorder.Sample();
    power.SetValue(kMax);
    health.SetValue(kMax);
    recorder.Sample();
    level.SetValue(2);
    events.Send("LevelCompleted");
    events.Send("LoadGame");  // the level number went on: the level is closed

    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, "won");
    EXPECT_EQ(ended[0].upgradesBought, kMax);
}

}  // namespace
}  // namespace duel::bot
