/*
 * Turns the records of an autoplay run into three outputs: a JSON object, a fixed-width text table
 * and a one-line description of a stage. The JSON and the table both walk the run's levels in
 * stored order and then call the same summing helper, so their totals agree. The stage line works
 * from a single record and needs no run around it. Nothing here changes the records or writes to a
 * file; the callers get values back.
 */
#include "game/bot/RunSummary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace duel::bot {

namespace {

// Each inner pair starts with a string, so nlohmann::json builds an object and not an array of
// arrays. The level number is left out because ToJson nests the result inside its level's entry.
nlohmann::json StageJson(const StageRecord& s) {
    return {{"stage", s.stage},
            {"kind", s.kind},
            {"outcome", s.outcome},
            {"afterRevive", s.afterRevive},
            {"enemies", s.enemies},
            {"gameSeconds", s.gameSeconds},
            {"realSeconds", s.realSeconds},
            {"frames", s.frames},
            {"shotsFired", s.shotsFired},
            {"shotsHit", s.shotsHit},
            {"headshots", s.headshots},
            {"enemyShotsFired", s.enemyShotsFired},
            {"enemyPowerupShots", s.enemyPowerupShots},
            {"enemyPowerups", s.enemyPowerups},
            {"powerup", s.powerup}};
}

// Sums over a list of levels, all starting at zero, so a run with no levels gives zeros
// throughout. There is no balance here: it is carried from level to level, and adding it up would
// mean nothing.
struct Totals {
    int won = 0, lost = 0, stages = 0, encounters = 0, shotsFired = 0, shotsHit = 0, headshots = 0,
        enemyShotsFired = 0, enemyPowerupShots = 0, upgrades = 0;
    double gameSeconds = 0.0, realSeconds = 0.0, coinsEarned = 0.0;
    std::int64_t frames = 0;
};

Totals Add(const std::vector<LevelRecord>& levels) {
    Totals t;
    // Any outcome other than exactly "won" counts as lost, so won + lost equals the number of
    // levels. Table relies on this for its "won/played" cell.
    for (const LevelRecord& l : levels) {
        (l.outcome == "won" ? t.won : t.lost) += 1;
        // Stages are counted from the nested records, while encounters come from the level's own
        // field; the two need not be equal.
        t.stages += static_cast<int>(l.stages.size());
        t.encounters += l.encounters;
        t.shotsFired += l.shotsFired;
        t.shotsHit += l.shotsHit;
        t.headshots += l.headshots;
        t.enemyShotsFired += l.enemyShotsFired;
        t.enemyPowerupShots += l.enemyPowerupShots;
        t.upgrades += l.upgradesBought;
        t.gameSeconds += l.gameSeconds;
        t.realSeconds += l.realSeconds;
        t.coinsEarned += l.coinsEarned;
        t.frames += l.frames;
    }
    return t;
}

}  // namespace

nlohmann::json RunSummary::ToJson() const {
    nlohmann::json out;
    out["seed"] = seed;
    out["cohort"] = cohort;
    out["scheme"] = scheme;
    out["completed"] = completed;
    out["interrupted"] = interrupted;
    out["error"] = error;
    // Set to an array up front so that a run with no finished level gives [] and not null; the
    // same goes for each level's "stages" below.
    out["levels"] = nlohmann::json::array();
    for (const LevelRecord& l : levels) {
        nlohmann::json level = {{"level", l.level},
                                {"outcome", l.outcome},
                                {"encounters", l.encounters},
                                {"gameSeconds", l.gameSeconds},
                                {"realSeconds", l.realSeconds},
                                {"frames", l.frames},
                                {"shotsFired", l.shotsFired},
                                {"shotsHit", l.shotsHit},
                                {"headshots", l.headshots},
                                {"enemyShotsFired", l.enemyShotsFired},
                                {"enemyPowerupShots", l.enemyPowerupShots},
                                {"coinsEarned", l.coinsEarned},
                                {"balance", l.balance},
                                {"upgradesBought", l.upgradesBought}};
        level["stages"] = nlohmann::json::array();
        for (const StageRecord& s : l.stages) level["stages"].push_back(StageJson(s));
        out["levels"].push_back(std::move(level));
    }
    const Totals t = Add(levels);
    // Revives, video offers and logged errors come from the run itself, since the sums over levels
    // do not hold them.
    out["totals"] = {{"levels", levels.size()},
                     {"won", t.won},
                     {"lost", t.lost},
                     {"stages", t.stages},
                     {"encounters", t.encounters},
                     {"gameSeconds", t.gameSeconds},
                     {"realSeconds", t.realSeconds},
                     {"frames", t.frames},
                     {"shotsFired", t.shotsFired},
                     {"shotsHit", t.shotsHit},
                     {"headshots", t.headshots},
                     {"enemyShotsFired", t.enemyShotsFired},
                     {"enemyPowerupShots", t.enemyPowerupShots},
                     {"coinsEarned", t.coinsEarned},
                     {"upgradesBought", t.upgrades},
                     {"revives", revives},
                     {"videoOffersTaken", videoOffersTaken},
                     {"errorsLogged", errorsLogged}};
    return out;
}

// The header, level rows and totals row each have their own format string with the same 14 column
// widths, so a change to a column must be made in all three. Widths are minimums: a longer value
// is not cut but pushes the rest of its row right.
std::string RunSummary::Table() const {
    // "foe shots": the enemies' shots; "pw shots": those fired holding a powerup.
    std::string out = fmt::format(
        "{:>5} {:>7} {:>6} {:>8} {:>7} {:>8} {:>6} {:>5} {:>5} {:>9} {:>8} {:>8} {:>9} {:>8}\n",
        "level", "outcome", "stages", "game s", "real s", "frames", "shots", "hits", "heads",
        "foe shots", "pw shots", "coins", "balance", "upgrades");
    for (const LevelRecord& l : levels) {
        // Rounding is for display only: coins of 149.6 print as 150, while ToJson keeps the full
        // value.
        out += fmt::format(
            "{:>5} {:>7} {:>6} {:>8.1f} {:>7.2f} {:>8} {:>6} {:>5} {:>5} {:>9} {:>8} {:>8.0f} "
            "{:>9.0f} {:>8}\n",
            l.level, l.outcome, l.stages.size(), l.gameSeconds, l.realSeconds, l.frames,
            l.shotsFired, l.shotsHit, l.headshots, l.enemyShotsFired, l.enemyPowerupShots,
            l.coinsEarned, l.balance, l.upgradesBought);
    }
    const Totals t = Add(levels);
    // With 3 levels won and 1 lost, the outcome cell reads "3/4". The balance cell is a blank
    // string, so its field is {:>9} without .0f, a number format that fmt rejects for text.
    out += fmt::format(
        "{:>5} {:>7} {:>6} {:>8.1f} {:>7.2f} {:>8} {:>6} {:>5} {:>5} {:>9} {:>8} {:>8.0f} {:>9} "
        "{:>8}\n",
        "all", fmt::format("{}/{}", t.won, t.won + t.lost), t.stages, t.gameSeconds, t.realSeconds,
        t.frames, t.shotsFired, t.shotsHit, t.headshots, t.enemyShotsFired, t.enemyPowerupShots,
        t.coinsEarned, "", t.upgrades);
    // The error text opens this line, as it names what stopped the run.
    if (interrupted)
        out += fmt::format("{}: only the levels finished before it are counted\n", error);
    return out;
}

std::string DescribeStage(const StageRecord& s) {
    // Only a count of exactly 1 drops the plural "s", so none reads "0 hits". An empty kind shows
    // as "-", and the revive and powerup parts vanish when they do not apply.
    std::string out = fmt::format(
        "level {} stage {} {}: {}{} in {:.1f} s ({} frames), {} shot{}, {} hit{}, {} headshot{}{}",
        s.level, s.stage, s.kind.empty() ? "-" : s.kind, s.outcome,
        s.afterRevive ? " after a revive" : "", s.gameSeconds, s.frames, s.shotsFired,
        s.shotsFired == 1 ? "" : "s", s.shotsHit, s.shotsHit == 1 ? "" : "s", s.headshots,
        s.headshots == 1 ? "" : "s", s.powerup.empty() ? "" : ", with " + s.powerup);
    // Enemy shots are mentioned only if at least one was fired with a powerup; 8 plain shots add
    // nothing to the line.
    if (s.enemyPowerupShots > 0)
        out += fmt::format("; the enemy fired {} of {} shots with {}", s.enemyPowerupShots,
                           s.enemyShotsFired, s.enemyPowerups);
    return out;
}

}  // namespace duel::bot
