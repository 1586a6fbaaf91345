#include "game/economy/SavedTogether.h"

#include "platform/prefs/PrefsStore.h"

namespace duel {

void StageForNextSave(SharedRef<float>& ref, float value, PrefsStore* store) {
    SharedVar<float>* var = ref.Var();
    if (!var || !var->IsPersistent() || !store) {
        ref.SetValue(value);
        return;
    }
    store->SetFloat(var->PersistentKey(), value);
    var->ShowValue(value);
}

void ConfirmSaved(SharedRef<float>& ref) {
    if (SharedVar<float>* var = ref.Var()) var->Save();
}

}  // namespace duel
