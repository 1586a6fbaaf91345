/*
 * Turns a stored term into display text; an empty term is answered before any lookup.
 */
#include "game/reactive/LocalizedString.h"

#include "platform/localization/Localization.h"

namespace duel {

std::string LocalizedString::Get(const Localization* localization) const {
    if (term.empty()) return {};
    return localization ? localization->Get(term) : term;
}

}  // namespace duel
