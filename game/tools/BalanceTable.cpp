/*
 * Writes the balance rows as text, either as CSV with one line per row or as a JSON document that
 * also records the report's settings. Both take the numbers as BuildBalanceReport left them and
 * compute nothing new. The three outcomes become repeated column groups in the CSV and an array in
 * the JSON, in the same order from low to high. A field added to a row has to be added to each
 * writer by hand.
 */
#include "game/tools/BalanceTable.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "game/tools/BalanceReport.h"

namespace duel {
namespace {

// Column prefixes, matched by position to a row's `outcomes`; a change in the order of one must be
// made in the other.
constexpr const char* kOutcomeNames[] = {"low", "mid", "high"};

// Whole numbers as integers, other floats as their shortest exact decimal, so that
// JSON shows 720 and 0.05, not 720.0 and the double nearest to the float 0.05.
nlohmann::ordered_json Tidy(float value) {
    // The bound lies below 2^53, about 9.007e15, so the cast fits in 64 bits and the integer stays
    // exact for readers that hold JSON numbers as doubles.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15f) {
        return static_cast<std::int64_t>(value);
    }
    // Going through text matters: 0.05f prints as 0.05 and is read back as the double 0.05, while
    // a direct conversion would show 0.05000000074505806. Infinity and NaN pass through as they
    // are, and the JSON library writes them as null.
    const std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

// A line has 9 + 3 * 10 + 2 = 41 columns. The header and the values are written by separate format
// strings, so their order must be kept in step. No rows give the header alone.
std::string BalanceCsv(const std::vector<BalanceRow>& rows) {
    std::string out = "level,stage,dummy,D,L,l,growth,boss_factor,budget";
    for (const char* p : kOutcomeNames) {
        out += fmt::format(
            ",{0}_s,{0}_r,{0}_health_budget,{0}_power_budget,{0}_health_level,{0}_power_level"
            ",{0}_health_at_level,{0}_power_at_level,{0}_health,{0}_power",
            p);
    }
    out += ",player_health,player_power\n";
    for (const BalanceRow& row : rows) {
        // No field needs quoting, as each is a number or one of the two stage names.
        out += fmt::format("{},{},{},{},{},{},{},{},{}", row.level, BalanceStageName(row.stage),
                           row.dummyLevel ? 1 : 0, row.D, row.L, row.l, row.growth, row.bossFactor,
                           row.budget);
        for (const BalanceSplitOutcome& o : row.outcomes) {
            out += fmt::format(",{},{},{},{},{},{},{},{},{},{}", o.split, o.mirrorDraw,
                               o.healthBudget, o.powerBudget, o.healthLevel, o.powerLevel,
                               o.healthAtLevel, o.powerAtLevel, o.health, o.power);
        }
        out += fmt::format(",{},{}\n", row.playerHealth, row.playerPower);
    }
    return out;
}

std::string BalanceJson(const BalanceReportInput& input, const std::vector<BalanceRow>& rows) {
    // The ordered type keeps keys in the order they are set, where the library's default type
    // would sort them by name.
    nlohmann::ordered_json doc;
    doc["cohort"] = input.cohort;
    doc["fromLevel"] = input.fromLevel;
    doc["toLevel"] = input.toLevel;
    doc["dummyLevels"] = input.dummyLevels;
    doc["levelsBetweenBossBattles"] = input.levelsBetweenBossBattles;
    doc["playerLevels"] = input.playerLevelsFollowTheLevel ? "level" : "saved";
    doc["switches"] = {{"AdjustedBalancing", input.adjustedBalancing},
                       {"AdjustedBalancingV2", input.adjustedBalancingV2},
                       {"AdjustedBalancingV3", input.adjustedBalancingV3},
                       {"ImprovedBosses", input.improvedBosses}};
    // Made an array explicitly, so that a report with no rows writes [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BalanceRow& row : rows) {
        nlohmann::ordered_json r;
        r["level"] = row.level;
        r["stage"] = BalanceStageName(row.stage);
        r["dummyLevel"] = row.dummyLevel;
        r["D"] = row.D;
        r["L"] = row.L;
        r["l"] = row.l;
        r["growth"] = Tidy(row.growth);
        r["bossFactor"] = Tidy(row.bossFactor);
        r["budget"] = Tidy(row.budget);
        r["player"] = {{"health", Tidy(row.playerHealth)}, {"power", Tidy(row.playerPower)}};
        nlohmann::ordered_json outcomes = nlohmann::ordered_json::array();
        for (const BalanceSplitOutcome& o : row.outcomes) {
            // A braced list of pairs that each start with a string becomes an object, so this adds
            // one object per outcome.
            outcomes.push_back({{"s", Tidy(o.split)},
                                {"r", Tidy(o.mirrorDraw)},
                                {"healthBudget", Tidy(o.healthBudget)},
                                {"powerBudget", Tidy(o.powerBudget)},
                                {"healthLevel", o.healthLevel},
                                {"powerLevel", o.powerLevel},
                                {"healthAtLevel", Tidy(o.healthAtLevel)},
                                {"powerAtLevel", Tidy(o.powerAtLevel)},
                                {"health", Tidy(o.health)},
                                {"power", Tidy(o.power)}});
        }
        r["outcomes"] = std::move(outcomes);
        list.push_back(std::move(r));
    }
    doc["rows"] = std::move(list);
    return doc.dump(2) + "\n";
}

}  // namespace duel
