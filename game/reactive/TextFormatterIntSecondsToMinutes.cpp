/*
 * Hands the label whole minutes as plain decimal digits, with no unit or padding.
 */
#include "game/reactive/TextFormatterIntSecondsToMinutes.h"

#include <string>

namespace duel {

void TextFormatterIntSecondsToMinutes::ValueUpdated(const std::int32_t& val) {
    SetText(std::to_string(val / 60));
}

}  // namespace duel
