#pragma once
// UTimeSpan: a time span that designers edit and that is stored as text.
//
// `timeSpan` is the span the game uses; `_timeSpan` is its stored form, the
// constant text of TimeSpanText.h. The serialiser calls OnBeforeSerialize before
// writing the record (the text is made from the span) and OnAfterDeserialize after
// reading it (the span is parsed from the text, and kept as it was when the text
// does not parse). Converts to and from a TimeSpan without a cast.

#include <string>

#include "game/reactive/TimeSpan.h"

namespace duel {

struct UTimeSpan {
    TimeSpan timeSpan{};
    std::string _timeSpan;

    UTimeSpan() = default;
    UTimeSpan(TimeSpan span) : timeSpan(span) {}
    operator TimeSpan() const { return timeSpan; }

    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

}  // namespace duel
