#pragma once
// Two saved values that must reach the disk in one file write: a reward owed and the
// write that settles it (the coins paid, the level moved on). Every write of a
// persistent value saves the whole store at once, so the first value is put in the
// store unsaved and the second value's ordinary write carries both; a program killed
// at any moment leaves both or neither on disk.
//
//   StageForNextSave(owed, 0.0f);  // held and shown, in its store, not yet on disk
//   account.Deposit(amount);       // one file write: the coins and owed = 0
//   ConfirmSaved(owed);            // no file write when the same store took it

#include "platform/shared/SharedRef.h"

namespace duel {

// `ref` holds `value` and its listeners are told; a persistent var's entry is set in its
// store without saving (SharedVar::SetValueUnflushed). A constant or a var that is not
// persistent: an ordinary write.
void StageForNextSave(SharedRef<float>& ref, float value);

// Saves what `ref` holds, after the write that was to carry it: nothing on disk when it
// did (the entry is unchanged); its own file write when the next write went elsewhere.
void ConfirmSaved(SharedRef<float>& ref);

}  // namespace duel
