/*
 * Draws the balance rows as an SVG string, built by appending from top to bottom. BalanceSvg finds
 * the level range, writes the document head and describes three series for each of two panels;
 * DrawPanel then scales and draws one panel. Both panels share the level range, so a level has the
 * same x in each, but each gets its own value scale. Points are joined in row order, so the rows
 * should come sorted by level.
 */
#include "game/tools/BalanceSvg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace duel {
namespace {

// Sizes are in SVG user units. The plot is 960 - 70 - 180 = 710 wide, and 300 - 30 = 270 high in
// each panel.
constexpr float kWidth = 960.0f;
constexpr float kPanelHeight = 300.0f;
constexpr float kTop = 50.0f;     // room for the title
constexpr float kGap = 40.0f;     // between the panels
constexpr float kLeft = 70.0f;    // room for the value labels
constexpr float kRight = 180.0f;  // room for the legend
constexpr float kBottom = 30.0f;  // room for the level labels

// Works one character at a time, so the ampersand of an entity just written is not escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A round number (1, 2, 4, 5 or 8 times a power of ten) at least
// `value`: the value axis' top, so that its quarters read well.
float NiceCeiling(float value) {
    // Written as a negated test so that NaN also ends here. The result is above 0 in each case,
    // which lets DrawPanel divide by it.
    if (!(value > 0.0f)) return 1.0f;
    // For 720 the magnitude is 100, and 8 is the first step that reaches it, giving 800. For 850
    // only the step of 10 is enough, giving 1000.
    const float magnitude = std::pow(10.0f, std::floor(std::log10(value)));
    for (float step : {1.0f, 2.0f, 4.0f, 5.0f, 8.0f, 10.0f}) {
        if (step * magnitude >= value) return step * magnitude;
    }
    return 10.0f * magnitude;
}

// One line of a panel. `stage` picks which of a level's two rows supplies the point, so a series
// has one point per level.
struct Series {
    const char* id;
    const char* label;
    const char* colour;
    const char* dash;  // stroke-dasharray, or "" for a solid line
    std::function<float(const BalanceRow&)> value;
    BalanceStage stage;
};

// `top` is the y of the plot area's upper edge; the panel's title is written 8 units above it.
struct Panel {
    const char* name;  // "health" or "power"
    const char* title;
    float top;
};

void DrawPanel(std::string& svg, const Panel& panel, const std::vector<Series>& series,
               const std::vector<BalanceRow>& rows, int firstLevel, int lastLevel) {
    float maxValue = 0.0f;
    for (const BalanceRow& row : rows) {
        for (const Series& s : series) {
            // An infinite or NaN value is left out of the scale, as it would spoil the axis for
            // the other points.
            if (row.stage == s.stage && std::isfinite(s.value(row)))
                maxValue = std::max(maxValue, s.value(row));
        }
    }
    const float yTop = NiceCeiling(maxValue);
    const float plotWidth = kWidth - kLeft - kRight;
    const float plotHeight = kPanelHeight - kBottom;
    // At least 1, so that a single level does not divide by zero; its point then sits at the left
    // edge.
    const float levelSpan = static_cast<float>(std::max(lastLevel - firstLevel, 1));
    auto x = [&](int level) {
        return kLeft + plotWidth * static_cast<float>(level - firstLevel) / levelSpan;
    };
    // SVG's y grows downwards, so the fraction is turned over. In the upper panel with a top value
    // of 800, 720 lands at 50 + 270 * 0.1 = 77, and 0 lands on the axis at 320.
    auto y = [&](float v) {
        return panel.top + plotHeight * (1.0f - std::clamp(v / yTop, 0.0f, 1.0f));
    };

    svg += fmt::format("<g id=\"{}-panel\">\n", panel.name);
    svg += fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"14\" font-weight=\"bold\">{}</text>\n",
                       kLeft, panel.top - 8.0f, panel.title);
    // Five horizontal grid lines with their values, and the level axis below.
    for (int i = 0; i <= 4; ++i) {
        const float v = yTop * static_cast<float>(i) / 4.0f;
        svg += fmt::format(
            "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#dddddd\"/>\n"
            "<text x=\"{3}\" y=\"{4:.1f}\" font-size=\"11\" text-anchor=\"end\">{5}</text>\n",
            kLeft, y(v), kLeft + plotWidth, kLeft - 6.0f, y(v) + 4.0f, v);
    }
    const float axisY = panel.top + plotHeight;
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"#333333\"/>\n",
                       kLeft, axisY, kLeft + plotWidth);
    // Level labels at the first level and at round multiples (1, 2 or 5 times a
    // power of ten), about ten of them.
    int step = 1;
    // The step runs 1, 2, 5, 10, 20, 50 and so on. At i % 3 == 1 it is 2 times a power of ten, so
    // halving it is exact. Levels 1 to 100 stop at 10, since 99 / 10 is 9.
    for (int i = 0; (lastLevel - firstLevel) / step > 10; ++i)
        step = (i % 3 == 1) ? step / 2 * 5 : step * 2;
    auto label = [&](int level) {
        svg += fmt::format(
            "<text x=\"{:.1f}\" y=\"{}\" font-size=\"11\" text-anchor=\"middle\">{}</text>\n",
            x(level), axisY + 16.0f, level);
    };
    label(firstLevel);
    // Starts at the first multiple above firstLevel, which already has its label. Levels 1 to 100
    // get 1, 10, 20 and on to 100.
    for (int level = (firstLevel / step + 1) * step; level <= lastLevel; level += step) {
        // Leaves out a multiple too close to the first label: starting at 8 with a step of 10,
        // level 10 is only 2 away and is skipped.
        if (level - firstLevel >= step / 2) label(level);
        // Stops before the increment could pass lastLevel, so `level` cannot overflow near the top
        // of the int range.
        if (lastLevel - level < step) break;
    }
    float legendY = panel.top + 10.0f;
    for (const Series& s : series) {
        std::string points;
        for (const BalanceRow& row : rows) {
            if (row.stage != s.stage) continue;
            if (!points.empty()) points += ' ';
            points += fmt::format("{:.1f},{:.1f}", x(row.level), y(s.value(row)));
        }
        // The leading space separates the attribute from the one before it. The same text goes
        // into the legend's sample line, so a dashed series looks dashed there too.
        const std::string dash = *s.dash ? fmt::format(" stroke-dasharray=\"{}\"", s.dash) : "";
        svg += fmt::format(
            "<polyline id=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"{} "
            "points=\"{}\"/>\n",
            s.id, s.colour, dash, points);
        svg += fmt::format(
            "<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"{3}\" "
            "stroke-width=\"2\"{4}/>\n"
            "<text x=\"{5}\" y=\"{6}\" font-size=\"12\">{7}</text>\n",
            kLeft + plotWidth + 15.0f, legendY, kLeft + plotWidth + 45.0f, s.colour, dash,
            kLeft + plotWidth + 52.0f, legendY + 4.0f, s.label);
        legendY += 20.0f;
    }
    svg += "</g>\n";
}

}  // namespace

std::string BalanceSvg(const std::vector<BalanceRow>& rows, const std::string& title) {
    // The range is found by a scan rather than from the first and last rows. With no rows it is 1
    // to 1, and the panels come out with axes and empty polylines.
    int firstLevel = rows.empty() ? 1 : rows.front().level;
    int lastLevel = firstLevel;
    for (const BalanceRow& row : rows) {
        firstLevel = std::min(firstLevel, row.level);
        lastLevel = std::max(lastLevel, row.level);
    }
    // 50 + 2 * 300 + 40 = 690, with the second panel's plot starting at 390.
    const float height = kTop + 2.0f * kPanelHeight + kGap;
    std::string svg = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\" "
        "font-family=\"sans-serif\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"24\" font-size=\"16\" font-weight=\"bold\">{3}</text>\n",
        kWidth, height, kLeft, Escape(title));

    auto enemyHealth = [](const BalanceRow& r) { return r.middle().health; };
    auto enemyPower = [](const BalanceRow& r) { return r.middle().power; };
    auto playerHealth = [](const BalanceRow& r) { return r.playerHealth; };
    auto playerPower = [](const BalanceRow& r) { return r.playerPower; };
    // A level's regular and boss rows carry the same player values, so the player series reads
    // just the regular ones.
    const std::vector<Series> health{
        {"enemy-health-regular", "enemy", "#c0392b", "", enemyHealth, BalanceStage::Regular},
        {"enemy-health-boss", "boss", "#7b241c", "6 4", enemyHealth, BalanceStage::Boss},
        {"player-health", "player", "#2e86c1", "", playerHealth, BalanceStage::Regular}};
    const std::vector<Series> power{
        {"enemy-power-regular", "enemy", "#c0392b", "", enemyPower, BalanceStage::Regular},
        {"enemy-power-boss", "boss", "#7b241c", "6 4", enemyPower, BalanceStage::Boss},
        {"player-power", "player", "#2e86c1", "", playerPower, BalanceStage::Regular}};
    DrawPanel(svg, {"health", "Maximum health by level", kTop}, health, rows, firstLevel,
              lastLevel);
    DrawPanel(svg, {"power", "Base damage by level", kTop + kPanelHeight + kGap}, power, rows,
              firstLevel, lastLevel);
    svg += "</svg>\n";
    return svg;
}

}  // namespace duel
