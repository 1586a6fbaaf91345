/*
 * Each building call checks that the handle still leads to a sequence record, works out a time,
 * and passes its own slot index with that time to the TweenManager, which does the adding. If the
 * check fails the call does nothing, but it still returns the sequence so that a chain can go on.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace duel {

namespace {
// Also rejects a live record of another kind, so the callers need only one null test.
TweenRecord* SequenceRecord(TweenRecord* r) {
    return r && r->kind == TweenKind::Sequence ? r : nullptr;
}
}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (TweenRecord* s = SequenceRecord(Record()))
        Manager()->AddToSequence(index(), tween, s->duration);
    return *this;
}

// Uses the time of the last addition where Append uses the current end.
Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenRecord* s = SequenceRecord(Record()))
        Manager()->AddToSequence(index(), tween, s->lastAddedAt);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (SequenceRecord(Record())) Manager()->AddToSequence(index(), tween, atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceRecord(Record())) Manager()->AddInterval(index(), seconds, false);
    return *this;
}

// The last argument picks the side: true for the start, false for the end.
Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceRecord(Record())) Manager()->AddInterval(index(), seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* s = SequenceRecord(Record()))
        Manager()->AddCallback(index(), s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceRecord(Record())) Manager()->AddCallback(index(), atTime, std::move(callback));
    return *this;
}

}  // namespace duel
