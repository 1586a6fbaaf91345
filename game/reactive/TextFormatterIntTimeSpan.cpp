/*
 * Shows a second count in constant form, widened losslessly from seconds to ticks.
 */
#include "game/reactive/TextFormatterIntTimeSpan.h"

#include "game/reactive/TimeSpanText.h"

namespace duel {

void TextFormatterIntTimeSpan::ValueUpdated(const std::int32_t& val) {
    SetText(FormatTimeSpanConstant(std::chrono::seconds(val)));
}

}  // namespace duel
