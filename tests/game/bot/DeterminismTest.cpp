// Two runs with the same seed and cohort play the same game event for event; another
// seed plays another.

#include <functional>

#include "tests/game/bot/WholeRun.h"
#include "tests/support/TempDir.h"

namespace duel::bot {
namespace {

std::size_t TraceHash(std::uint64_t seed, const char* cohort) {
    duel::test::TempDir saves;
    const test::PlayedRun run = test::Play(saves.path(), cohort, 1, seed);
    // Whether the level was won, lost or stalled, the same seed must play it the same;
    // the whole-run tests judge the outcome.
    EXPECT_GE(run.trace.size(), 5u) << "a run that played: launch, load, play prompt and fight";
    return std::hash<std::string>{}(run.traceText);
}

TEST(AutoplayDeterminism, TheSameSeedAndCohortGiveTheSameTrace) {
    EXPECT_EQ(TraceHash(7, ""), TraceHash(7, ""));
    EXPECT_EQ(TraceHash(7, "TouchPointAim"), TraceHash(7, "TouchPointAim"));
}

TEST(AutoplayDeterminism, AnotherSeedGivesAnotherTrace) {
    EXPECT_NE(TraceHash(7, ""), TraceHash(8, ""));
}

}  // namespace
}  // namespace duel::bot
