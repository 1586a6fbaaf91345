#pragma once
// TextFormatterInt: an integer in decimal, after adding `AddToValue` (a level shown
// from 1 when counted from 0, say); `valueUpdated` is invoked after every showing.

#include <cstdint>

#include "game/reactive/TextFormatter.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class TextFormatterInt : public TextFormatter<std::int32_t> {
  public:
    std::int32_t AddToValue = 0;
    EditorEvent valueUpdated;

    void ValueUpdated(const std::int32_t& val) override;
};

}  // namespace duel
