#include "game/reactive/TextFormatterInt.h"

#include <string>

namespace duel {

void TextFormatterInt::ValueUpdated(const std::int32_t& val) {
    // Summed in 64 bits: a value near the int range's end shows its true sum rather than wrapping.
    SetText(std::to_string(std::int64_t{val} + AddToValue));
    valueUpdated.Invoke();
}

}  // namespace duel
