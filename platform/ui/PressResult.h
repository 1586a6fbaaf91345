#pragma once
// PressResult: whether a press of a control went through and, when it did not,
// why (a sentence naming the control, for the bot's log and test messages).

#include <string>

namespace duel {

struct PressResult {
    bool pressed = false;
    std::string reason;

    explicit operator bool() const { return pressed; }
};

}  // namespace duel
