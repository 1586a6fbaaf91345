#pragma once
// TextFormatterIntSecondsToMinutes: a count of seconds shown as whole minutes, the
// division truncating towards zero (119 shows 1, -59 shows 0).

#include <cstdint>

#include "game/reactive/TextFormatter.h"

namespace duel {

class TextFormatterIntSecondsToMinutes : public TextFormatter<std::int32_t> {
  public:
    void ValueUpdated(const std::int32_t& val) override;
};

}  // namespace duel
