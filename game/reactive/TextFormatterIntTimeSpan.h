#pragma once
// TextFormatterIntTimeSpan: a count of seconds shown as a time span in the
// constant form (TimeSpanText.h): 65 shows "00:01:05", 86401 "1.00:00:01".

#include <cstdint>

#include "game/reactive/TextFormatter.h"

namespace duel {

class TextFormatterIntTimeSpan : public TextFormatter<std::int32_t> {
  public:
    void ValueUpdated(const std::int32_t& val) override;
};

}  // namespace duel
