#pragma once
// Time spans as text.
//
// The constant form, "[-][d.]hh:mm:ss[.fffffff]": a minus sign for negative
// spans, the whole days and a point only when there are whole days, hours,
// minutes and seconds two digits each, and the fraction of a second in seven
// digits only when there is one. 65 s is "00:01:05", one day and one second
// "1.00:00:01", -65 s "-00:01:05".
//
// The clock form, "hh:mm:ss": hours 0 to 23 of the span (whole days are
// dropped), minutes and seconds, no sign: 25 h is "01:00:00".

#include <optional>
#include <string>
#include <string_view>

#include "game/reactive/TimeSpan.h"

namespace duel {

std::string FormatTimeSpanConstant(TimeSpan span);
std::string FormatTimeSpanClock(TimeSpan span);

// Reads "[-]d", "[-][d.]hh:mm" or "[-][d.]hh:mm:ss[.f...]" (up to seven fraction
// digits), with spaces around allowed. Nothing for any other text, for hours past
// 23, minutes or seconds past 59, or a span beyond the tick range.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace duel
