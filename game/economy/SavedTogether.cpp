/*
 * Splits a write into setting a shared var now and saving it later; constants are written
 * directly.
 */
#include "game/economy/SavedTogether.h"

namespace duel {

void StageForNextSave(SharedRef<float>& ref, float value) {
    if (SharedVar<float>* var = ref.Var())
        var->SetValueUnflushed(value);
    else
        ref.SetValue(value);
}

void ConfirmSaved(SharedRef<float>& ref) {
    if (SharedVar<float>* var = ref.Var()) var->Save();
}

}  // namespace duel
