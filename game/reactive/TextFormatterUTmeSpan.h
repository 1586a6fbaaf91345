#pragma once
// TextFormatterUTmeSpan: a UTimeSpan shown on a clock, "hh:mm:ss" with the whole
// days dropped (a span of 25 hours shows "01:00:00"). The class name is the one
// the game's data has always used.

#include "game/reactive/TextFormatter.h"
#include "game/reactive/UTimeSpan.h"

namespace duel {

class TextFormatterUTmeSpan : public TextFormatter<UTimeSpan> {
  public:
    void ValueUpdated(const UTimeSpan& val) override;
};

}  // namespace duel
