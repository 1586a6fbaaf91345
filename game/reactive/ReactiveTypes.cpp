/*
 * Tells a TypeRegistry which of the reactive module's types, fields and calls data may name. One
 * entry point runs three steps in turn: the text wrapper records, then the formatters, with their
 * shared base ahead of the kinds derived from it, then the observer and the UI adapters. Member
 * functions are bound directly where the wired argument fits them, and lambdas convert or forward
 * the rest.
 */
#include "game/reactive/ReactiveTypes.h"

#include "game/reactive/LocalizedString.h"
#include "game/reactive/StyledTextComponent.h"
#include "game/reactive/StyledUiTextComponent.h"
#include "game/reactive/TextComponent.h"
#include "game/reactive/TextFormatterDouble.h"
#include "game/reactive/TextFormatterInt.h"
#include "game/reactive/TextFormatterIntSecondsToMinutes.h"
#include "game/reactive/TextFormatterIntTimeSpan.h"
#include "game/reactive/TextFormatterString.h"
#include "game/reactive/TextFormatterUTmeSpan.h"
#include "game/reactive/TextMeshComponent.h"
#include "game/reactive/TimeSpanText.h"
#include "game/reactive/UiImageTarget.h"
#include "game/reactive/UiTextTarget.h"
#include "game/reactive/VariableObserver.h"
#include "platform/ui/UiTypes.h"

namespace duel {
namespace {

void RegisterTextWrappers(TypeRegistry& r) {
    // Other modules hold localised texts too and register the record when they come
    // first: one registration, whoever makes it.
    if (!r.Find<LocalizedString>()) {
        // Skipped when another module's registration is found, so an edit to these fields takes
        // effect only if this module registers first.
        r.Record<LocalizedString>("LocalizedString")
            .Field("term", &LocalizedString::term)
            .Names("term");
    }
    r.Record<TextComponent>("TextComponent").Field("textComponent", &TextComponent::textComponent);
    r.Record<TextMeshComponent>("TextMeshComponent")
        .Field("textMeshComponent", &TextMeshComponent::textMeshComponent);
    r.Record<StyledTextComponent>("StyledTextComponent")
        .Field("styledTextComponent", &StyledTextComponent::styledTextComponent);
    r.Record<StyledUiTextComponent>("StyledUiTextComponent")
        .Field("styledTextComponent", &StyledUiTextComponent::styledTextComponent);
}

// An integer formatter: its value, shown through SetValue(int).
template <class F>
TypeRegistration<F> IntFormatter(TypeRegistry& r, std::string name) {
    // value, SetValue and Refresh come from the TextFormatter template, which is not registered
    // itself, so each concrete kind lists them again. The registration is returned so that a
    // caller can chain the fields of its own kind.
    return r.Component<F>(std::move(name))
        .template Base<TextFormatterBase>()
        .Field("value", &F::value)
        .Method("SetValue", &F::SetValue)
        .Method("Refresh", &F::Refresh);
}

void RegisterFormatters(TypeRegistry& r) {
    r.Component<TextFormatterBase>("TextFormatterBase")
        .Field("TextMeshComponent", &TextFormatterBase::TextMeshComponent)
        .Field("UiTextComponent", &TextFormatterBase::UiTextComponent)
        .Field("Format", &TextFormatterBase::Format)
        .Field("useLocalizedPrefix", &TextFormatterBase::useLocalizedPrefix)
        .Field("localizedPrefix", &TextFormatterBase::localizedPrefix)
        .Field("allCaps", &TextFormatterBase::allCaps);

    // AddToValue changes only what is shown: with value 4 and AddToValue 1 the number reads 5
    // while value stays 4. valueUpdated fires on Refresh as well as on SetValue, since both go
    // through ValueUpdated.
    IntFormatter<TextFormatterInt>(r, "TextFormatterInt")
        .Field("AddToValue", &TextFormatterInt::AddToValue)
        .Field("valueUpdated", &TextFormatterInt::valueUpdated);
    IntFormatter<TextFormatterIntSecondsToMinutes>(r, "TextFormatterIntSecondsToMinutes");
    IntFormatter<TextFormatterIntTimeSpan>(r, "TextFormatterIntTimeSpan");

    r.Component<TextFormatterString>("TextFormatterString")
        .Base<TextFormatterBase>()
        .Field("value", &TextFormatterString::value)
        .Field("toUpper", &TextFormatterString::toUpper)
        .Method("SetValue", &TextFormatterString::SetValue)
        .Method("Refresh", &TextFormatterString::Refresh);

    auto span = r.Component<TextFormatterUTmeSpan>("TextFormatterUTmeSpan")
                    .Base<TextFormatterBase>()
                    .Field("value", &TextFormatterUTmeSpan::value)
                    .Method("Refresh", &TextFormatterUTmeSpan::Refresh);
    span.template Call<std::string>(
        "SetValue", [](TextFormatterUTmeSpan& f, const std::string& text) {
            auto parsed = ParseTimeSpan(text);
            if (!parsed) {
                log::Warning("Text formatter on '{}': \"{}\" is not a time span; the value is kept",
                             f.gameObject().name(), text);
                // Leaving before SetValue keeps the shown text as well as the value.
                return;
            }
            UTimeSpan value(*parsed);
            // The constructor sets only the span and leaves _timeSpan empty; this makes the stored
            // text from the span, so the two agree.
            value.OnBeforeSerialize();
            f.SetValue(value);
        });

    // Wired calls carry floats; the formatter holds doubles.
    auto amount =
        r.Component<TextFormatterDouble>("TextFormatterDouble")
            .Base<TextFormatterBase>()
            .Field("value", &TextFormatterDouble::value)
            .Field("useLargeNumberFormatter", &TextFormatterDouble::useLargeNumberFormatter)
            .Field("largeNumberThreshold", &TextFormatterDouble::largeNumberThreshold)
            .Field("Animate", &TextFormatterDouble::Animate)
            .Field("animationDuration", &TextFormatterDouble::animationDuration)
            .Field("animationComplete", &TextFormatterDouble::animationComplete)
            .Field("visibleValue", &TextFormatterDouble::visibleValue)
            .Method("Refresh", &TextFormatterDouble::Refresh);
    // A float holds every whole number only up to 16777216, so a wired 16777217 arrives as
    // 16777216.
    amount.template Call<float>("SetValue", [](TextFormatterDouble& f, float v) { f.SetValue(v); });
    // Changes the shown number only: value is kept, so Refresh goes back to it, and a count under
    // way overwrites the number on its next frame.
    amount.template Call<float>("SetVisibleValue",
                                [](TextFormatterDouble& f, float v) { f.SetVisibleValue(v); });
}

void RegisterObserversAndTargets(TypeRegistry& r) {
    r.Component<VariableObserver>("VariableObserver")
        .Field("source", &VariableObserver::source)
        .Field("observer", &VariableObserver::observer)
        .Method("OnValueUpdated", &VariableObserver::OnValueUpdated);
    // A ViewRef that names a bare UiText has this adapter added while its tree binds; one already
    // on the object is found first and reused.
    auto text = r.Component<UiTextTarget>("UiTextTarget").Field("text", &UiTextTarget::text);
    text.template Call<std::string>("SetText",
                                    [](UiTextTarget& t, const std::string& s) { t.SetText(s); });
    auto image = r.Component<UiImageTarget>("UiImageTarget").Field("image", &UiImageTarget::image);
    image.template Call<std::string>("SetImage",
                                     [](UiImageTarget& t, const std::string& s) { t.SetImage(s); });
}

}  // namespace

// Call once per registry: only LocalizedString is guarded by a lookup, so a second call throws at
// the records after it.
void RegisterReactiveTypes(TypeRegistry& registry) {
    RegisterTextWrappers(registry);
    RegisterFormatters(registry);
    RegisterObserversAndTargets(registry);
}

}  // namespace duel
