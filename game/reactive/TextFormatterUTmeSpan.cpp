/*
 * Shows the clock text of the wrapped span, so a negative span appears without a sign.
 */
#include "game/reactive/TextFormatterUTmeSpan.h"

#include "game/reactive/TimeSpanText.h"

namespace duel {

void TextFormatterUTmeSpan::ValueUpdated(const UTimeSpan& val) {
    SetText(FormatTimeSpanClock(val.timeSpan));
}

}  // namespace duel
