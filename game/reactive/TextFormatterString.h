#pragma once
// TextFormatterString: a text shown as it is, or upper-cased when `toUpper`
// (before the pattern; `allCaps` upper-cases the whole final text after it).

#include <string>

#include "game/reactive/TextFormatter.h"

namespace duel {

class TextFormatterString : public TextFormatter<std::string> {
  public:
    bool toUpper = false;

    void ValueUpdated(const std::string& val) override;
};

}  // namespace duel
