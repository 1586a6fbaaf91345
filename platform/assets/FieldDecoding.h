#pragma once
// Decoding the fields of a registered type from a JSON object (components, data
// assets, nested records, overrides).

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Binder.h"
#include "platform/assets/DecodeContext.h"

namespace duel {

struct TypeInfo;

namespace codec_detail {

// Whether an object gives a whole value (its required fields must be there) or
// changes some fields of one (an override).
enum class FieldsGiven { Whole, Some };

// Decodes every member of `object` except the `skip` keys as a field of `type`
// (or of its bases); one binder writes them all, in key order. Unknown fields, bad
// values, broken field rules and a record's failed checks are reported; gives
// nothing when there was any fault.
std::optional<FieldBinder> DecodeFields(const TypeInfo& type, const nlohmann::json& object,
                                        DecodeContext& ctx,
                                        std::initializer_list<std::string_view> skip = {},
                                        FieldsGiven given = FieldsGiven::Whole);

// " (did you mean \"x\"?)" for the option closest to `word` when close enough, else "".
std::string DidYouMean(std::string_view word, const std::vector<std::string>& options);

}  // namespace codec_detail
}  // namespace duel
