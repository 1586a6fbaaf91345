#pragma once
// A text element for tests: a component that keeps every text it was given.

#include <string>
#include <vector>

#include "game/reactive/ITextTarget.h"
#include "platform/core/Component.h"

namespace duel::test {

class RecordingText : public Component, public ITextTarget {
  public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    const std::string& last() const {
        static const std::string none = "<nothing shown>";
        return texts.empty() ? none : texts.back();
    }
    std::vector<std::string> texts;
};

}  // namespace duel::test
