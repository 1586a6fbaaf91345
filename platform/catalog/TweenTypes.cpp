#include "platform/catalog/EngineTypes.h"
#include "platform/catalog/RegistrationExtras.h"
#include "platform/tween/Ease.h"

namespace duel {

void RegisterTweenTypes(TypeRegistry& registry) {
    // Every ease, by the name the tween module reads and writes ("Linear", "OutQuad", ...).
    constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
    catalog_detail::EnumByNames<Ease, kEaseCount>(registry, "Ease",
                                                  [](Ease e) { return EaseName(e); });
}

}  // namespace duel
