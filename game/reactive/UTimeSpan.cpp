/*
 * Bridges the span and its stored text with the constant formatter and its matching parser.
 */
#include "game/reactive/UTimeSpan.h"

#include "game/reactive/TimeSpanText.h"

namespace duel {

void UTimeSpan::OnBeforeSerialize() {
    _timeSpan = FormatTimeSpanConstant(timeSpan);
}

void UTimeSpan::OnAfterDeserialize() {
    if (auto parsed = ParseTimeSpan(_timeSpan)) timeSpan = *parsed;
}

}  // namespace duel
