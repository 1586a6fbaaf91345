/*
 * Picks a label's shown text afresh on each call, so no stored translation needs refreshing when
 * the language changes.
 */
#include "platform/ui/UiText.h"

#include "platform/core/World.h"
#include "platform/localization/Localization.h"
#include "platform/ui/UiService.h"

namespace duel {

void UiText::SetText(std::string value) {
    text = std::move(value);
    // A term left set would hide the new text in DisplayText.
    term.clear();
}

std::string UiText::DisplayText() const {
    if (term.empty()) return text;
    const UiService* ui = world().TryGet<UiService>();
    const Localization* localization = ui ? ui->localization() : nullptr;
    return localization ? localization->Get(term) : term;
}

}  // namespace duel
