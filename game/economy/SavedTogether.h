#pragma once
// Two saved values that must reach the disk in one file write: a reward owed and the
// write that settles it (the coins paid, the level moved on). Every write of a
// persistent value saves the whole store at once, so the first value is put in the
// store unsaved and the second value's ordinary write carries both; a program killed
// at any moment leaves both or neither on disk.
//
//   StageForNextSave(owed, 0.0f, store);  // held and shown, in the store, not yet on disk
//   account.Deposit(amount);              // one file write: the coins and owed = 0
//   ConfirmSaved(owed);                   // no file write when the same store took it

#include "platform/shared/SharedRef.h"

namespace duel {

class PrefsStore;

// `ref` holds `value` and its listeners are told; a persistent var's entry is set in
// `store` (the store it is kept in) without saving. A constant, a var that is not
// persistent, or no store: an ordinary write.
void StageForNextSave(SharedRef<float>& ref, float value, PrefsStore* store);

// Saves what `ref` holds, after the write that was to carry it: nothing on disk when it
// did; the value's own save when the var is kept in another store than the one staged.
void ConfirmSaved(SharedRef<float>& ref);

}  // namespace duel
