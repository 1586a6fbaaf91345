/*
 * Passes text on to the label, upper-casing it first when the switch is set.
 */
#include "game/reactive/TextFormatterString.h"

#include "game/reactive/TextCase.h"

namespace duel {

void TextFormatterString::ValueUpdated(const std::string& val) {
    SetText(toUpper ? UpperCase(val) : val);
}

}  // namespace duel
