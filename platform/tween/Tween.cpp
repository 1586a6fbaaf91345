#include "platform/tween/Tween.h"

#include "platform/tween/TweenRecord.h"

namespace duel {

Tween& Tween::SetEase(Ease ease) {
    // A sequence's play head runs linearly: its callbacks sit at times, not at progress.
    if (TweenRecord* r = Record(); r && r->kind != TweenKind::Sequence) r->ease = ease;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = RootRecord(); r && r->kind == TweenKind::Value && !r->captured)
        r->speedBased = speedBased;
    return *this;
}

Tween& Tween::From() {
    if (TweenRecord* r = Record(); r && !r->captured) r->from = true;
    return *this;
}

}  // namespace duel
