/*
 * Last step shared by the formatters: a derived kind converts its value and passes the text here
 * to be decorated and shown.
 */
#include "game/reactive/TextFormatterBase.h"

#include "game/reactive/CompositeFormat.h"
#include "game/reactive/LocalizationService.h"
#include "game/reactive/TextCase.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace duel {

void TextFormatterBase::SetText(const std::string& text) {
    std::string final;
    if (useLocalizedPrefix) final = localizedPrefix.Get(FindLocalization(world())) + " ";

    std::string error;
    if (auto formatted = FormatComposite(Format, text, &error)) {
        final += *formatted;
    } else {
        // A broken pattern is a data fault: the value still shows, and the designer hears of it
        // once.
        if (!formatFaultReported_) {
            log::Warning("Text formatter on '{}': {}; showing the value unformatted",
                         gameObject().name(), error);
            formatFaultReported_ = true;
        }
        // A prefix already in final stays in front of the unformatted value.
        final += text;
    }
    // Runs last, so prefix, pattern and value are all capitalised: prefix "Cost", Format "x{0}"
    // and text "5k" show "COST X5K".
    if (allCaps) final = UpperCase(final);

    if (ITextTarget* target = TextMeshComponent.Get()) target->SetText(final);
    if (ITextTarget* target = UiTextComponent.Get()) target->SetText(final);
}

}  // namespace duel
