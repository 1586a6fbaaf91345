#pragma once
// The reactive module's types as data can name them, registered with a
// TypeRegistry before the assets load:
//
//   records     LocalizedString ({"term": "upgrade_health"}; registered here unless
//               another module did first), TextComponent, TextMeshComponent,
//               StyledTextComponent, StyledUiTextComponent (each its one
//               text-element field)
//   components  TextFormatterBase (the fields every formatter shares),
//               TextFormatterInt, TextFormatterIntSecondsToMinutes,
//               TextFormatterIntTimeSpan, TextFormatterString, TextFormatterUTmeSpan,
//               TextFormatterDouble, VariableObserver, and the UI adapters
//               UiTextTarget ("text") and UiImageTarget ("image")
//
// Fields go by their member names ("Format", "UiTextComponent", "AddToValue",
// "value", ...); the field types that need codecs of their own (text, image and
// progress targets, time spans, run-time lists, any shared var) are written as
// ReactiveTypeCodecs.h says: include this header wherever such a field is
// registered, or the asset layer takes the type for a record. A formatter's text target may name a
// UiText directly: "UiTextComponent": "@Popup/Price".
//
// Methods that wired events can call:
//   every formatter          Refresh()
//   TextFormatterInt and the other integer kinds
//                            SetValue(int)
//   TextFormatterString      SetValue(string)
//   TextFormatterUTmeSpan    SetValue(string)  (the stored text; one that does not
//                                               parse is skipped with a warning)
//   TextFormatterDouble      SetValue(float), SetVisibleValue(float)
//   VariableObserver         OnValueUpdated()
//   UiTextTarget             SetText(string)
//   UiImageTarget            SetImage(string)
//
// The UI elements themselves come from RegisterUiTypes (platform/ui), which data
// naming them needs too. Registering twice throws std::logic_error.

#include "game/reactive/ReactiveTypeCodecs.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

void RegisterReactiveTypes(TypeRegistry& registry);

}  // namespace duel
