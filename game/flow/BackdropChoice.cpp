/*
 * Turns the input and the old state into a choice plus the state to keep. ChooseBackdrop checks
 * the environment index and the list first, because Replay, Bonus and ChooseRegular rely on both
 * being valid. These three edit out.state in place and leave source at None when nothing can be
 * loaded. With nextEnvAfterVisitingAllBackdrops on, ChooseRegular walks to the next environment;
 * with it off, AdvanceEnvironmentAtNextLevel does.
 */
#include "game/flow/BackdropChoice.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/Log.h"

namespace duel {
namespace {

using Source = BackdropChoice::Source;

// With a count of 0 no index is in range, so empty lists need no separate test.
bool InRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Capped so that the narrowing to int cannot turn a huge size into a negative count.
int Count(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, static_cast<std::size_t>(INT32_MAX)));
}

// count must be at least 1, since std::clamp needs its upper bound not to lie below 0. The clamp
// also keeps a generator that returns count itself inside the list.
int DrawIndex(const BackdropChoiceInput& input, int count) {
    if (!input.randomIndex) return 0;
    return std::clamp(input.randomIndex(count), 0, count - 1);
}

void LogNoRegularBackdrop(int environmentIndex) {
    log::Error("Environment {} has no regularBackdrop.", environmentIndex);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Copies the indices out of the state, so it must run after their last change.
BackdropChoice& Regular(BackdropChoice& out) {
    out.source = Source::Regular;
    out.environmentIndex = out.state.environmentIndex;
    out.backdropIndex = out.state.backdropIndex;
    return out;
}

// The backdrop of a lost fight, played again without a new choice.
BackdropChoice& Replay(const BackdropChoiceInput& input, BackdropChoice& out) {
    BackdropChoiceState& s = out.state;
    const std::vector<int>* env = &input.environments[static_cast<std::size_t>(s.environmentIndex)];
    if (env->empty()) {
        LogNoRegularBackdrop(s.environmentIndex);
        // Noted before the reset, so that an empty environment 0 is logged once and not twice.
        const bool wasFirst = s.environmentIndex == 0;
        s.environmentIndex = 0;
        s.backdropIndex = 0;
        env = &input.environments[0];
        if (env->empty()) {
            if (!wasFirst) LogNoRegularBackdrop(0);
            return out;
        }
    }
    // The environment may just have changed or hold fewer entries than before: index 4 among 3
    // backdrops becomes 0.
    if (!InRange(s.backdropIndex, env->size())) {
        log::Error("Backdrop index {} goes over the regular backdrops of environment {}.",
                   s.backdropIndex, s.environmentIndex);
        s.backdropIndex = 0;
    }
    return Regular(out);
}

BackdropChoice& Bonus(const BackdropChoiceInput& input, BackdropChoice& out) {
    BackdropChoiceState& s = out.state;
    s.backdropIndex = 0;
    if (!input.nextEnvAfterVisitingAllBackdrops) {
        out.source = Source::EnvironmentBonus;
        out.environmentIndex = s.environmentIndex;
        return out;
    }
    const int count = input.bonusStageBackdropCount;
    if (count <= 0) {
        log::Error("There are no bonus stage backdrops to choose from.");
        return out;
    }
    if (!InRange(s.bonusStageBackdropIndex, static_cast<std::size_t>(count)))
        s.bonusStageBackdropIndex = 0;
    out.source = Source::SharedBonus;
    out.bonusBackdropIndex = s.bonusStageBackdropIndex;
    // The choice above keeps the index from before this step. With 3 entries successive bonus
    // stages take 0, 1, 2 and then 0 again.
    s.bonusStageBackdropIndex =
        s.bonusStageBackdropIndex + 1 >= count ? 0 : s.bonusStageBackdropIndex + 1;
    return out;
}

BackdropChoice& ChooseRegular(const BackdropChoiceInput& input, BackdropChoice& out) {
    BackdropChoiceState& s = out.state;
    const std::vector<int>& barriers =
        input.environments[static_cast<std::size_t>(s.environmentIndex)];
    // With linear progression off the computed maximum is 0, so levels from 1 up are never in
    // fixed order.
    const bool fixedOrder = input.level < input.linearProgressionMaxLevel;

    std::vector<int> candidates;
    for (int i = 0; i < Count(barriers.size()); ++i) {
        // This tests the switch and not fixedOrder: past the fixed range the last backdrop is
        // still let through here, and only the visited list can rule it out.
        const bool mayRepeatLast =
            input.linearLevelProgression || i != s.backdropIndex || input.bossStage;
        const bool reached = barriers[static_cast<std::size_t>(i)] <= input.level;
        // The fixed order goes round the same backdrops repeatedly, so visited ones must stay
        // available to it.
        const bool fresh = fixedOrder || !Contains(s.visitedBackdropIndexes, i);
        if (mayRepeatLast && reached && fresh) candidates.push_back(i);
    }

    if (!candidates.empty()) {
        const int count = Count(candidates.size());
        int c = DrawIndex(input, count);
        if (fixedOrder) {
            int d = 0;
            if (input.dummyLevel) {
                d = input.level > 0 ? input.level - 1 : 0;  // clamped below all the same
            } else {
                // Highest barrier first, so d = 0 means the backdrop unlocked last. The stable
                // sort keeps equal barriers in list order, which makes the order repeatable.
                std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
                    return barriers[static_cast<std::size_t>(a)] >
                           barriers[static_cast<std::size_t>(b)];
                });
                // With 4 levels between bosses a round is 5 long; after 3 dummy levels, levels 4
                // to 8 give d = 0 to 4 and level 9 gives 0 again. The 64-bit type keeps the + 1
                // from overflowing.
                const std::int64_t round =
                    std::int64_t{std::max(input.levelsBetweenBossBattles, 0)} + 1;
                // Truncating remainder: a level at or below D gives a negative d, clamped to the
                // highest barrier.
                d = static_cast<int>((std::int64_t{input.level} - input.dummyLevelCount - 1) %
                                     round);
            }
            // A round can be longer than the list: with 3 candidates, d = 3 and d = 4 both take
            // the last one.
            c = std::clamp(d, 0, count - 1);
        }
        // The candidate's own index. Looking the entry up by value instead would
        // give the first of two identical entries, and the second would then
        // never count as visited.
        s.backdropIndex = candidates[static_cast<std::size_t>(c)];
    } else {
        const int envCount = Count(input.environments.size());
        if (barriers.empty()) {
            // Fall back to the first environment rather than walking on from it:
            // the walk could land on this same empty environment again.
            LogNoRegularBackdrop(s.environmentIndex);
            const bool wasFirst = s.environmentIndex == 0;
            s.environmentIndex = 0;
            if (input.nextEnvAfterVisitingAllBackdrops) s.visitedBackdropIndexes.clear();
            if (input.environments[0].empty()) {
                if (!wasFirst) LogNoRegularBackdrop(0);
                s.backdropIndex = 0;
                return out;
            }
        } else if (input.nextEnvAfterVisitingAllBackdrops) {
            // With a single environment this leads back to it, and clearing the visited list
            // starts a new pass through its backdrops.
            s.environmentIndex = s.environmentIndex + 1 >= envCount ? 0 : s.environmentIndex + 1;
            s.visitedBackdropIndexes.clear();
            if (input.environments[static_cast<std::size_t>(s.environmentIndex)].empty()) {
                LogNoRegularBackdrop(s.environmentIndex);
                s.environmentIndex = 0;
                if (input.environments[0].empty()) {
                    LogNoRegularBackdrop(0);
                    s.backdropIndex = 0;
                    return out;
                }
            }
        }
        // The first backdrop is taken here without testing its barrier, the visited list or the
        // last index, so a stage still gets a backdrop when no candidate is left.
        s.backdropIndex = 0;
    }
    // Dummy levels are not recorded, so they use up none of the backdrops of the regular walk.
    if (!input.dummyLevel) s.visitedBackdropIndexes.push_back(s.backdropIndex);
    return Regular(out);
}

}  // namespace

BackdropChoice ChooseBackdrop(const BackdropChoiceInput& input, BackdropChoiceState state) {
    BackdropChoice out;
    out.state = std::move(state);
    if (input.testSceneEnabled) {
        out.source = Source::TestScene;
        return out;
    }
    BackdropChoiceState& s = out.state;
    // Comes after the test scene, which returns the state untouched. An empty list fails this
    // check as well, so it logs both errors.
    if (!InRange(s.environmentIndex, input.environments.size())) {
        log::Error("Environment Index goes over data list count.");
        s.environmentIndex = 0;
    }
    if (input.environments.empty()) {
        log::Error("The environment list is empty: there is no backdrop to load.");
        return out;
    }
    // Tested before the bonus stage, so a lost fight does not move the shared bonus list on.
    if (!input.changeBackdrop) return Replay(input, out);
    if (input.bonusStage) return Bonus(input, out);
    return ChooseRegular(input, out);
}

// With 2 environments, 4 levels between bosses, 3 dummy levels and a highest barrier of 20, round
// is 10 and the result is 3 + 10 * (17 / 10 + 1) + 1 = 24: levels 4 to 23 make two whole rounds.
int ComputeLinearProgressionMaxLevel(bool linearLevelProgression, int dummyLevelCount,
                                     std::span<const std::vector<int>> environments,
                                     int levelsBetweenBossBattles) {
    if (!linearLevelProgression || environments.empty()) return 0;
    bool any = false;
    std::int64_t maxBarrier = 0;
    for (const std::vector<int>& barriers : environments) {
        for (int barrier : barriers) {
            // The first barrier replaces the initial 0, so a list of only negative barriers yields
            // its real maximum.
            maxBarrier = any ? std::max<std::int64_t>(maxBarrier, barrier) : barrier;
            any = true;
        }
    }
    const std::int64_t D = dummyLevelCount;
    // At least 1, because the empty list has returned already, so the division below is defined.
    const std::int64_t round = static_cast<std::int64_t>(environments.size()) *
                               (std::int64_t{std::max(levelsBetweenBossBattles, 0)} + 1);
    const std::int64_t level = D + round * ((maxBarrier - D) / round + 1) + 1;
    return static_cast<int>(std::clamp<std::int64_t>(level, INT32_MIN, INT32_MAX));
}

int StoredIndexOrZero(int stored, std::size_t count) {
    return InRange(stored, count) ? stored : 0;
}

BackdropChoiceState AdvanceEnvironmentAtNextLevel(BackdropChoiceState state,
                                                  std::size_t environmentCount,
                                                  bool nextEnvAfterVisitingAllBackdrops) {
    if (nextEnvAfterVisitingAllBackdrops) return state;
    // Signed 64-bit values make a count of 0 compare as -1 and not as a huge number. With 3
    // environments, index 2 goes to 0.
    const bool atLast = static_cast<std::int64_t>(state.environmentIndex) ==
                        static_cast<std::int64_t>(environmentCount) - 1;
    state.environmentIndex = atLast ? 0 : state.environmentIndex + 1;
    // The indexes belong to the environment being left; kept, they would rule out backdrops of the
    // new one.
    state.visitedBackdropIndexes.clear();
    return state;
}

}  // namespace duel
