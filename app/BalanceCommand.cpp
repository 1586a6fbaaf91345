/*
 * Turns the balance options into a report of enemy balancing, written as a table and, if asked
 * for, a chart. RunBalance checks the options, picks the cohort's switches, fills the input from
 * the session's assets and builds the rows once, so table and chart show the same numbers. Bad
 * options and failed writes return 1, and assets that cannot fill the input return 2. Messages go
 * to stderr, so stdout carries nothing but the table.
 */
#include "app/BalanceCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <vector>

#include "app/OutputFile.h"
#include "game/session/GameSession.h"
#include "game/tools/BalanceReport.h"
#include "game/tools/BalanceSvg.h"
#include "game/tools/BalanceTable.h"

namespace duel::app {
namespace {

// Reports a failed write under the command's name and leaves the exit code to the caller.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::string error;
    if (WriteOutputFile(path, text, "", error)) return true;
    std::fprintf(stderr, "duel balance: %s\n", error.c_str());
    return false;
}

}  // namespace

// The options are bound by reference, so the struct must live until parsing is done. The cohort
// shows no captured default because leaving it unset has a meaning of its own: RunBalance then
// asks the session.
void AddBalanceOptions(CLI::App& sub, BalanceOptions& options) {
    sub.add_option("--from", options.fromLevel, "First level of the report")->capture_default_str();
    sub.add_option("--to", options.toLevel, "Last level of the report")->capture_default_str();
    sub.add_option(
        "--cohort", options.cohort,
        "The A/B cohort whose balancing applies (default: the shared --cohort, else none)");
    sub.add_option("--format", options.format, "Table format")
        ->check(CLI::IsMember({"csv", "json"}))
        ->capture_default_str();
    sub.add_option(
           "--player-levels", options.playerLevels,
           "The player's upgrade levels under AdjustedBalancingV3: saved, or level (N at level N)")
        ->check(CLI::IsMember({"saved", "level"}))
        ->capture_default_str();
    sub.add_option("--out", options.out, "Write the table to this file instead of stdout");
    sub.add_option("--svg", options.svg,
                   "Also write a chart of enemy health and power to this SVG file");
    sub.add_option("--level-rules", options.assets.levelRules, "The level rules asset")
        ->capture_default_str();
    sub.add_option("--health-upgrade", options.assets.healthUpgrade, "The health upgrade asset")
        ->capture_default_str();
    sub.add_option("--power-upgrade", options.assets.powerUpgrade, "The power upgrade asset")
        ->capture_default_str();
    sub.add_option("--replacement-power-upgrade", options.assets.replacementPowerUpgrade,
                   "The power upgrade of the adjusted balancings")
        ->capture_default_str();
}

// The format and player-levels checks repeat the parser's, so a caller that fills BalanceOptions
// without the command line gets the same refusals.
int RunBalance(GameSession& session, const BalanceOptions& options) {
    // The order of the tests matters: once both ends are known to be at least 1 and in order, the
    // subtraction cannot overflow. The range is inclusive, so 1 to 100000 (difference 99999)
    // passes and 1 to 100001 is refused.
    if (options.fromLevel < 1 || options.toLevel < options.fromLevel ||
        options.toLevel - options.fromLevel >= kMaxBalanceLevels) {
        std::fprintf(
            stderr,
            "duel balance: the levels must run from 1 up, at most %d of them (got %d to %d)\n",
            kMaxBalanceLevels, options.fromLevel, options.toLevel);
        return 1;
    }
    if (options.format != "csv" && options.format != "json") {
        std::fprintf(stderr, "duel balance: unknown format '%s' (csv or json)\n",
                     options.format.c_str());
        return 1;
    }

    if (options.playerLevels != "saved" && options.playerLevels != "level") {
        std::fprintf(stderr, "duel balance: unknown player levels '%s' (saved or level)\n",
                     options.playerLevels.c_str());
        return 1;
    }

    BalanceReportInput input;
    input.fromLevel = options.fromLevel;
    input.toLevel = options.toLevel;
    input.playerLevelsFollowTheLevel = options.playerLevels == "level";
    // A cohort given on the command line wins even when it is empty; only an unset one falls back
    // to the session's.
    const std::string cohort = options.cohort.value_or(session.options().cohort);
    // An unknown cohort is a warning, not a failure: the report goes on with the default switches.
    if (!SetBalanceSwitchesForCohort(cohort, input)) {
        std::fprintf(stderr,
                     "duel balance: '%s' is not a cohort of the game: the default switches apply\n",
                     cohort.c_str());
    }
    std::string error;
    std::vector<std::string> notes;
    // Notes are printed only when the input could be filled; on failure the error stands alone,
    // prefixed with the assets folder.
    if (!FillBalanceInputFromAssets(session.assets(), options.assets, input, error, notes)) {
        std::fprintf(stderr, "%s: %s\n", session.assets().root().string().c_str(), error.c_str());
        return 2;
    }
    for (const std::string& note : notes) std::fprintf(stderr, "duel balance: %s\n", note.c_str());

    const std::vector<BalanceRow> rows = BuildBalanceReport(input);
    const std::string table =
        options.format == "json" ? BalanceJson(input, rows) : BalanceCsv(rows);
    if (options.out.empty()) {
        const bool written = std::fwrite(table.data(), 1, table.size(), stdout) == table.size();
        // Output is buffered, so a full disk or a closed pipe may show only at the flush. The
        // flush therefore runs first, even after a short write, and both results count.
        if (std::fflush(stdout) != 0 || !written) {
            std::perror("duel balance: cannot write the table to the standard output");
            return 1;
        }
    } else if (!WriteFile(options.out, table)) {
        return 1;
    }
    // The table is already out by now, so a chart that cannot be written returns 1 but leaves the
    // table in place.
    if (!options.svg.empty()) {
        const std::string title = "Enemy balancing, levels " + std::to_string(input.fromLevel) +
                                  " to " + std::to_string(input.toLevel) + ", cohort " +
                                  (cohort.empty() ? std::string("none (the defaults)") : cohort);
        if (!WriteFile(options.svg, BalanceSvg(rows, title))) return 1;
    }
    return 0;
}

}  // namespace duel::app
