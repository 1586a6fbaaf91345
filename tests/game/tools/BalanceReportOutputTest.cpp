/*
 * Checks the balance report as it is written out in three forms: CSV, JSON and an SVG chart. Each
 * test builds rows from a small fixed input, turns them into text and reads that text back with
 * the helpers here or a JSON parser, so values are looked up by column, key or series id and not
 * by position in the text. The CSV and JSON tests use the same levels, 9 and 10, and so expect the
 * same figures. The SVG tests look at the shape of the document and the run of its lines, not at
 * exact coordinates.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/tools/BalanceReport.h"
#include "game/tools/BalanceSvg.h"
#include "game/tools/BalanceTable.h"
#include "tests/game/tools/BalanceTestInput.h"

namespace duel {
namespace {

// The report under the AdjustedBalancing cohort.
BalanceReportInput Input(int from, int to) {
    // The cohort name and its switch are separate fields, and both are set here: the JSON test
    // reads back the one as "cohort" and the other under "switches".
    BalanceReportInput in = test::Input(from, to);
    in.cohort = "AdjustedBalancing";
    in.adjustedBalancing = true;
    return in;
}

// getline gives no empty piece after a final separator, so a CSV text ending in a newline yields
// no extra row. An empty last cell is lost in the same way and shows up as a wrong cell count in
// ReadCsv.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, sep)) out.push_back(item);
    return out;
}

// Each CSV line as column name -> text, by the header.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& csv) {
    const std::vector<std::string> lines = Split(csv, '\n');
    EXPECT_FALSE(lines.empty());
    const std::vector<std::string> header = Split(lines.front(), ',');
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ',');
        // A line of the wrong length is reported but still read, and the loop below stops at the
        // shorter of the two, so it cannot run past either.
        EXPECT_EQ(cells.size(), header.size()) << "line " << i;
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c)
            row[header[c]] = cells[c];
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(BalanceReportOutput, CsvHasOneLinePerRowUnderItsHeader) {
    // The adjusted budget at level 10 (see BalanceReportTest): B = 720, level 9 of
    // both at s = 0; at s = -0.1 health gets 288 (eight purchases, as 5 * 7 * 8 =
    // 280 leaves money: level 9) and power 432 (5 * 8 * 9 = 360 leaves 72: level 10).
    const std::string csv = BalanceCsv(BuildBalanceReport(Input(9, 10)));
    ASSERT_EQ(csv.back(), '\n');
    const auto rows = ReadCsv(csv);
    // Two levels with a regular and a boss row each. Rows go by level and then by stage, so
    // rows[2] is level 10 regular and rows[3] its boss.
    ASSERT_EQ(rows.size(), 4u);
    const auto& ten = rows[2];
    EXPECT_EQ(ten.at("level"), "10");
    EXPECT_EQ(ten.at("stage"), "regular");
    EXPECT_EQ(ten.at("dummy"), "0");
    EXPECT_EQ(ten.at("D"), "1");
    EXPECT_EQ(ten.at("L"), "3");
    EXPECT_EQ(ten.at("l"), "10");
    EXPECT_EQ(ten.at("budget"), "720");
    EXPECT_EQ(ten.at("mid_s"), "0");
    // At s = 0 each side gets 360. Nine purchases would cost 5 * 8 * 9 = 360 and leave nothing,
    // and the ninth is not made, so the level stays at 9. The power side at s = -0.1 has 432 and
    // does reach 10.
    EXPECT_EQ(ten.at("mid_health_level"), "9");
    EXPECT_EQ(ten.at("mid_health"), "186");
    EXPECT_EQ(ten.at("mid_power"), "18");
    EXPECT_EQ(ten.at("low_s"), "-0.1");
    EXPECT_EQ(ten.at("low_health_budget"), "288");
    EXPECT_EQ(ten.at("low_health_level"), "9");
    EXPECT_EQ(ten.at("low_power_level"), "10");
    EXPECT_EQ(ten.at("high_r"), "1");
    EXPECT_EQ(ten.at("player_health"), "190");
    EXPECT_EQ(rows[3].at("stage"), "boss");
    EXPECT_EQ(rows[3].at("boss_factor"), "0.75");
    // A factor of 0.75 comes on top of the regular enemy's health: 186 * 1.75 is about 325.
    EXPECT_EQ(rows[3].at("mid_health"), "325");
}

TEST(BalanceReportOutput, JsonCarriesTheSettingsAndEveryRow) {
    const BalanceReportInput in = Input(9, 10);
    const auto json = nlohmann::json::parse(BalanceJson(in, BuildBalanceReport(in)));
    EXPECT_EQ(json["cohort"], "AdjustedBalancing");
    EXPECT_EQ(json["fromLevel"], 9);
    EXPECT_EQ(json["toLevel"], 10);
    EXPECT_EQ(json["dummyLevels"], nlohmann::json::array({1}));
    EXPECT_EQ(json["playerLevels"], "saved");
    EXPECT_EQ(json["switches"]["AdjustedBalancing"], true);
    EXPECT_EQ(json["switches"]["AdjustedBalancingV2"], false);
    const auto& rows = json["rows"];
    ASSERT_EQ(rows.size(), 4u);
    const auto& boss = rows[3];
    EXPECT_EQ(boss["level"], 10);
    EXPECT_EQ(boss["stage"], "boss");
    EXPECT_EQ(boss["budget"], 720);
    EXPECT_EQ(boss["bossFactor"], 0.75);
    // Widened to double, the same float would be written as 0.03333333507... and would not equal
    // this literal. The -0.1 below depends on this in the same way.
    EXPECT_EQ(boss["growth"].get<double>(), 0.033333335);  // the float's own digits
    ASSERT_EQ(boss["outcomes"].size(), 3u);
    // The outcomes run from low to high split, so index 0 is s = -0.1 and index 1 the middle, with
    // the figures of the CSV's mid columns.
    EXPECT_EQ(boss["outcomes"][0]["s"].get<double>(), -0.1);
    EXPECT_EQ(boss["outcomes"][1]["healthLevel"], 9);
    EXPECT_EQ(boss["outcomes"][1]["health"], 325);
    EXPECT_EQ(boss["outcomes"][1]["power"], 32);
    EXPECT_EQ(boss["player"]["power"], 19);
}

// A small check of XML shape: every tag closed in order, quotes paired, text free
// of raw '<' and of '&' that does not start an entity.
::testing::AssertionResult WellFormed(const std::string& xml) {
    // Names of the tags still open, innermost last. A closing tag must match the last one.
    std::vector<std::string> open;
    std::size_t i = 0;
    // The declaration ends in "?>" and not "/>", so it would be taken for an opening tag that is
    // never closed.
    if (xml.rfind("<?xml", 0) == 0) i = xml.find("?>") + 2;
    while (i < xml.size()) {
        const std::size_t lt = xml.find('<', i);
        const std::string text =
            xml.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        for (std::size_t a = text.find('&'); a != std::string::npos; a = text.find('&', a + 1)) {
            // Anchored to the start of the rest of the text, so the entity must begin at this very
            // '&' and not at a later one.
            static const std::regex entity("^&(amp|lt|gt|quot|apos);");
            if (!std::regex_search(text.substr(a), entity))
                return ::testing::AssertionFailure() << "raw & in text";
        }
        if (lt == std::string::npos) break;
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos)
            return ::testing::AssertionFailure() << "unclosed tag at " << lt;
        const std::string tag = xml.substr(lt + 1, gt - lt - 1);
        // The tag was cut at the first '>', so a raw '>' inside a quoted value also shows up here,
        // as an odd number of quotes.
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0)
            return ::testing::AssertionFailure() << "quotes in <" << tag;
        if (tag.front() == '/') {
            if (open.empty() || open.back() != tag.substr(1)) {
                return ::testing::AssertionFailure() << "</" << tag.substr(1) << "> closes "
                                                     << (open.empty() ? "nothing" : open.back());
            }
            open.pop_back();
        } else if (tag.back() != '/') {
            // The name ends at the first space or line break. Without attributes nothing is found,
            // and substr takes the whole tag.
            open.push_back(tag.substr(0, tag.find_first_of(" \n")));
        }
        i = gt + 1;
    }
    if (!open.empty())
        return ::testing::AssertionFailure() << "<" << open.back() << "> never closed";
    return ::testing::AssertionSuccess();
}

// The points of the polyline with this id, as (x, y) pairs.
std::vector<std::pair<float, float>> Points(const std::string& svg, const std::string& id) {
    // Matches only when id is the first attribute and points comes later in the same tag. An id
    // that is not found gives an empty list, not a failure.
    const std::regex line("<polyline id=\"" + id + "\"[^>]* points=\"([^\"]*)\"");
    std::smatch m;
    if (!std::regex_search(svg, m, line)) return {};
    std::vector<std::pair<float, float>> out;
    for (const std::string& pair : Split(m[1].str(), ' ')) {
        const auto xy = Split(pair, ',');
        if (xy.size() == 2) out.emplace_back(std::stof(xy[0]), std::stof(xy[1]));
    }
    return out;
}

TEST(BalanceReportOutput, SvgIsWellFormedWithEnemyAndPlayerSeries) {
    // The title holds '<', '>' and '&', which would spoil the document if they were not escaped.
    const std::string svg = BalanceSvg(BuildBalanceReport(Input(1, 30)), "Levels 1 to 30 <A&B>");
    EXPECT_TRUE(WellFormed(svg));
    EXPECT_NE(svg.find("Levels 1 to 30 &lt;A&amp;B&gt;"), std::string::npos);
    for (const char* id : {"enemy-health-regular", "enemy-health-boss", "player-health",
                           "enemy-power-regular", "enemy-power-boss", "player-power"}) {
        SCOPED_TRACE(id);
        const auto points = Points(svg, id);
        // The boss series has a point at every level as well. This stops the test on a short
        // series, so the comparison by index below stays in range.
        ASSERT_EQ(points.size(), 30u);  // one point per level
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_GT(points[i].first, points[i - 1].first);
    }
    // Bosses stand above the regular enemy at every level (smaller y is higher).
    const auto regular = Points(svg, "enemy-health-regular");
    const auto boss = Points(svg, "enemy-health-boss");
    for (std::size_t i = 0; i < regular.size(); ++i) EXPECT_LT(boss[i].second, regular[i].second);
}

TEST(BalanceReportOutput, SvgOfNoRowsIsStillADocument) {
    const std::string svg = BalanceSvg({}, "empty");
    EXPECT_TRUE(WellFormed(svg));
    // With no rows there may be no line to draw, but the text around it must still close all its
    // tags.
    EXPECT_TRUE(Points(svg, "player-power").empty());
}

}  // namespace
}  // namespace duel
